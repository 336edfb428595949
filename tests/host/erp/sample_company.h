#pragma once

#include <gmock/gmock.h>

#include "host/database/database.h"
#include "host/erp/core_tables.h"
#include "host/erp/document_records.h"
#include "host/forms/message_collector.h"
#include "host/forms/working_date.h"
#include "host/values/text.h"
#include "tests/support/scratch_database.h"

namespace velonte {

// The ERP core alone, with the sample company, on 15 March 2005.
class SampleCompany : public testing::Test {
protected:
    SampleCompany() {
        SetWorkingDate(MakeDate(2005, 3, 15));
        RegisterCoreTables(catalog);
        catalog.Install(Company::Sample, GetWorkingDate());
    }

    // Every row of every table, but for the ids given out.
    std::vector<std::string> Contents() const {
        std::vector<std::string> rows;
        for (const TableSchema* table : catalog.Tables()) {
            if (table->name == DocumentSequenceRecord::TableName) continue;
            const auto row = table->create();
            for (TableCursor all(*row); all.Next();) {
                std::string& text = rows.emplace_back(table->name);
                for (const Column& column : table->Stored()) text += "|" + row->Value(column).FormatText();
            }
        }
        return rows;
    }

    MessageCollector messages;
    ScratchDatabase scratch;
    Database database{OpenConnection(scratch.Location())};
    DatabaseCatalog catalog;
};

// These columns of a document's rows, as the clerk reads them.
template <class Row, class... Members>
std::vector<std::string> Rows(int id, Members... members) {
    std::vector<std::string> texts;
    Row row;
    TableCursor rows(row);
    for (rows.Where(row.Id, id); rows.Next();) texts.push_back(Join({(row.*members).FormatText()...}, " "));
    return texts;
}

}  // namespace velonte
