/*
 * Checks the rows that an installation puts into the tables for a new company, a sample and a
 * sample with recent work. InstalledTables sets up the chosen company for as long as it lives,
 * AllRows reads a whole table, and ExpectKnownCodes looks up the codes of a column in their master
 * table. Together they catch a starting row that refers to a code its master table lacks.
 */
#include <gmock/gmock.h>

#include "addon/tables/charge.h"
#include "addon/tables/driver.h"
#include "addon/tables/freight_term.h"
#include "addon/tables/line.h"
#include "addon/tables/numbering.h"
#include "addon/tables/settings.h"
#include "addon/tables/town.h"
#include "addon/tables/vehicle.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_parcel.h"
#include "addon/tables/zone.h"
#include "host/database/cursor.h"
#include "host/erp/currencies.h"
#include "host/erp/masters.h"
#include "host/erp/parties.h"
#include "tests/support/installed_tables.h"

namespace velonte {
namespace {

template <class Record>
std::vector<Record> AllRows() {
    Record row;
    // The cursor is built on row, so row is declared first and ReadAll is given both.
    TableCursor rows(row);
    return ReadAll(rows, row);
}

// Each column is in use, and every code in it names a row of the master table.
template <class Master, class Record, class... Others>
void ExpectKnownCodes(StringValue Record::*column, Others... others) {
    // Without this a column that is blank in all rows would pass unseen. The other columns given
    // go through the same check one by one, each with its own flag.
    bool used = false;
    for (const Record& row : AllRows<Record>()) {
        // A blank code means no reference and is allowed.
        if ((row.*column).IsBlank()) continue;
        used = true;
        EXPECT_TRUE(Find<Master>(row.*column)) << row.*column << " is not in " << Master::TableName;
    }
    EXPECT_TRUE(used) << Record::TableName << " names none of " << Master::TableName;
    (ExpectKnownCodes<Master>(others), ...);
}

TEST(StartingRows, ANewCompanyHasSettingsFreightTermsAndItalyButNoSample) {
    InstalledTables tables;
    EXPECT_EQ(ReadSettings().CliContrStd, "STD");
    EXPECT_EQ(ReadSettings().ImportoBollo, 2);

    const auto terms = AllRows<TOrbPorti>();
    // Stops on a wrong count, as the rows are then read by position.
    ASSERT_EQ(terms.size(), 2);
    EXPECT_EQ(terms[0].AssegnaCliente, AssegnaCliente::Recipient);
    EXPECT_EQ(terms[0].TipoBolletta, TipoBolletta::Fiscal);
    EXPECT_EQ(terms[0].RegistroIVA, "VEN");
    EXPECT_EQ(terms[1].Bollettario, "B1");

    // That is 128 zones, linked upwards by ZonaAppartenenza: FC, for one, belongs to EMR, which
    // must itself be a row of the same table.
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
    ExpectKnownCodes<AgentRecord>(&TOrbAutisti::Agente);
    ExpectKnownCodes<JobOrderRecord>(&TOrbLinee::Commessa);
    ExpectKnownCodes<CostCentreRecord>(&TOrbLinee::Centro);
    ExpectKnownCodes<ItemRecord>(&TOrbSpese::CodiceArticolo);
}

TEST(StartingRows, OnlyTheSampleForAUserHasWaybillsAndTheirsNameCodesThatExist) {
    {
        // The braces end this installation before the next one begins.
        InstalledTables tables(Company::Sample);
        EXPECT_TRUE(AllRows<TOrbBollette>().empty());
        EXPECT_TRUE(AllRows<TOrbBolletteColli>().empty());
        EXPECT_TRUE(AllRows<TOrbBolletteSpese>().empty());
        EXPECT_TRUE(AllRows<TOrbIdentificatori>().empty());
    }
    InstalledTables tables(Company::SampleWithRecentWork);
    // With no rows the loop below would check nothing; the exact count rules that out.
    EXPECT_EQ(AllRows<TOrbBollette>().size(), 19);
    ExpectKnownCodes<TOrbZone>(&TOrbBollette::Zona);
    ExpectKnownCodes<TOrbPorti>(&TOrbBollette::Porto);
    ExpectKnownCodes<ReceiptBookRecord>(&TOrbBollette::Bollettario);
    ExpectKnownCodes<VatRegisterRecord>(&TOrbBollette::RegistroIVA);
    ExpectKnownCodes<VatCodeRecord>(&TOrbBollette::CodiceIVA, &TOrbBollette::CodiceIVAAnticipata);
    ExpectKnownCodes<CurrencyRecord>(&TOrbBollette::Divisa);
    ExpectKnownCodes<PackagingRecord>(&TOrbBollette::Imballo);
    ExpectKnownCodes<StorageRecord>(&TOrbBollette::Deposito);
    ExpectKnownCodes<TOrbSpese>(&TOrbBolletteSpese::CodiceSpesa);
    for (const TOrbBollette& waybill : AllRows<TOrbBollette>()) {
        // The key includes the kind, as a customer and a supplier may share a code.
        const auto customer = Find<CustomerSupplierRecord>(PartyKind::Customer, waybill.CodiceCliente);
        ASSERT_TRUE(customer) << waybill.CodiceCliente;
        // The waybill holds the VAT number in a column of its own, so it has to agree with the
        // customer's row.
        EXPECT_EQ(waybill.PartitaIVA, customer->VatNumber);
    }
}

TEST(StartingRows, TheSettingsAndFreightTermsNameWhatTheErpStartsWith) {
    InstalledTables tables;
    using Settings = TOrbParametri;
    // The settings are a single row, so a column left blank there is used nowhere and fails just
    // as an unknown code does.
    ExpectKnownCodes<ItemRecord>(&Settings::Nolo, &Settings::NoloConcordato, &Settings::AddGest,
                                 &Settings::DirFisso, &Settings::DirFissoFattura, &Settings::IAC,
                                 &Settings::Provvigioni, &Settings::AddebitoRitiro,
                                 &Settings::AddebitoGiacenza, &Settings::SpAnticipate,
                                 &Settings::ImpFissoFattAcq, &Settings::ProvvPass);
    ExpectKnownCodes<VatCodeRecord>(&Settings::CodiceIVAAnticipata, &Settings::CodiceIVABollo);
    ExpectKnownCodes<StorageRecord>(&Settings::DepositoSede);
    ExpectKnownCodes<StockReasonRecord>(&Settings::CausaleRitiro, &Settings::CausaleConsegna);
    ExpectKnownCodes<AccountingTemplateRecord>(&Settings::ModelloIncasso);
    ExpectKnownCodes<AccountingReasonRecord>(&Settings::CausaleIncasso);
    ExpectKnownCodes<AccountRecord>(&Settings::ContoIncasso, &Settings::ContoContrassegno,
                                    &Settings::ContoCTerzi, &Settings::ContoUtiliCambi,
                                    &Settings::ContoPerditeCambi);
    ExpectKnownCodes<ReceiptBookRecord>(&TOrbPorti::Bollettario);
    ExpectKnownCodes<VatRegisterRecord>(&TOrbPorti::RegistroIVA);
    ExpectKnownCodes<AccountingTemplateRecord>(&TOrbPorti::ModelloContabile);
}

TEST(StartingRows, WithoutTheirRowTheSettingsReadAsEmpty) {
    InstalledTables tables;
    // With the row gone ReadSettings neither throws nor keeps the old values: the result equals a
    // default TOrbParametri.
    Delete(ReadSettings());
    EXPECT_TRUE(ReadSettings().Holds(TOrbParametri()));
}

}  // namespace
}  // namespace velonte
