#include <gmock/gmock.h>

#include "addon/tables/driver.h"
#include "addon/tables/freight_term.h"
#include "addon/tables/line.h"
#include "addon/tables/settings.h"
#include "addon/tables/town.h"
#include "addon/tables/vehicle.h"
#include "addon/tables/zone.h"
#include "host/database/cursor.h"
#include "tests/support/installed_tables.h"

namespace velonte {
namespace {

template <class Record>
std::vector<Record> AllRows() {
    Record row;
    TableCursor rows(row);
    return ReadAll(rows, row);
}

// Every code in that column names a row of the master table.
template <class Master, class Record>
void ExpectKnownCodes(StringValue Record::*column) {
    const std::vector<Record> rows = AllRows<Record>();
    EXPECT_FALSE(rows.empty()) << Record::TableName;
    for (const Record& row : rows) {
        EXPECT_TRUE((row.*column).IsBlank() || Find<Master>(row.*column))
            << Record::TableName << row.KeyText();
    }
}

TEST(StartingRows, ANewCompanyHasSettingsFreightTermsAndItalyButNoSample) {
    InstalledTables tables;
    EXPECT_EQ(ReadSettings().CliContrStd, "STD");
    EXPECT_EQ(ReadSettings().ImportoBollo, 2);

    const auto terms = AllRows<TOrbPorti>();
    ASSERT_EQ(terms.size(), 2);
    EXPECT_EQ(terms[0].AssegnaCliente, AssegnaCliente::Recipient);
    EXPECT_EQ(terms[0].TipoBolletta, TipoBolletta::Fiscal);
    EXPECT_EQ(terms[0].RegistroIVA, "VEN");
    EXPECT_EQ(terms[1].Bollettario, "B1");

    EXPECT_EQ(AllRows<TOrbZone>().size(), 1 + 20 + 107);
    EXPECT_EQ(Find<TOrbZone>("FC").value().ZonaAppartenenza, "EMR");
    ExpectKnownCodes<TOrbZone>(&TOrbZone::ZonaAppartenenza);
    EXPECT_TRUE(AllRows<TOrbPaesi>().empty());
}

TEST(StartingRows, TheSampleNamesOnlyCodesThatExist) {
    InstalledTables tables(Company::Sample);
    ExpectKnownCodes<TOrbZone>(&TOrbPaesi::Zona);
    ExpectKnownCodes<TOrbZone>(&TOrbPaesi::ZonaDiversa);
    ExpectKnownCodes<TOrbLinee>(&TOrbAutisti::CodiceLinea);
    ExpectKnownCodes<TOrbAutisti>(&TOrbAutomezzi::CodiceAutista);
}

TEST(StartingRows, WithoutTheirRowTheSettingsReadAsEmpty) {
    InstalledTables tables;
    Delete(ReadSettings());
    EXPECT_TRUE(ReadSettings().Holds(TOrbParametri()));
}

}  // namespace
}  // namespace velonte
