/*
 * Drives the clerk through the forms of the master tables to show when a master can be deleted.
 * Two tables of cases pair a form's command with the key that finds a record in it: masters that
 * other rows name are refused with a box that counts those rows, and masters that nothing names go
 * after a question. A further test covers a branch, which is a row in its customer's grid, so the
 * refusal comes when the customer is saved. The tests end by checking that the books are whole, so
 * neither a refusal nor a deletion may leave a row that points at nothing.
 */
#include "addon/resources/charges_dialog.h"
#include "addon/resources/contracts_dialog.h"
#include "addon/resources/drivers_dialog.h"
#include "addon/resources/freight_terms_dialog.h"
#include "addon/resources/lines_dialog.h"
#include "addon/resources/towns_dialog.h"
#include "addon/resources/vehicles_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/resources/zones_dialog.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "host/erp/currencies.h"
#include "host/erp/forms/record_form.h"
#include "host/erp/parties.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using Key = std::vector<std::pair<int, Entry>>;

// A master of the host's, found in its form by its code.
template <class Record>
Key Coded(const char* code) {
    // The control is looked up by the name of the record's field, so one helper serves every form
    // whose record calls its key "Code". Coded<CustomerRecord>("C001") gives a key of one pair:
    // that control and "C001".
    return {{FieldIdOf<Record>("Code"), code}};
}

// A master as the clerk finds it in its form.
struct Master {
    std::string_view command;
    // Pairs of a control and the value to find in it, as many as are needed to single out the
    // record. The second test also types them into a new record, so they have to be controls that
    // can be filled in.
    Key key;
};

// The sample company with its last days of work, as a new user first opens it.
class MastersInUse : public Office {
protected:
    // The counts expected in the cases are those of this company's rows: a waybill or contract
    // added to its sample changes the texts below.
    MastersInUse() : Office(Company::SampleWithRecentWork) {}
};

TEST_F(MastersInUse, AMasterThatOtherRowsNameIsNotDeletedAndTheBoxSaysWhatNamesIt) {
    struct InUse {
        Master master;
        // The end of the box's sentence without its full stop: each table that names the master,
        // with the number of its rows that do, in the order in which the box lists them.
        const char* namedBy;
    };
    // For zone MI the box reads "lo usano fasce dei contratti (6), bollette (1), paesi (5).": six
    // contract bands, one waybill and five towns name it. A master may be held by a single table,
    // as vehicle FA123BC is by its five waybills.
    const InUse cases[] = {
        {{"RunFormZone", {{ids::zone::Codice, "MI"}}}, "fasce dei contratti (6), bollette (1), paesi (5)"},
        {{"RunFormLinee", {{ids::line::Codice, "L01"}}}, "bollette (5), autisti (1)"},
        {{"RunFormAutisti", {{ids::driver::Codice, "AU01"}}}, "automezzi (1)"},
        {{"RunFormAutomezzi", {{ids::vehicle::Targa, "FA123BC"}}}, "bollette (5)"},
        {{"RunFormSpese", {{ids::charge::Codice, "SPONDA"}}},
         "spese dei contratti (1), spese delle bollette (1)"},
        {{"RunFormPorti", {{ids::freight_term::Codice, "FRANCO"}}}, "bollette (17)"},
        {{RunFormClienti, Coded<CustomerRecord>("C001")}, "contratti (1), bollette (5)"},
        {{RunFormFornitori, Coded<CustomerSupplierRecord>("F001")}, "agenti (1)"},
        {{VatCodeRecord::RunForm, Coded<VatCodeRecord>("E15")}, "bollette (19), parametri (1)"},
        {{CurrencyRecord::RunForm, Coded<CurrencyRecord>("EUR")},
         "dati dell'azienda (1), clienti e fornitori (12), contratti (7), bollette (19), autisti (4)"},
        {{AccountRecord::RunForm, Coded<AccountRecord>("RICAVI")}, "modelli contabili (1)"},
        {{ItemRecord::RunForm, Coded<ItemRecord>("NOLO")}, "parametri (1)"},
        {{AccountingTemplateRecord::RunForm, Coded<AccountingTemplateRecord>("FATVEN")},
         "dati dell'azienda (1), porti (1)"},
        {{AccountingReasonRecord::RunForm, Coded<AccountingReasonRecord>("FATVEN")}, "modelli contabili (1)"},
        {{VatRegisterRecord::RunForm, Coded<VatRegisterRecord>("VEN")},
         "dati dell'azienda (1), bollette (2), porti (1)"},
        {{ReceiptBookRecord::RunForm, Coded<ReceiptBookRecord>("B1")}, "bollette (11), porti (1)"},
        {{StockReasonRecord::RunForm, Coded<StockReasonRecord>("CON")}, "parametri (1)"},
        {{StorageRecord::RunForm, Coded<StorageRecord>("SEDE")}, "bollette (19), parametri (1)"},
        {{PackagingRecord::RunForm, Coded<PackagingRecord>("PALL")}, "contratti (3), bollette (9)"},
        {{AgentRecord::RunForm, Coded<AgentRecord>("A01")}, "autisti (2)"},
        {{JobOrderRecord::RunForm, Coded<JobOrderRecord>("COM1")}, "linee (2)"},
        {{CostCentreRecord::RunForm, Coded<CostCentreRecord>("CC1")}, "linee (2)"},
    };
    for (const auto& [master, namedBy] : cases) {
        SCOPED_TRACE(master.command);
        clerk.Open(master.command).Find(master.key).Delete();
        // The whole text is compared and exactly one box is allowed, so a table left out, a wrong
        // count or another order fails the case.
        EXPECT_THAT(clerk.Boxes(), ElementsAre(std::string("Il record non può essere eliminato: lo usano ") +
                                               namedBy + "."));
        EXPECT_EQ(clerk.Question(), "") << "nothing is asked of a record that stays";
        EXPECT_EQ(clerk.FormMode(), Mode::Browse);
        // Find throws Refused for a key that has no record, as the next test relies on, so this
        // line fails if the row has gone even though the form is in Browse.
        EXPECT_EQ(clerk.Find(master.key).FormMode(), Mode::Browse) << "it is still there";
        clerk.Close();
    }

    // What rests on them works as before: C001's contract is saved with its zones and charges, and a
    // delivery of his to Milano is priced on the band up to 50 kg.
    namespace contract = ids::contract;
    // Saving the contract unchanged but for its description makes its zones and charges pass the
    // checks of the form once more, after the refused deletions of the masters they name.
    clerk.Open("RunFormContratti").Find({{contract::CodiceCliente, "C001"}}).Edit();
    clerk.Set(contract::Descrizione, "Fasce di peso Lombardia 2005").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    clerk.Close();

    namespace waybill = ids::waybill;
    // At 30 kg the load falls in the band up to 50 kg, whose freight of 8 is expected below. The
    // zone is never typed: it has to come from the town, and the price from the zone.
    clerk.Open("RunFormBolletteConsegna").New().Set(waybill::Peso, 30.0).Set(waybill::Porto, "FRANCO");
    clerk.Set(waybill::CodiceCliente, "C001").Set(waybill::DestRagSoc, "Ricambi Navigli");
    clerk.Set(waybill::DestCitta, "Milano");
    EXPECT_EQ(clerk.Text(waybill::Zona), "MI");
    EXPECT_EQ(clerk.Number(waybill::Nolo), 8);
    // The charge is one that the cases above tried to delete, so the question also shows that it
    // is still offered under its code and description.
    EXPECT_EQ(clerk.Question(), "Addebito la spesa 'SPONDA' Sponda idraulica?");
    clerk.No();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    // The waybill served to see the price and is not stored.
    clerk.Cancel();
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

TEST_F(MastersInUse, AMasterThatNothingNamesIsDeletedAfterTheQuestion) {
    struct Unused {
        Master master;
        // Else the clerk makes it first.
        bool inTheSample;
    };
    // The cases run in this order on the same books, so each deletion is still in force for the
    // cases after it. The town is found by postal code and name together, because several towns
    // may share either one.
    const Unused cases[] = {
        {{"RunFormZone", {{ids::zone::Codice, "PZ"}}}, true},
        {{"RunFormPaesi", {{ids::town::Codice, "00019"}, {ids::town::Descrizione, "Tivoli"}}}, true},
        {{"RunFormContratti", {{ids::contract::CodiceCliente, "C006"}}}, true},
        {{"RunFormLinee", {{ids::line::Codice, "L06"}}}, false},
        {{"RunFormAutisti", {{ids::driver::Codice, "AU05"}}}, false},
        {{"RunFormAutomezzi", {{ids::vehicle::Targa, "ZZ999ZZ"}}}, false},
        {{"RunFormSpese", {{ids::charge::Codice, "FRAGILE"}}}, false},
        {{"RunFormPorti", {{ids::freight_term::Codice, "ESPRESSO"}}}, false},
        {{RunFormClienti, Coded<CustomerRecord>("C009")}, false},
        {{RunFormFornitori, Coded<CustomerSupplierRecord>("F003")}, true},
        {{VatCodeRecord::RunForm, Coded<VatCodeRecord>("10")}, true},
        {{CurrencyRecord::RunForm, Coded<CurrencyRecord>("USD")}, true},
        {{AccountRecord::RunForm, Coded<AccountRecord>("OMAGGI")}, false},
        {{ItemRecord::RunForm, Coded<ItemRecord>("SPESE")}, true},
        {{AccountingTemplateRecord::RunForm, Coded<AccountingTemplateRecord>("GIROCONT")}, false},
        {{AccountingReasonRecord::RunForm, Coded<AccountingReasonRecord>("GIROCONT")}, false},
        {{VatRegisterRecord::RunForm, Coded<VatRegisterRecord>("VEN2")}, false},
        {{ReceiptBookRecord::RunForm, Coded<ReceiptBookRecord>("B2")}, false},
        {{StockReasonRecord::RunForm, Coded<StockReasonRecord>("RES")}, false},
        {{StorageRecord::RunForm, Coded<StorageRecord>("BERGAMO")}, false},
        {{PackagingRecord::RunForm, Coded<PackagingRecord>("CASSA")}, false},
        {{CarrierRecord::RunForm, Coded<CarrierRecord>("V01")}, true},
        {{AgentRecord::RunForm, Coded<AgentRecord>("A03")}, false},
        {{JobOrderRecord::RunForm, Coded<JobOrderRecord>("COM3")}, false},
        {{CostCentreRecord::RunForm, Coded<CostCentreRecord>("CC3")}, false},
    };
    for (const auto& [master, inTheSample] : cases) {
        SCOPED_TRACE(master.command);
        clerk.Open(master.command);
        if (!inTheSample) {
            clerk.New();
            // Nothing but the key is filled in, so the forms of the masters made here have to
            // accept a record with only its code or plate.
            for (const auto& [control, value] : master.key) clerk.Set(control, value);
            clerk.Save();
            // A record that was not saved could not be found below, so the test stops here instead
            // of failing later for a less clear reason.
            ASSERT_THAT(clerk.Boxes(), IsEmpty());
        }
        clerk.Find(master.key).Delete();
        // The answer on the next line needs a question that is waiting, hence an assertion that
        // ends the test.
        ASSERT_THAT(clerk.Question(), HasSubstr("eliminazione"));
        clerk.Yes();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        // The refusal of Find is the proof that the row has gone.
        EXPECT_THROW(clerk.Find(master.key), Refused);
        clerk.Close();
    }

    // What went with them: the rates of the dollar, and the bands of C006's contract.
    EXPECT_THAT(All<CurrencyRateRecord>(), IsEmpty());
    for (const TOrbContrattiZone& band : All<TOrbContrattiZone>()) EXPECT_NE(band.CodiceCliente, "C006");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A branch has no form of its own. Deleting its row only changes the grid on the screen, and the
// check for rows that name it is made when the customer is saved.
TEST_F(MastersInUse, ABranchThatAWaybillNamesStaysInItsCustomersGrid) {
    namespace waybill = ids::waybill;
    clerk.Open("RunFormBolletteConsegna")
        .New()
        .Set(waybill::Porto, "FRANCO")
        .Set(waybill::CodiceCliente, "C001");
    while (!clerk.Question().empty()) clerk.No();
    // One field may raise several questions, so the loop after each field answers No until none
    // waits and the next field can be typed.
    clerk.Set(waybill::DestCodice, "C001");
    while (!clerk.Question().empty()) clerk.No();
    // The customer's code and the branch's code together make the waybill name the branch S1 of
    // C001.
    clerk.Set(waybill::DestSede, "S1");
    while (!clerk.Question().empty()) clerk.No();
    clerk.Set(waybill::Peso, 30.0);
    while (!clerk.Question().empty()) clerk.No();
    clerk.Save().Ok();
    ASSERT_THAT(clerk.Boxes(), IsEmpty());
    ASSERT_EQ(clerk.FormMode(), Mode::Browse);
    clerk.Close();

    const int branches = record_form_ids::Grid(0);
    clerk.Open(RunFormClienti).Find(Coded<CustomerRecord>("C001")).Edit();
    const int before = clerk.RowCount(branches);
    // With no branches the loop below would delete nothing, and the save would have nothing to
    // refuse.
    ASSERT_GT(before, 0);
    // Rows are deleted from the last to the first, since a deletion moves up the rows below it: of
    // three rows, 2, 1 and 0 go in turn and no index is left past the end.
    for (int row = before - 1; row >= 0; --row) clerk.DeleteRow(branches, row);
    clerk.Save();
    // All the branches were deleted, yet one box is expected, for the one that a waybill names.
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("non può essere tolta: la usano bollette (1).")));
    EXPECT_EQ(clerk.FormMode(), Mode::Edit) << "the clerk's work stays on the screen";
    clerk.Cancel();
    // The refusal holds for the whole save: the branches that no waybill names were not deleted
    // either, and Cancel brings all the rows back.
    EXPECT_EQ(clerk.RowCount(branches), before);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
