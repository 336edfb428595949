#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/invoicing_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/waybill.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/office/shared_company.h"

namespace velonte {
namespace {

namespace id = ids::waybill;

using WhileSomeoneEdits = SharedCompany;

TEST_F(WhileSomeoneEdits, AWaybillOpenInEditStopsTheInvoicingRunUntilItsEditorIsKilled) {
    Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Numero | Porto  | Bollettario | SegueFattura | Emessa | CodiceCliente | CodiceIVA | Divisa | Nolo
2005 | 16         | 2005-03-04 | 000016 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 100
2005 | 17         | 2005-03-05 | 000017 | FRANCO | B1          | 1            | 1      | C001          | 22        | EUR    | 20
2005 | 18         | 2005-03-06 | 000018 | FRANCO | B1          | 1            | 1      | C002          | 22        | EUR    | 30
)",
         {&SchemaOf<TOrbBollette>()});
    ChildProcess editor([&] {
        Clerk colleague(options);
        colleague.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 17}}).Edit();
        ChildProcess::Pause();
    });
    ASSERT_TRUE(editor.WaitForPause());

    Clerk clerk(options);
    clerk.Open("RunFormFatturazioneBollette").Set(ids::invoicing::Stampate, false).Run();
    EXPECT_THAT(clerk.Boxes(),
                ElementsAre(HasSubstr("La bolletta 2005/17 del 05/03/2005 è bloccata da un altro utente")));
    EXPECT_EQ(Find<TOrbBollette>(2005, 17, false)->IdFattura, 0);
    EXPECT_EQ(Find<TOrbBollette>(2005, 18, false)->IdFattura, 0) << "the run ends at the locked waybill";
    const int first = Find<TOrbBollette>(2005, 16, false)->IdFattura;
    EXPECT_NE(first, 0);

    editor.Kill();
    clerk.Run();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_NE(Find<TOrbBollette>(2005, 17, false)->IdFattura, 0);
    EXPECT_NE(Find<TOrbBollette>(2005, 17, false)->IdFattura, first) << "the first invoice was closed";
    EXPECT_NE(Find<TOrbBollette>(2005, 18, false)->IdFattura, 0);
}

TEST_F(WhileSomeoneEdits, AListThatTakesAWaybillBeingEditedLosesNeitherChange) {
    Prepare([] {
        auto waybill = WithKey<TOrbBollette>(2005, 12, false);
        waybill.Data = MakeDate(2005, 3, 14);
        waybill.Porto = "FRANCO";
        waybill.CodiceCliente = "C001";
        waybill.CodiceLinea = "L01";
        waybill.DestRagSoc = "Ferramenta Brambilla";
        waybill.DestCitta = "Milano";
        waybill.Peso = 10.5;
        waybill.NumeroColli = 3;
        Insert(waybill);
    });
    ChildProcess editor([&] {
        Clerk colleague(options);
        colleague.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 12}}).Edit();
        colleague.Set(id::Nota, "Citofonare Rossi");
        ChildProcess::Pause();
        StoreOnly(colleague);
        EXPECT_THAT(colleague.Boxes(), IsEmpty());
        EXPECT_EQ(colleague.FormMode(), Mode::Browse);
    });
    ASSERT_TRUE(editor.WaitForPause());

    {
        Clerk dispatcher(options);
        dispatcher.Open("RunFormDistinte").New().Set(ids::dispatch::TargaAutomezzo, "FA123BC");
        dispatcher.Set(ids::dispatch::BarCode, "0200512").Press(ids::dispatch::ReadBarcode);
        dispatcher.Save().Set(ids::confirm_operations::Stampa, false).Ok();
        EXPECT_THAT(dispatcher.Boxes(), IsEmpty());
        EXPECT_EQ(dispatcher.FormMode(), Mode::Browse);
    }
    editor.Resume();
    ASSERT_TRUE(editor.Succeeds());

    Clerk auditor(options);
    const TOrbBollette waybill = Find<TOrbBollette>(2005, 12, false).value();
    EXPECT_EQ(waybill.Nota, "Citofonare Rossi");
    EXPECT_EQ(waybill.AnnoDistinta, 2005);
    EXPECT_EQ(waybill.IdDistinta, 1);
}

}  // namespace
}  // namespace velonte
