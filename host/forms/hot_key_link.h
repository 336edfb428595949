#pragma once

#include "host/database/cursor.h"

namespace velonte {

enum class SearchBy { Code, Description };

// Finds the row of a master table that a code names, and lists rows for the clerk to choose from.
class HotKeyLink {
public:
    struct Choice {
        std::string code;
        std::string description;
    };
    static constexpr std::size_t MostChoices = 500;

    virtual ~HotKeyLink() = default;
    HotKeyLink(const HotKeyLink&) = delete;
    HotKeyLink& operator=(const HotKeyLink&) = delete;

    // Afterwards the lookup's record holds the row found, or its initial values. A blank code finds nothing.
    bool LookUpValue(const DataValue& code);
    bool Found() const { return found_; }
    // Whether some row has that code, as a look-up would find it. The record and the last look-up stay as
    // they were. A blank code names none.
    bool Names(const DataValue& code);
    // Whether the last look-up was of this very code.
    bool WasAskedFor(const DataValue& code) const { return code_.ToCell() == code.ToCell(); }

    // The first rows whose code starts with the text, or whose description contains it, whatever the case;
    // a * in it stands for any text, as in a search of a form. Where the code is a number, both searches
    // list the rows from that number upward. The record is left as it was. Throws Error for a text with a
    // control character in it.
    std::vector<Choice> Search(SearchBy searchBy, std::string_view text);
    // How Search matches the text, for the clerk.
    std::string DescribeSearch(SearchBy searchBy);

    // The menu command that opens the table's own form; empty when it has none.
    virtual std::string_view RunForm() const { return runForm_; }

    virtual SqlRecord& GetRecord() = 0;
    virtual DataValue& GetLinkedValue() = 0;

protected:
    explicit HotKeyLink(std::string_view runForm) : runForm_(runForm) {}

    // Null when the table has no description to search by.
    virtual StringValue* GetDescription() = 0;

    // Adds the conditions that every look-up and search must meet, on the lookup's own record.
    virtual void DefineQuery(TableCursor& /*query*/) {}

    // What a search list shows beside the code of the row in the record: by default the summary columns
    // that are not blank, joined by " - ".
    virtual std::string Summary();
    // The columns that Summary reads: a search reads these and the code alone.
    virtual std::vector<const DataValue*> SummaryColumns();

private:
    std::string_view runForm_;
    // The summary columns of the search under way.
    const std::vector<const DataValue*>* shown_ = nullptr;
    Operand code_;
    bool found_ = false;
};

// A lookup over one record class.
template <class Row, class Code = StringValue>
class Lookup : public HotKeyLink {
public:
    Row Record;

    SqlRecord& GetRecord() override { return Record; }
    DataValue& GetLinkedValue() override { return Record.*code_; }

protected:
    Lookup(std::string_view runForm, Code Row::*code, StringValue Row::*description = nullptr)
        : HotKeyLink(runForm), code_(code), description_(description) {}

    StringValue* GetDescription() override { return description_ ? &(Record.*description_) : nullptr; }

private:
    Code Row::*code_;
    StringValue Row::*description_;
};

}  // namespace velonte
