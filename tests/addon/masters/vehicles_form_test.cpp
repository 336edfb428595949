/*
 * Tests the form of the vehicles and the two commands that the invoice forms carry. Pressing
 * AssociaAutomezzo on an invoice opens the vehicles tied to that invoice, and the next Edit or New
 * puts a note about it in the grid, which is stored when the vehicle is saved. SaveInvoice first
 * stores a real invoice through the host, and StoredNotes reads the notes back from the table, so
 * the tests compare the screen with the rows. The rest checks when the commands are locked, how
 * notes are renumbered and how a party's name is found.
 */
#include "addon/masters/invoice_commands.h"
#include "addon/resources/vehicles_dialog.h"
#include "addon/tables/vehicle.h"
#include "addon/tables/vehicle_note.h"
#include "host/erp/invoices.h"
#include "host/forms/host_application.h"
#include "tests/addon/masters/printed_words.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::vehicle;
using ids::invoice::AssociaAutomezzo;
using ids::invoice::CaricaTariffa;

class VehiclesForm : public Office {
protected:
    // 50.00 of driver's pay at 22 % from F001, or 100.00 of freight at 22 % to C001: 61.00 and 122.00.
    InvoiceRecord SaveInvoice(PartyKind kind, SaveOptions options = {}) {
        // Sales and purchases are built by different types. Each is filled in through its own
        // type, which has the call for its party, and then handed to this common pointer to be
        // saved.
        std::unique_ptr<InvoiceObject> invoice;
        if (kind == PartyKind::Supplier) {
            auto purchase = HostStartDocument<ADMDocAcqObj>(messages);
            purchase->ApplySupplier("F001");
            purchase->AddPricedLine("COMPENSO", 50, "22");
            invoice = std::move(purchase);
        } else {
            auto sale = HostStartDocument<ADMDocVenObj>(messages);
            sale->ApplyCustomer("C001");
            sale->AddPricedLine("NOLO", 100, "22");
            invoice = std::move(sale);
        }
        invoice->SetSaveOptions(options);
        EXPECT_TRUE(invoice->SaveDocument()) << messages.Text();
        // The row is read back so that the caller gets it as stored, with its Id and number. If
        // there is no such row, value() throws and the test ends.
        return Find<InvoiceRecord>(invoice->GetHeader().Id).value();
    }

    // "Riga Annotazioni IdDocRif" for each stored note of the vehicle.
    static std::vector<std::string> StoredNotes(std::string_view plate) {
        std::vector<std::string> notes;
        for (const TOrbAutomezziNote& note : DetailsOf<TOrbAutomezziNote>(WithKey<TOrbAutomezzi>(plate))) {
            // A note without text leaves two spaces between the line number and the Id, and a note
            // that refers to no invoice ends in 0.
            notes.push_back(note.Riga.FormatText() + " " + note.Annotazioni.Get() + " " +
                            note.IdDocRif.FormatText());
        }
        return notes;
    }

    static std::size_t OpenForms() { return HostApplication::Current().Forms().size(); }

    MessageCollector messages;
};

TEST_F(VehiclesForm, AVehicleEditedFromAnInvoiceGetsThatInvoicesNoteOnce) {
    const InvoiceRecord purchase = SaveInvoice(PartyKind::Supplier);
    clerk.Open(RunFormFattureAcquisto).Press(AssociaAutomezzo);
    EXPECT_EQ(clerk.Window(), "Automezzi");
    clerk.Find({{Targa, "FA123BC"}});
    // Finding a vehicle adds nothing: the note comes with Edit, when the record can be changed.
    EXPECT_EQ(clerk.RowCount(Notes), 0);

    clerk.Edit();
    ASSERT_EQ(clerk.RowCount(Notes), 1);
    EXPECT_EQ(clerk.Number(NoteTipoDocRif, 0), 13);
    EXPECT_EQ(clerk.Text(NoteNrDocRif, 0), purchase.Number.Get());
    EXPECT_EQ(clerk.Text(NoteDataDocRif, 0), "2005-03-15");
    EXPECT_EQ(clerk.Number(NoteTipoCliFor, 0), 1);
    EXPECT_EQ(clerk.Text(NoteCliFor, 0), "F001");
    EXPECT_EQ(clerk.Text(NoteRagSoc, 0), "Autotrasporti Ferrandi Ettore");
    EXPECT_EQ(clerk.Number(NoteImporto, 0), 61);
    EXPECT_EQ(clerk.Text(NoteAnnotazioni, 0), "");
    // Only the text is typed; the invoice's number, date, party and amount were filled in by the
    // form.
    clerk.Set(NoteAnnotazioni, 0, "Compenso del padroncino").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const std::string stored = "1 Compenso del padroncino " + purchase.Id.FormatText();
    EXPECT_THAT(StoredNotes("FA123BC"), ElementsAre(stored));

    // The vehicle already has a note for this invoice, so a second Edit adds none.
    clerk.Edit();
    EXPECT_EQ(clerk.RowCount(Notes), 1);
    clerk.Save();
    // The command brings back the vehicles form already open, still on FA123BC, so no Find is
    // needed and two forms are open in all. Being asked again from the same invoice adds no second
    // note.
    clerk.Open(RunFormFattureAcquisto).Press(AssociaAutomezzo).Edit().Save();
    EXPECT_EQ(OpenForms(), 2);
    EXPECT_THAT(StoredNotes("FA123BC"), ElementsAre(stored));

    clerk.Press(commands::Print);
    EXPECT_THAT(WordsOf(clerk.Printed()),
                HasSubstr("Compenso del padroncino Fattura di acquisto " + purchase.Number.Get() +
                          " 15/03/2005 Autotrasporti Ferrandi Ettore 61,00"));
}

TEST_F(VehiclesForm, ANewVehicleStartedFromASaleRefersToItsCustomer) {
    const InvoiceRecord sale = SaveInvoice(PartyKind::Customer);
    // New gets the note as Edit does, before the vehicle has a plate, so its rows can take the
    // plate only when the vehicle is saved.
    clerk.Open(RunFormFattureVendita).Press(AssociaAutomezzo).New();
    EXPECT_FALSE(clerk.IsLocked(Targa));
    ASSERT_EQ(clerk.RowCount(Notes), 1);
    EXPECT_EQ(clerk.Number(NoteTipoDocRif, 0), 5);
    EXPECT_EQ(clerk.Number(NoteTipoCliFor, 0), 0);
    EXPECT_EQ(clerk.Text(NoteRagSoc, 0), "Officine Brambati S.p.A.");
    EXPECT_EQ(clerk.Number(NoteImporto, 0), 122);
    // The plate is typed in small letters and stored in capitals, as the search for AB001CD below
    // shows.
    clerk.Set(Targa, "ab001cd").Set(Descrizione, "Furgone a noleggio").Save();

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(StoredNotes("AB001CD"), ElementsAre("1  " + sale.Id.FormatText()));
    clerk.Edit();
    // The plate is open in a new vehicle and locked in one that is stored.
    EXPECT_TRUE(clerk.IsLocked(Targa));
}

// The clerk is asked before the note is thrown away, as for anything else that he would lose.
TEST_F(VehiclesForm, TheNoteIsAnUnsavedChangeAndFollowsTheInvoicesForm) {
    SaveInvoice(PartyKind::Supplier);
    // Nothing is typed after Edit, so the note alone is what makes the vehicle count as changed.
    clerk.Open(RunFormFattureAcquisto).Press(AssociaAutomezzo).Find({{Targa, "GG789HJ"}}).Edit();
    // Closing the invoices would close the vehicles opened from them too, so the question is about
    // the form behind, not the one being closed.
    clerk.Open(RunFormFattureAcquisto).Close();
    EXPECT_THAT(clerk.Question(), HasSubstr("Automezzi: le modifiche non sono state salvate"));
    clerk.No();
    // No keeps both forms, the invoices and the vehicles.
    EXPECT_EQ(OpenForms(), 2);

    clerk.Open(RunFormFattureAcquisto).Close().Yes();
    // Yes closes the two together, and the note goes with them unsaved.
    EXPECT_EQ(OpenForms(), 0);
    EXPECT_THAT(StoredNotes("GG789HJ"), IsEmpty());
}

TEST_F(VehiclesForm, OpenedFromTheMenuTheFormAddsNoNote) {
    SaveInvoice(PartyKind::Supplier);
    clerk.Open(RunFormFattureAcquisto);
    // The invoices are open as well, but this form was not opened by their command, and that tie
    // is what brings a note.
    clerk.Open("RunFormAutomezzi").Find({{Targa, "FA123BC"}}).Edit();
    EXPECT_EQ(clerk.RowCount(Notes), 0);
    clerk.Set(Commessa, "COM1").Set(Centro, "CC1").Close();
    EXPECT_EQ(clerk.Question(), "Automezzi: le modifiche non sono state salvate. Vuoi abbandonarle?");
    // After No the form is still in Edit, so the changes can be saved. New is tried as well, since
    // it is the other way for a note to come in.
    clerk.No().Save().New();
    EXPECT_EQ(clerk.RowCount(Notes), 0);
    clerk.Cancel();

    // Cancel has dropped the new vehicle and returned to FA123BC, whose two codes were saved
    // above.
    EXPECT_EQ(clerk.Text(CommessaDescrizione), "Distribuzione Nord");
    EXPECT_EQ(clerk.Text(CentroDescrizione), "Automezzi");
    clerk.Press(commands::Print);
    EXPECT_THAT(WordsOf(clerk.Printed()),
                HasSubstr("Commessa COM1 Distribuzione Nord Centro di costo CC1 Automezzi"));
}

TEST_F(VehiclesForm, TheCommandsAreOffWhileTheInvoiceIsEditedAndTheVehicleOneForATrialInvoice) {
    clerk.Open(RunFormFattureAcquisto);
    // The form opens before the test has saved an invoice. A vehicle needs one to refer to, while
    // the tariff command does not.
    EXPECT_TRUE(clerk.IsLocked(AssociaAutomezzo));
    EXPECT_FALSE(clerk.IsLocked(CaricaTariffa));

    SaveInvoice(PartyKind::Supplier);
    // The form was open before the invoice was saved, and Last moves it there.
    clerk.Last();
    EXPECT_FALSE(clerk.IsLocked(AssociaAutomezzo));
    EXPECT_FALSE(clerk.IsLocked(CaricaTariffa));
    clerk.Edit();
    EXPECT_TRUE(clerk.IsLocked(AssociaAutomezzo));
    EXPECT_TRUE(clerk.IsLocked(CaricaTariffa));
    clerk.Cancel();

    // With both options off the invoice is a trial one: a note is not allowed to refer to it, but
    // its tariff can still be loaded.
    SaveInvoice(PartyKind::Supplier, {.issued = false, .stored = false});
    clerk.Last();
    EXPECT_TRUE(clerk.IsLocked(AssociaAutomezzo));
    EXPECT_FALSE(clerk.IsLocked(CaricaTariffa));
}

TEST_F(VehiclesForm, OnlyTheInvoiceFormsCarryTheCommands) {
    // The front form is looked up at each call, so the list is that of the form opened just
    // before.
    const auto extraCommands = [] {
        std::vector<int> ids;
        for (const ToolButton& button : HostApplication::Current().FrontForm()->ExtraToolbar().Buttons())
            ids.push_back(button.command);
        return ids;
    };
    for (const std::string_view invoices : {RunFormFattureVendita, RunFormFattureAcquisto}) {
        clerk.Open(invoices);
        EXPECT_THAT(extraCommands(),
                    ElementsAre(AssociaAutomezzo, CaricaTariffa, commands::Print, commands::ChooseLayout))
            << invoices;
    }
    // The literal is made a string_view because the items of a braced list in a loop must all have
    // one type.
    for (const std::string_view other : {RunFormClienti, std::string_view("RunFormAutomezzi")}) {
        clerk.Open(other);
        EXPECT_THAT(extraCommands(), IsEmpty()) << other;
    }
}

TEST_F(VehiclesForm, LoadingATariffOpensTheContractsWithTheInvoice) {
    clerk.Open(RunFormFattureVendita).Press(CaricaTariffa);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Window(), "Contratti");
    clerk.Close();
    // The invoices stayed open under the contracts and come to the front again.
    EXPECT_EQ(clerk.Window(), "Fatture di Vendita");
}

TEST_F(VehiclesForm, DeletingTheFirstOfThreeNotesRenumbersTheOthers) {
    clerk.Open("RunFormAutomezzi").Find({{Targa, "FD456EF"}}).Edit();
    for (const char* text : {"Tagliando", "Gomme", "Revisione"}) {
        clerk.AddRow(Notes);
        // A row is added at the end, so its index is the count less one.
        clerk.Set(NoteAnnotazioni, clerk.RowCount(Notes) - 1, text);
    }
    clerk.Save().Edit().DeleteRow(Notes, 0).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(StoredNotes("FD456EF"), ElementsAre("1 Gomme 0", "2 Revisione 0"));
}

// Stored notes move down under new line numbers; a note put in and left unsaved leaves them as they were.
TEST_F(VehiclesForm, ANoteInsertedBetweenTwoOthersIsStoredInItsPlace) {
    clerk.Open("RunFormAutomezzi").Find({{Targa, "FD456EF"}}).Edit();
    for (const char* text : {"Tagliando", "Revisione"}) {
        clerk.AddRow(Notes);
        clerk.Set(NoteAnnotazioni, clerk.RowCount(Notes) - 1, text);
    }
    clerk.Save().Edit().InsertRow(Notes, 1).Set(NoteAnnotazioni, 1, "Gomme").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_THAT(StoredNotes("FD456EF"), ElementsAre("1 Tagliando 0", "2 Gomme 0", "3 Revisione 0"));

    clerk.Edit().InsertRow(Notes, 0).Set(NoteAnnotazioni, 0, "Lavaggio").Cancel();
    EXPECT_EQ(clerk.RowCount(Notes), 3);
    EXPECT_EQ(clerk.Text(NoteAnnotazioni, 0), "Tagliando");
    EXPECT_THAT(StoredNotes("FD456EF"), ElementsAre("1 Tagliando 0", "2 Gomme 0", "3 Revisione 0"));
}

TEST_F(VehiclesForm, TheNameShownFollowsThePartysKindAndCode) {
    // This supplier has the same code as a customer of the sample, so the code alone cannot tell
    // which name to show.
    CustomerSupplierRecord supplier;
    supplier.Kind = PartyKind::Supplier;
    supplier.Code = "C001";
    supplier.Name = "Brambati Ricambi";
    Insert(supplier);
    clerk.Open("RunFormAutomezzi").Find({{Targa, "GK012LM"}}).Edit().AddRow(Notes);

    // The kind has not been touched in the new row, and the name found is the customer's.
    clerk.Set(NoteCliFor, 0, "C001");
    EXPECT_EQ(clerk.Text(NoteRagSoc, 0), "Officine Brambati S.p.A.");
    // Changing the kind alone looks the name up again, though the code stays the same.
    clerk.Set(NoteTipoCliFor, 0, PartyKind::Supplier);
    EXPECT_EQ(clerk.Text(NoteRagSoc, 0), "Brambati Ricambi");
    clerk.Set(NoteCliFor, 0, "F001");
    EXPECT_EQ(clerk.Text(NoteRagSoc, 0), "Autotrasporti Ferrandi Ettore");
    // A code that names no supplier empties the name, so that of the former party does not stay
    // beside it.
    clerk.Set(NoteCliFor, 0, "F999");
    EXPECT_EQ(clerk.Text(NoteRagSoc, 0), "");

    clerk.Set(NoteCliFor, 0, "C001").Save();
    // The name is still the supplier's once the note is stored, so the kind was saved together
    // with the code.
    EXPECT_EQ(clerk.Text(NoteRagSoc, 0), "Brambati Ricambi");
}

}  // namespace
}  // namespace velonte
