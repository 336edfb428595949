/*
 * Puts a clerk with a waybill open in edit beside another whose work needs the same waybill or the
 * same numbering. The first one works through a DriverProcess, a program of its own that can be
 * killed in the middle of an edit or a save, and the second works in the test itself. After each
 * stage the tests look at the second clerk's boxes and form mode, and at the rows in the database.
 * The order of the steps is what is being tested, so moving one changes the case.
 */
#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/invoicing_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/waybill.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/office/shared_company.h"
#include "tests/support/driver_process.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

using WhileSomeoneEdits = SharedCompany;

TEST_F(WhileSomeoneEdits, AWaybillOpenInEditStopsTheInvoicingRunUntilItsEditorIsKilled) {
    // Waybills 16 and 17 belong to one customer and 18 to another. The locked one stands in the
    // middle, so the test can see both what was billed before it and what was left after it.
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 16         | 2005-03-04 | 000016 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 100
2005 | 17         | 2005-03-05 | 000017 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 20
2005 | 18         | 2005-03-06 | 000018 | FRANCO | B1          | 1            | 1      | C002          | 22        | EUR    | 30
)",
         {&SchemaOf<TOrbBollette>()});
    DriverProcess editor(options);
    Clerk colleague(editor.Line());
    // The colleague stays in edit without saving, which holds the lock on 17 until his process
    // ends.
    colleague.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 17}}).Edit();

    Clerk clerk(options);
    clerk.Open("RunFormFatturazioneBollette").Set(ids::invoicing::Stampate, false).Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre(HasSubstr("La bolletta 2005/17 del 05/03/2005 è bloccata da un altro utente")));
    EXPECT_EQ(Find<TOrbBollette>(2005, 17, false)->IdFattura, 0);
    EXPECT_EQ(Find<TOrbBollette>(2005, 18, false)->IdFattura, 0) << "the run ends at the locked waybill";
    // Waybill 16 was billed before the run met the lock, and that work stays. Its invoice is
    // remembered for the comparison after the second run.
    const int first = Find<TOrbBollette>(2005, 16, false)->IdFattura;
    EXPECT_NE(first, 0);

    // Nobody closes the edit: the death of the process alone must free the waybill. The second run
    // then bills 17 and 18, and 17 gets an invoice other than that of 16 although the customer is
    // the same.
    editor.Kill();
    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_NE(Find<TOrbBollette>(2005, 17, false)->IdFattura, 0);
    EXPECT_NE(Find<TOrbBollette>(2005, 17, false)->IdFattura, first) << "the first invoice was closed";
    EXPECT_NE(Find<TOrbBollette>(2005, 18, false)->IdFattura, 0);
}

// A dispatcher puts a delivery on a new list while a colleague edits its note, in each order in which
// the two can read and save.
TEST_F(WhileSomeoneEdits, AListThatTakesAWaybillBeingEditedLosesNeitherChange) {
    enum class Step { EditorOpens, ListReads, EditorSaves, ListSaves };
    using enum Step;
    // In all three orders the two pieces of work overlap, and each clerk opens or reads before he
    // saves. Whoever saves last holds a waybill read before the other's change, and writing it
    // back whole would wipe that change out.
    const std::vector<Step> orders[] = {{EditorOpens, ListReads, ListSaves, EditorSaves},
                                        {ListReads, EditorOpens, EditorSaves, ListSaves},
                                        {EditorOpens, ListReads, EditorSaves, ListSaves}};
    Prepare([&] {
        // Each order gets a waybill of its own, 11 to 13, so that no order meets what an earlier
        // one left.
        for (int number = 1; number <= std::ssize(orders); ++number) {
            auto waybill = WithKey<TOrbBollette>(2005, 10 + number, false);
            waybill.Data = MakeDate(2005, 3, 14);
            waybill.Porto = "FRANCO";
            waybill.CodiceCliente = "C001";
            waybill.CodiceLinea = "L01";
            waybill.DestRagSoc = "Ferramenta Brambilla";
            waybill.DestCitta = "Milano";
            waybill.Peso = 10.5;
            waybill.NumeroColli = 3;
            Insert(waybill);
        }
    });
    DriverProcess editor(options);
    Clerk colleague(editor.Line());
    colleague.Open("RunFormBolletteConsegna");
    Clerk dispatcher(options);
    dispatcher.Open("RunFormDistinte");

    int list = 0;
    for (const auto& order : orders) {
        // The same count gives the waybill's number and the list's expected id: the second order
        // works on waybill 12 and must make list 2. A list that failed to save would upset the
        // orders after it.
        const int number = 10 + ++list;
        SCOPED_TRACE(number);
        for (const Step step : order) {
            switch (step) {
                case EditorOpens:
                    colleague.Find({{id::IdBolletta, number}}).Edit().Set(id::Nota, "Citofonare Rossi");
                    break;
                case ListReads:
                    dispatcher.New().Set(ids::dispatch::TargaAutomezzo, "FA123BC");
                    // The waybill's number makes up the last digits of the code, as in 02005011
                    // for 11. It is not padded, so the numbers must keep two digits.
                    dispatcher.Set(ids::dispatch::BarCode, "020050" + std::to_string(number));
                    dispatcher.Press(ids::dispatch::ReadBarcode);
                    break;
                case EditorSaves:
                    StoreOnly(colleague);
                    EXPECT_THAT(colleague.Boxes(), IsEmpty());
                    EXPECT_EQ(colleague.FormMode(), Mode::Browse);
                    break;
                case ListSaves:
                    dispatcher.Save().Set(ids::confirm_operations::Stampa, false).Ok();
                    EXPECT_THAT(dispatcher.Boxes(), IsEmpty());
                    EXPECT_EQ(dispatcher.FormMode(), Mode::Browse);
                    break;
            }
        }
        const TOrbBollette waybill = Find<TOrbBollette>(2005, number, false).value();
        // The note comes from the editor and the list's year and id from the dispatcher, so all
        // three together prove that neither save undid the other.
        EXPECT_EQ(waybill.Nota, "Citofonare Rossi");
        EXPECT_EQ(waybill.AnnoDistinta, 2005);
        EXPECT_EQ(waybill.IdDistinta, list);
    }
}

// The save's dialog waits for its clerk before anything is written, so a colleague saves meanwhile, and a
// clerk who is killed there leaves neither a number taken nor a waybill.
TEST_F(WhileSomeoneEdits, AClerkKilledAtTheSavesDialogHoldsUpNobodyAndTakesNoNumber) {
    DriverProcess stuck(options);
    Clerk colleague(stuck.Line());
    colleague.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::VsRif, "mai salvata");
    colleague.Save();
    // The kill below has to find the process waiting at this dialog; at any other point the test
    // would prove something else.
    ASSERT_EQ(colleague.Window(), "Registrazione documento");

    Clerk clerk(options);
    // This save must go through while the other clerk is still at his dialog, so he is killed only
    // afterwards.
    StoreOnly(clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::VsRif, "salvata"));
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    stuck.Kill();

    StoreOnly(clerk.New().Set(id::Porto, "FRANCO").Set(id::VsRif, "dopo"));
    // The two completed saves take 1 and 2 with nothing skipped, and the missing 3 shows that the
    // killed clerk's waybill was not written behind them.
    EXPECT_EQ(Find<TOrbBollette>(2005, 1, false)->VsRif, "salvata");
    EXPECT_EQ(Find<TOrbBollette>(2005, 2, false)->VsRif, "dopo");
    EXPECT_FALSE(Find<TOrbBollette>(2005, 3, false));
}

}  // namespace
}  // namespace velonte
