/*
 * Tests what saving a waybill sets off once the clerk confirms the operations box: numbering, the
 * customer's invoice and its posting, the stock movement and the print. The clerk types a waybill,
 * saves, ticks or unticks the offers and presses Ok; the tests then read the stored waybill and
 * follow its IdFattura and IdMovMag to the invoice and the movement. All of it has to succeed or
 * fail together, which Ledger checks by comparing counters and row counts before and after.
 * Waybill numbers start from 1 in each test, so rows are found by that number.
 */
#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/numbering.h"
#include "addon/tables/settings.h"
#include "addon/waybills/waybill_document.h"
#include "host/erp/adm_fault.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoices.h"
#include "host/erp/movements.h"
#include "host/forms/layout_chooser.h"
#include "tests/support/all_rows.h"
#include "tests/support/command_output.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

namespace id = ids::waybill;
namespace box = ids::confirm_operations;

constexpr int Year = 2005;

class Emission : public Office {
protected:
    // The document of the form in front, used to set fields that the tests do not type. The cast
    // to a reference throws if another kind of form is in front.
    COrbBolletteDoc& Document() const {
        return dynamic_cast<COrbBolletteDoc&>(HostApplication::Current().FrontForm()->GetDocument());
    }

    // Carriage forward to C003, an invoice in itself: agreed freight 100, handling 5 and a charge of 10
    // under 22 % VAT, stamp duty 2, and 4 pieces in three parcel rows, of which the second has no item.
    // A row holds the figures of one piece and the header adds them up by quantity: 120 + 20 + 2 × 31,25
    // makes 202,5 kg.
    Clerk& TypeFiscalDelivery() {
        clerk.Open("RunFormBolletteConsegna").New();
        clerk.Set(id::Porto, "ASSEGN").Set(id::CodiceCliente, "C003").Set(id::VsRif, "ORD 4471");
        // As the freight term gives it.
        Document().Waybill().RegistroIVA = "VEN";
        // The VAT code is set before any amount, and nothing types a date: the tests expect the
        // form's own, 15 March 2005.
        clerk.Set(id::CodiceIVA, "22");
        // Four rows of one piece; the last goes once the third stands for two. The quantities come first,
        // as a change of quantity shares the header's weight out again over the rows without measures.
        clerk.Set(id::NumeroColli, 4).Set(id::Quantita, 2, 2);
        // Each item raises a question, answered with No before the weight is typed. The second row
        // gets no item on purpose, which is what the test of the stock movement relies on.
        clerk.Set(id::Segnacollo, 0, "SC-1").Set(id::Articolo, 0, "PALLET").No();
        clerk.Set(id::ColloPeso, 0, 120.0);
        clerk.Set(id::Segnacollo, 1, "SC-2").Set(id::ColloPeso, 1, 20.0);
        clerk.Set(id::Segnacollo, 2, "SC-3").Set(id::Articolo, 2, "MERCE").No();
        clerk.Set(id::ColloPeso, 2, 31.25);
        // The code comes before the amount, because it brings in figures of its own that would
        // replace what was typed.
        clerk.AddRow(id::ChargesGrid).Set(id::CodiceSpesa, 0, "PIANO").Set(id::SpesaImporto, 0, 10.0);
        // Typing the freight makes it an agreed one, and the invoice then bills it under NOLOCONC.
        clerk.Set(id::Nolo, 100.0).Set(id::AddGest, 5.0).Set(id::Bollo, 2.0);
        return clerk;
    }

    // The figures that a save must leave alone when it is refused.
    struct Ledger {
        // The last number given out, or 0 while the series has no row for the year.
        long waybillCounter;
        // The number that the register would give next, not the last one given.
        std::string fiscalCounter;
        std::size_t invoices;
        std::size_t movements;
        // Compares all four figures at once, so a single EXPECT_EQ covers both counters and both
        // tables.
        bool operator==(const Ledger&) const = default;
    };
    // Propose only looks at the next number: this is called several times in a row, and the number
    // must not move by it.
    static Ledger LedgerNow() {
        const auto waybills = Find<TOrbIdentificatori>(Year, TipoId::SeriesDeliveryWaybill);
        return {.waybillCounter = waybills ? waybills->UltimoNumero.Get() : 0,
                .fiscalCounter = FiscalSeries::OfVatRegister("VEN", Year).Propose(),
                .invoices = All<InvoiceRecord>().size(),
                .movements = All<StockMovementRecord>().size()};
    }
};

TEST_F(Emission, AFiscalDeliveryIssuedOnSaveGetsItsInvoiceItsStockMovementAndPointsToBoth) {
    TypeFiscalDelivery().Save();
    EXPECT_EQ(clerk.Window(), "Registrazione documento");
    // A fiscal delivery that is new has all three operations ticked and open to the clerk.
    for (const int offered : {box::Emetti, box::Movimenta, box::Contabilizza}) {
        EXPECT_TRUE(clerk.Flag(offered)) << offered;
        EXPECT_FALSE(clerk.IsLocked(offered)) << offered;
    }
    // The print is left out, so the waybill must end up issued but not marked as printed.
    clerk.Set(box::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);

    const TOrbBollette waybill = Find<TOrbBollette>(Year, 1, false).value();
    EXPECT_TRUE(waybill.Emessa);
    EXPECT_FALSE(waybill.Stampata);
    // Two numbers are at work: the waybill's own, 1, by which it is found, and the register's,
    // which it shares with its invoice.
    EXPECT_EQ(waybill.Numero, "000001") << "the register's first number";

    const auto invoices = All<InvoiceRecord>();
    ASSERT_EQ(invoices.size(), 1u);
    const InvoiceRecord& invoice = invoices[0];
    EXPECT_EQ(waybill.IdFattura, invoice.Id);
    EXPECT_EQ(invoice.Kind, InvoiceKind::AccompanyingInvoice);
    EXPECT_EQ(invoice.Party, "C003");
    EXPECT_EQ(invoice.Name, "Libreria Settecolonne S.n.c.");
    EXPECT_EQ(invoice.Register, "VEN");
    EXPECT_EQ(invoice.Number, "000001");
    EXPECT_EQ(invoice.Date.Get(), MakeDate(Year, 3, 15));
    EXPECT_EQ(invoice.Template, "FATVEN");
    EXPECT_EQ(invoice.CustomerReference, "ORD 4471");
    EXPECT_TRUE(invoice.Issued);
    EXPECT_TRUE(invoice.Posted);
    // One number was taken and no more, so the next is the second.
    EXPECT_EQ(FiscalSeries::OfVatRegister("VEN", Year).Propose(), "000002");

    // The freight was typed, so agreed, and billed with the agreed freight's item. No line for the fixed
    // fee, the IAC or the commission, which are 0, and none for the stamp duty.
    const auto lines = DetailsOf<InvoiceLineRecord>(invoice);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Kind, LineKind::Description);
    EXPECT_EQ(lines[0].Description, "B.C.2005/1 del 15/03/2005");
    const struct {
        std::string item;
        double amount;
    } priced[] = {{"NOLOCONC", 100}, {"ADDGEST", 5}, {"PIANO", 10}};
    for (std::size_t line = 1; line < lines.size(); ++line) {
        EXPECT_EQ(lines[line].Item, priced[line - 1].item) << line;
        EXPECT_EQ(lines[line].Amount, priced[line - 1].amount) << line;
        EXPECT_EQ(lines[line].VatCode, "22") << line;
    }
    // The parcels and the weight of the whole shipment stand on the freight line: 1 + 1 + 2 pieces
    // and 120 + 20 + 2 × 31.25 kg.
    EXPECT_EQ(lines[1].Parcels, 4) << "the freight line carries what was shipped";
    EXPECT_EQ(lines[1].Weight, 202.5);
    EXPECT_EQ(lines[1].Reference, "15/03/2005 1");
    EXPECT_EQ(lines[1].CustomerReference, "ORD 4471");

    // 115 at 22 % is 25,30 of VAT; the stamp duty of 2 is outside the VAT: 142,30 in all.
    EXPECT_EQ(invoice.Totals.Taxable, 115);
    EXPECT_EQ(invoice.Totals.Tax, 25.30);
    EXPECT_EQ(invoice.Totals.StampDuty, 2);
    EXPECT_EQ(invoice.Totals.StampDutyVatCode, "E15");
    EXPECT_EQ(invoice.Totals.Total, 142.30);
    EXPECT_NE(invoice.EntryId, 0) << "posted";

    const auto movement = Find<StockMovementRecord>(waybill.IdMovMag.Get());
    // The movement is read through the id on the waybill, so this also shows that the link was
    // stored and is not 0.
    ASSERT_TRUE(movement);
    EXPECT_EQ(movement->Reason, "CON");
    EXPECT_EQ(movement->Customer, "C003");
    EXPECT_EQ(movement->Storage, "SEDE");
    EXPECT_EQ(movement->Date.Get(), MakeDate(Year, 3, 15));
    EXPECT_EQ(movement->DocumentNumber, "000001");
    EXPECT_EQ(movement->Reference, "2005/1");
    EXPECT_EQ(movement->Description, "Bolletta di Consegna");
    // The second parcel has no item, so it takes no line and no number.
    const auto moved = DetailsOf<StockMovementLineRecord>(*movement);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].Line, 1);
    EXPECT_EQ(moved[0].Item, "PALLET");
    EXPECT_EQ(moved[0].ParcelLabel, "SC-1");
    EXPECT_EQ(moved[0].Weight, 120);
    EXPECT_EQ(moved[1].Line, 2);
    EXPECT_EQ(moved[1].Item, "MERCE");
    EXPECT_EQ(moved[1].Quantity, 2);
    EXPECT_EQ(moved[1].Weight, 31.25) << "the weight of one piece";
    EXPECT_EQ(moved[1].UnitOfMeasure, "NR");
    EXPECT_EQ(moved[1].Reference, "ORD 4471");

    // Issued and moved, the waybill offers neither again.
    clerk.Edit().Save();
    for (const int done : {box::Emetti, box::Movimenta, box::Contabilizza}) {
        EXPECT_FALSE(clerk.Flag(done)) << done;
        EXPECT_TRUE(clerk.IsLocked(done)) << done;
    }
    clerk.Ok();
    EXPECT_EQ(All<InvoiceRecord>().size(), 1u);
    EXPECT_EQ(All<StockMovementRecord>().size(), 1u);
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, false)->IdFattura, invoice.Id);
}

TEST_F(Emission, AnInvoiceLeftUnpostedIsStillIssued) {
    // Issuing and posting are separate: the invoice is made and marked as issued, but gets no
    // ledger entry, so its EntryId stays 0.
    TypeFiscalDelivery().Save().Set(box::Contabilizza, false).Set(box::Stampa, false).Ok();
    const auto invoices = All<InvoiceRecord>();
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_TRUE(invoices[0].Issued);
    EXPECT_FALSE(invoices[0].Posted);
    EXPECT_EQ(invoices[0].EntryId, 0);
}

// The line L01 belongs to the job order COM1 and the cost centre CC1, which the settings take from the
// line. 100 + 5 + 4 + 6 + 7,50 + 10 = 132,50 at 22 % is 29,15 of VAT; with the stamp duty, 163,65.
TEST_F(Emission, ADeliverysOwnInvoiceBillsEachAmountUnderItsItemWithTheJobOrderAndCostCentreOfItsLine) {
    // Changed before the delivery is typed, so that the whole document is made under these
    // settings.
    ASSERT_TRUE(Change(WithKey<TOrbParametri>(0), [](TOrbParametri& settings) {
        settings.Com_Linea = 5;
        settings.CdC_Linea = 5;
    }));
    TypeFiscalDelivery().Set(id::CodiceLinea, "L01");
    // Three more amounts beside those of TypeFiscalDelivery, so that a line appears for each:
    // commission, pickup and storage.
    clerk.Set(id::ImpProvv, 4.0).Set(id::AddebitoRitiro, 6.0).Set(id::AddebitoGiacenza, 7.5);
    clerk.Save().Set(box::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const auto invoices = All<InvoiceRecord>();
    ASSERT_EQ(invoices.size(), 1u);
    // Only the priced lines are gathered, as the description line has neither item nor amount to
    // compare.
    std::vector<std::tuple<std::string, double, std::string, std::string>> priced;
    for (const InvoiceLineRecord& line : DetailsOf<InvoiceLineRecord>(invoices[0])) {
        if (line.Kind != LineKind::Description)
            priced.emplace_back(line.Item, line.Amount, line.JobOrder, line.CostCentre);
    }
    // The order is part of the check: the freight and the waybill's own amounts come first and the
    // rows of the charges grid after them.
    EXPECT_THAT(
        priced,
        ElementsAre(std::tuple("NOLOCONC", 100, "COM1", "CC1"), std::tuple("ADDGEST", 5, "COM1", "CC1"),
                    std::tuple("PROVV", 4, "COM1", "CC1"), std::tuple("RITIRO", 6, "COM1", "CC1"),
                    std::tuple("GIACENZA", 7.5, "COM1", "CC1"), std::tuple("PIANO", 10, "COM1", "CC1")));
    EXPECT_EQ(invoices[0].Totals.Taxable, 132.50);
    EXPECT_EQ(invoices[0].Totals.Tax, 29.15);
    EXPECT_EQ(invoices[0].Totals.Total, 163.65);
}

TEST_F(Emission, APickupMovesOnlyItsStockAndHasNoFiscalNumber) {
    clerk.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    clerk.AddRow(id::ParcelsGrid).Set(id::Segnacollo, 0, "R-1").Set(id::Articolo, 0, "MERCE").No();
    clerk.Save();
    // A pickup can be neither issued nor posted, so both are locked, while the stock movement is
    // offered as for a delivery.
    EXPECT_TRUE(clerk.IsLocked(box::Emetti));
    EXPECT_TRUE(clerk.IsLocked(box::Contabilizza));
    EXPECT_TRUE(clerk.Flag(box::Movimenta));
    clerk.Set(box::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    // True in the key asks for the pickup; a delivery could have the same year and number.
    const TOrbBollette pickup = Find<TOrbBollette>(Year, 1, true).value();
    EXPECT_FALSE(pickup.Emessa);
    EXPECT_EQ(pickup.Numero, "");
    EXPECT_EQ(pickup.IdFattura, 0);
    EXPECT_THAT(All<InvoiceRecord>(), IsEmpty());
    const auto movement = Find<StockMovementRecord>(pickup.IdMovMag.Get());
    ASSERT_TRUE(movement);
    // The reason tells the directions apart: RIT here, CON for the delivery above. Without a
    // fiscal number the movement's document number stays empty.
    EXPECT_EQ(movement->Reason, "RIT");
    EXPECT_EQ(movement->DocumentNumber, "");
    EXPECT_EQ(movement->Description, "Bolletta di Ritiro");
    EXPECT_EQ(DetailsOf<StockMovementLineRecord>(*movement).size(), 1u);
}

TEST_F(Emission, ParcelsWithoutItemsMoveNothingAndTheSaveGoesOn) {
    clerk.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    // The parcel has a label but no item, so there is nothing that stock could be kept for.
    clerk.AddRow(id::ParcelsGrid).Set(id::Segnacollo, 0, "R-1");
    clerk.Save();
    // The box still offers the movement: that no parcel has an item comes to light only after Ok.
    // The save then goes through, with no link stored and no message.
    EXPECT_TRUE(clerk.Flag(box::Movimenta));
    clerk.Set(box::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(Find<TOrbBollette>(Year, 1, true)->IdMovMag, 0);
    EXPECT_THAT(All<StockMovementRecord>(), IsEmpty());
    // The document takes its own request back, so it does not claim a movement that was not made.
    EXPECT_FALSE(Document().Operations.moveStock);
}

TEST_F(Emission, AReceiptBookDeliveryIsIssuedWithoutInvoiceAndOneNotIssuedKeepsNoNumber) {
    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    // As the freight term gives it.
    Document().Waybill().Bollettario = "B1";
    clerk.Save();
    EXPECT_TRUE(clerk.Flag(box::Emetti));
    EXPECT_FALSE(clerk.Flag(box::Contabilizza));
    // A waybill numbered from a receipt book has no invoice in itself, so there is nothing to
    // post, although it can be issued.
    EXPECT_TRUE(clerk.IsLocked(box::Contabilizza));
    clerk.Set(box::Stampa, false).Ok();
    const TOrbBollette issued = Find<TOrbBollette>(Year, 1, false).value();
    EXPECT_TRUE(issued.Emessa);
    EXPECT_EQ(issued.Numero, "000001");
    EXPECT_EQ(issued.IdFattura, 0);
    EXPECT_THAT(All<InvoiceRecord>(), IsEmpty());

    // The number proposed, or typed, goes when the clerk does not issue.
    clerk.New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001").Set(id::Numero, "000077");
    Document().Waybill().Bollettario = "B1";
    // Unticking the issue takes the stock movement with it and locks it, as goods are not moved
    // for a delivery that is not issued.
    clerk.Save().Set(box::Emetti, false);
    EXPECT_FALSE(clerk.Flag(box::Movimenta));
    EXPECT_TRUE(clerk.IsLocked(box::Movimenta));
    // Ticked again, the stock movement is offered again, unticked; a receipt book's waybill still has
    // no sales document to post.
    clerk.Set(box::Emetti, true);
    EXPECT_FALSE(clerk.IsLocked(box::Movimenta));
    EXPECT_FALSE(clerk.Flag(box::Movimenta));
    EXPECT_TRUE(clerk.IsLocked(box::Contabilizza));
    // Unticked once more, because this is the state in which the waybill has to be saved.
    clerk.Set(box::Emetti, false);
    clerk.Set(box::Stampa, false).Ok();
    // The waybill still has its own number 2; only the fiscal number is empty.
    const TOrbBollette notIssued = Find<TOrbBollette>(Year, 2, false).value();
    EXPECT_FALSE(notIssued.Emessa);
    EXPECT_EQ(notIssued.Numero, "");
    // The book's last number is still the one of the first delivery: neither a 2 nor the typed 77
    // was taken from it.
    EXPECT_EQ(Find<ReceiptBookNumberRecord>("B1", Year)->LastNumber, 1);
}

TEST_F(Emission, ASaveRefusedAtAnyStepChangesNothingAndTheNextIssuesOnce) {
    // Both documents are made to fail at each of their three steps. Create and Start give the
    // clerk the same message, and Save another.
    const struct {
        AdmObjectId object;
        AdmStep step;
        std::string says;
    } cases[] = {
        {AdmObjectId::SalesDocument, AdmStep::Create,
         "non è stato possibile iniziare il documento di vendita"},
        {AdmObjectId::SalesDocument, AdmStep::Start,
         "non è stato possibile iniziare il documento di vendita"},
        {AdmObjectId::SalesDocument, AdmStep::Save, "Documento di vendita: operazione non riuscita."},
        {AdmObjectId::StockMovement, AdmStep::Create,
         "non è stato possibile iniziare il movimento di magazzino"},
        {AdmObjectId::StockMovement, AdmStep::Start,
         "non è stato possibile iniziare il movimento di magazzino"},
        {AdmObjectId::StockMovement, AdmStep::Save, "Movimento di magazzino: operazione non riuscita."},
    };
    // The number of waybills stored so far. Each round refuses one save and then lets the same
    // waybill through, so it grows by one per round.
    long number = 0;
    for (const auto& [object, step, says] : cases) {
        const std::string story =
            HostFormatText("object %s step %s", static_cast<int>(object), static_cast<int>(step));
        TypeFiscalDelivery();
        // Taken once the waybill is typed, so that only the save itself can make a difference.
        const Ledger before = LedgerNow();
        {
            // The fault lasts as long as this object, which is why it has a block of its own: the
            // second save below must run without it.
            const AdmFault fault(object, step);
            clerk.Save().Set(box::Stampa, false).Ok();
        }
        const auto boxes = clerk.Boxes();
        EXPECT_THAT(boxes, testing::Contains(HasSubstr(says))) << story;
        // The form stays on the new waybill with what was typed, so the clerk can save again
        // without typing it anew.
        EXPECT_EQ(clerk.FormMode(), Mode::New) << story;
        // Whichever document failed, neither may be left behind: a refused stock movement must not
        // leave an invoice or a used number.
        EXPECT_EQ(LedgerNow(), before) << story;
        // The copy in memory has to be put back too. An id left over from the refused save would
        // lock the offers on the next one.
        const TOrbBollette& onScreen = Document().Waybill();
        EXPECT_FALSE(onScreen.Emessa) << story;
        EXPECT_EQ(onScreen.IdFattura, 0) << story;
        EXPECT_EQ(onScreen.IdMovMag, 0) << story;
        EXPECT_EQ(onScreen.IdBolletta, number + 1) << story << ": the number proposed";
        EXPECT_FALSE(Find<TOrbBollette>(Year, number + 1, false)) << story;

        clerk.Save().Set(box::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty()) << story;
        ++number;
        const TOrbBollette saved = Find<TOrbBollette>(Year, number, false).value();
        // The invoice is followed from the waybill, which shows that the second save stored a link
        // to a document that exists.
        const auto invoice = SalesDocumentReader::LoadById(saved.IdFattura.Get());
        ASSERT_TRUE(invoice) << story;
        EXPECT_EQ(invoice->Number, saved.Numero) << story;
        // The number proposed before the refusal is the one used in the end, so the register has
        // no gap.
        EXPECT_EQ(saved.Numero, before.fiscalCounter) << story << ": no number was lost";
        EXPECT_EQ(LedgerNow().invoices, before.invoices + 1) << story;
        EXPECT_EQ(LedgerNow().movements, before.movements + 1) << story;
        EXPECT_EQ(LedgerNow().waybillCounter, before.waybillCounter + 1) << story;
    }
}

TEST_F(Emission, ADeliveryMadeFromAPickupAndAStoredWaybillPointsThemToIt) {
    // Both sources are written straight to the table. Neither moves the counter, so the delivery
    // made from them gets number 1.
    auto pickup = WithKey<TOrbBollette>(Year, 4, true);
    pickup.Data = MakeDate(Year, 3, 14);
    Insert(pickup);
    auto stored = WithKey<TOrbBollette>(Year, 9, false);
    stored.Data = MakeDate(Year, 3, 10);
    stored.Giacente = true;
    Insert(stored);

    clerk.Open("RunFormBolletteConsegna").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    // These four fields say what the new delivery is made from; the save uses them to write its
    // key back into both sources.
    Document().SourcePickupAnno = Year;
    Document().SourcePickupIdBolletta = 4;
    Document().SourceStoredAnno = Year;
    Document().SourceStoredIdBolletta = 9;
    clerk.Save().Set(box::Stampa, false).Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());

    const TOrbBollette fromPickup = Find<TOrbBollette>(Year, 4, true).value();
    EXPECT_EQ(fromPickup.AnnoBollCons, Year);
    EXPECT_EQ(fromPickup.IdBollCons, 1);
    const TOrbBollette fromStorage = Find<TOrbBollette>(Year, 9, false).value();
    // The goods have left storage with the new delivery, so the stored waybill no longer counts as
    // held.
    EXPECT_FALSE(fromStorage.Giacente);
    EXPECT_EQ(fromStorage.AnnoBollCons, Year);
    EXPECT_EQ(fromStorage.IdBollCons, 1);

    // The next delivery comes from nowhere.
    clerk.New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001").Save().Set(box::Stampa, false).Ok();
    EXPECT_EQ(Find<TOrbBollette>(Year, 4, true)->IdBollCons, 1);
    EXPECT_EQ(Find<TOrbBollette>(Year, 9, false)->IdBollCons, 1);
}

TEST_F(Emission, TheWaybillIsPrintedOnceStoredWithOrWithoutPreview) {
    TypeFiscalDelivery().Save();
    EXPECT_TRUE(clerk.Flag(box::Stampa));
    EXPECT_FALSE(clerk.Flag(box::Anteprima));
    // Unticking the print takes the preview with it.
    clerk.Set(box::Anteprima, true).Set(box::Stampa, false);
    EXPECT_TRUE(clerk.IsLocked(box::Anteprima));
    EXPECT_TRUE(clerk.IsLocked(box::Fincati));
    // The print is ticked again but the preview does not come back, so what is printed below is no
    // preview.
    clerk.Set(box::Stampa, true).Ok();
    auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].layout, "report\\BollettaConsegna.wrm");
    EXPECT_FALSE(printed[0].preview);
    EXPECT_THAT(printed[0].html, HasSubstr("Bolletta di consegna 2005/1"));
    EXPECT_THAT(printed[0].html, HasSubstr("000001"));
    EXPECT_TRUE(Find<TOrbBollette>(Year, 1, false)->Stampata);

#ifdef HTML_TO_PDF
    // Built only where a converter is given. The page is turned into a PDF and then an image, and
    // the barcode is read from that, so the print is checked as a scanner would meet it.
    ScratchFolder folder;
    const std::string html = folder.Write("waybill.html", printed[0].html);
    const std::string pdf = folder.Path("waybill.pdf");
    OutputOf(HostFormatText("'%s' '%s' '%s'", HTML_TO_PDF, html, pdf));
    // With -singlefile the image gets no page number in its name, so it is the PDF's path followed
    // by .png, which is what the next command reads.
    OutputOf(HostFormatText("pdftoppm -r 150 -png -singlefile '%s' '%s'", pdf, pdf));
    EXPECT_EQ(OutputOf(HostFormatText("zbarimg -q '%s.png'", pdf)), "CODE-128:020051\n");
#endif

    // Printed once, the waybill is no longer offered for print; asked for, it comes as a preview.
    clerk.Edit().Save();
    // Stampata was set by the first print, so the offer is open but not ticked.
    EXPECT_FALSE(clerk.Flag(box::Stampa));
    clerk.Set(box::Stampa, true).Set(box::Anteprima, true).Ok();
    printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].preview);
}

TEST_F(Emission, PrintingWantsALayoutWhichTheChooserGives) {
    clerk.Open("RunFormBolletteRitiro").New().Set(id::Porto, "FRANCO").Set(id::CodiceCliente, "C001");
    // The first Ok closes the chooser with an empty layout; the one on the next line confirms the
    // operations box and is refused.
    clerk.Save().Press(box::Fincati).Set(CLayoutChooserDlg::LayoutControl, "").Ok();
    clerk.Ok();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Per ottenere la stampa è necessario impostare un fincato"));
    // The box stays open after the message and nothing has been stored, so the clerk can choose a
    // layout and go on.
    EXPECT_EQ(clerk.Window(), "Registrazione documento");
    EXPECT_FALSE(Find<TOrbBollette>(Year, 1, true));

    // The chooser takes the layout by its title, while the print reports its path. The two calls
    // of Ok close the chooser and then the box.
    clerk.Press(box::Fincati).Set(CLayoutChooserDlg::LayoutControl, "Bolletta di ritiro").Ok().Ok();
    EXPECT_EQ(clerk.Window(), "Bollette di Ritiro");
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].layout, "report\\BollettaRitiro.wrm");
    EXPECT_THAT(printed[0].html, HasSubstr("Bolletta di ritiro 2005/1"));
}

// A delivery whose invoice was cancelled is to be issued again, but its goods have moved already: ticking
// "&Emetti" again does not offer to move them twice.
TEST_F(Emission, AWaybillWhoseStockHasMovedIsNotOfferedToMoveItAgain) {
    auto delivery = WithKey<TOrbBollette>(Year, 5, false);
    delivery.Data = MakeDate(Year, 3, 14);
    delivery.Porto = "ASSEGN";
    delivery.CodiceCliente = "C003";
    // A link to a movement is all that tells the box the goods have moved. The waybill has no
    // invoice and is not issued, so issuing is offered.
    delivery.IdMovMag = 9;
    Insert(delivery);
    clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, 5}}).Edit().Save();
    ASSERT_EQ(clerk.Window(), "Registrazione documento");
    EXPECT_TRUE(clerk.Flag(box::Emetti));
    // Ticked, unticked and ticked again, since each change of the issue sets the movement's offer
    // anew. The round ends ticked, as the check on posting below needs it.
    for (const bool issue : {true, false, true}) {
        clerk.Set(box::Emetti, issue);
        EXPECT_FALSE(clerk.Flag(box::Movimenta)) << issue;
        EXPECT_TRUE(clerk.IsLocked(box::Movimenta)) << issue;
    }
    EXPECT_FALSE(clerk.IsLocked(box::Contabilizza)) << "a fiscal waybill can be posted";
    clerk.Cancel();
}

TEST_F(Emission, ACancelledDialogSavesNothing) {
    TypeFiscalDelivery().Save().Cancel();
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_FALSE(Find<TOrbBollette>(Year, 1, false));
    EXPECT_THAT(All<InvoiceRecord>(), IsEmpty());
    // The number proposed on the form was not taken: the counter is as it was before any waybill.
    EXPECT_EQ(LedgerNow().waybillCounter, 0);
}

TEST_F(Emission, ALayoutChooserCancelledLeavesTheLayoutAsItWas) {
    TypeFiscalDelivery().Save().Press(box::Fincati);
    // The layout is emptied in the chooser and then cancelled. Had the change gone through, Ok
    // would be refused with the message about the missing layout.
    clerk.Set(CLayoutChooserDlg::LayoutControl, "").Cancel();
    EXPECT_EQ(clerk.Window(), "Registrazione documento");
    clerk.Ok();
    EXPECT_THAT(clerk.Boxes(), IsEmpty()) << "the layout was not emptied";
    const auto printed = clerk.Printed();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].layout, "report\\BollettaConsegna.wrm");
}

}  // namespace
}  // namespace velonte
