#include "host/erp/forms/record_form.h"
#include "host/erp/invoice_records.h"
#include "tests/addon/waybills/delivery_office.h"
#include "tests/addon/waybills/save_dialog.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace id = ids::waybill;
namespace box = ids::confirm_operations;

// The delivery has two parcels, and C001's contract puts a fixed fee and fuel on it: 12 of freight, 1,50
// of fee, 0,48 of fuel at 4 % and 0,36 of IAC at 3 % of the freight make 14,34, and 22 % of VAT 3,15, for
// 17,49.
class InvoicedWaybill : public DeliveryOffice {
protected:
    // Carriage paid and billed by the month's invoicing, or carriage forward and an invoice in itself.
    int Invoice(std::string_view porto) {
        TypeDelivery(porto).Set(id::NumeroColli, 2);
        AnswerNoToEveryQuestion();
        const int waybill = static_cast<int>(clerk.Number(id::IdBolletta));
        clerk.Save().Set(box::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        if (porto == "FRANCO") RunInvoicing();
        const TOrbBollette stored = Find<TOrbBollette>(Year, waybill, false).value();
        EXPECT_NE(stored.IdFattura, 0);
        EXPECT_EQ(stored.TotaleImponibile, 14.34);
        return waybill;
    }

    Clerk& EditWaybill(int waybill) {
        return clerk.Open("RunFormBolletteConsegna").Find({{id::IdBolletta, waybill}}).Edit();
    }

    static TOrbBollette Stored(int waybill) { return Find<TOrbBollette>(Year, waybill, false).value(); }
    static InvoiceRecord InvoiceOf(int waybill) {
        return Find<InvoiceRecord>(Stored(waybill).IdFattura.Get()).value();
    }
};

TEST_F(InvoicedWaybill, WhatItsInvoiceBillsIsReadOnlyWhileItsNotesAndAddressesStayTheClerks) {
    for (const std::string porto : {"FRANCO", "ASSEGN"}) {
        SCOPED_TRACE(porto);
        const int waybill = Invoice(porto);
        const InvoiceRecord invoice = InvoiceOf(waybill);
        EXPECT_EQ(invoice.Totals.Taxable, 14.34);
        EXPECT_EQ(invoice.Totals.Total, 17.49);

        EditWaybill(waybill);
        // The sender's town gives the zone when the recipient pays, the recipient's when the sender does.
        const int otherEnd = porto == "FRANCO" ? id::DestCitta : id::MittCitta;
        for (const int billed :
             std::initializer_list<int>{id::Porto, id::CodiceCliente, id::TipoContratto, id::Zona, id::Data,
                                        id::Numero, id::NumeroColli, id::Peso, id::PesoTassato, id::Nolo,
                                        id::AddGest, id::Contrassegno, id::CodiceIVA, id::Divisa, otherEnd})
            EXPECT_TRUE(clerk.IsLocked(billed)) << billed;
        EXPECT_THROW(clerk.Set(id::Zona, "TO"), Refused);
        EXPECT_THROW(clerk.Set(id::CodiceCliente, "C002"), Refused);
        EXPECT_TRUE(clerk.IsLocked(id::SpesaImporto));
        EXPECT_TRUE(clerk.IsLocked(id::ColloPeso));
        EXPECT_THROW(clerk.AddRow(id::ChargesGrid), Refused);
        EXPECT_THROW(clerk.DeleteRow(id::ParcelsGrid, 1), Refused);

        clerk.Set(id::Nota, "Citofonare Brambilla").Set(id::Destinazione, "Retro del negozio");
        clerk.Set(id::DestIndirizzo, "Via Padova 14").Set(id::VsRif, "ORD 12");
        clerk.Save().Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        EXPECT_EQ(clerk.FormMode(), Mode::Browse);
        const TOrbBollette corrected = Stored(waybill);
        EXPECT_EQ(corrected.Nota, "Citofonare Brambilla");
        EXPECT_EQ(corrected.DestIndirizzo, "Via Padova 14");
        EXPECT_EQ(corrected.Nolo, 12);
        EXPECT_EQ(InvoiceOf(waybill).Totals.Total, 17.49);
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Whatever brings the change, a handler of tomorrow or a field that nobody thought of, the save compares
// the waybill with the one stored under the invoice.
TEST_F(InvoicedWaybill, ASaveThatWouldChangeWhatTheInvoiceBillsIsRefusedWithTheInvoicesNumber) {
    const struct {
        const char* change;
        std::function<void(COrbBolletteDoc&)> make;
    } cases[] = {
        // Priced at 15 to Monza.
        {"the zone from Milano to Monza",
         [](COrbBolletteDoc& form) {
             form.Waybill().Zona = "MB";
             form.ApplyZone();
         }},
        {"the customer to C002", [](COrbBolletteDoc& form) { form.Waybill().CodiceCliente = "C002"; }},
        {"the weight halved",
         [](COrbBolletteDoc& form) {
             form.Waybill().Peso = 30;
             form.ComputeFreight(false);
         }},
        {"the fuel charge gone", [](COrbBolletteDoc& form) { form.ChargesBinding.RemoveAllRows(); }},
        {"a parcel heavier", [](COrbBolletteDoc& form) { form.ParcelsBinding.Rows()[0].Peso = 45; }},
    };
    for (const std::string porto : {"FRANCO", "ASSEGN"}) {
        const int waybill = Invoice(porto);
        const TOrbBollette before = Stored(waybill);
        const std::string refusal = "La bolletta 2005/" + std::to_string(waybill) +
                                    " è fatturata con la fattura " + InvoiceOf(waybill).Caption() +
                                    ": per cambiare quanto la fattura addebita, annullare prima la fattura.";
        for (const auto& c : cases) {
            SCOPED_TRACE(porto + ": " + c.change);
            EditWaybill(waybill);
            c.make(Document());
            clerk.Save();
            EXPECT_EQ(clerk.Window(), "Bollette di Consegna") << "refused before the save's dialog";
            EXPECT_THAT(clerk.Boxes(), ElementsAre(refusal));
            EXPECT_EQ(clerk.FormMode(), Mode::Edit);
            EXPECT_TRUE(Stored(waybill).Holds(before));
            clerk.Cancel();
        }
        EXPECT_EQ(InvoiceOf(waybill).Totals.Total, 17.49);
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Issued from receipt book B1 as 000001, the delivery is billed by the month's invoicing; carriage forward
// it would be billed by none, since only a delivery of a receipt book is.
TEST_F(InvoicedWaybill, AnIssuedDeliveryKeepsItsFreightTermAndItsNumber) {
    const int waybill = IssueDelivery();
    EditWaybill(waybill);
    for (const int numbering : {id::Porto, id::Bollettario, id::Numero})
        EXPECT_TRUE(clerk.IsLocked(numbering));
    EXPECT_THROW(clerk.Set(id::Porto, "ASSEGN"), Refused);
    EXPECT_FALSE(clerk.IsLocked(id::Peso)) << "not invoiced yet";
    clerk.Set(id::CodiceCliente, "C002");
    AnswerNoToEveryQuestion();
    EXPECT_TRUE(clerk.IsLocked(id::Bollettario)) << "the new customer leaves the numbering as issued";
    EXPECT_EQ(clerk.Text(id::Bollettario), "B1");
    clerk.Cancel().Edit();

    Document().Waybill().Porto = "ASSEGN";
    clerk.Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La bolletta 2005/1 è emessa con il numero 000001: il porto e la "
                                           "numerazione non possono più cambiare."));
    clerk.Cancel();
    const TOrbBollette stored = Stored(waybill);
    EXPECT_EQ(stored.Porto, "FRANCO");
    EXPECT_TRUE(stored.SegueFattura);

    RunInvoicing();
    EXPECT_NE(Stored(waybill).IdFattura, 0) << "billed as issued";
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// C001's trade goes under E15, outside the taxable base, up to the last day of the year. His delivery
// then has no VAT however it is billed: its own totals, the invoice that it is carriage forward, and the
// month's invoicing of it carriage paid all take E15 for every line, and 14,34 is the whole of it.
TEST_F(InvoicedWaybill, TheCustomersAlternativeVatCodeBillsHisDeliveryWhicheverWayItIsInvoiced) {
    const auto field = [](std::string_view column) { return FieldIdOf<CustomerSupplierRecord>(column); };
    clerk.Open(RunFormClienti).Find({{field("Code"), "C001"}}).Edit();
    clerk.Set(field("HasAlternativeVat"), true).Set(field("AlternativeVatCode"), "E15");
    clerk.Set(field("AlternativeVatUntil"), MakeDate(Year, 12, 31)).Save().Close();
    ASSERT_THAT(clerk.Boxes(), IsEmpty());

    for (const std::string porto : {"ASSEGN", "FRANCO"}) {
        SCOPED_TRACE(porto);
        const int waybill = Invoice(porto);
        const TOrbBollette stored = Stored(waybill);
        EXPECT_EQ(stored.CodiceIVA, "22") << "the customer's own code stays on the waybill";
        EXPECT_EQ(stored.TotaleImposta, 0);
        EXPECT_EQ(stored.TotaleDocumento, 14.34);
        const InvoiceRecord invoice = InvoiceOf(waybill);
        EXPECT_EQ(invoice.Totals.Tax, 0);
        EXPECT_EQ(invoice.Totals.Total, 14.34);
        std::vector<std::string> codes;
        for (const InvoiceLineRecord& line : DetailsOf<InvoiceLineRecord>(invoice))
            if (line.Kind != LineKind::Description) codes.push_back(line.VatCode.Get());
        EXPECT_THAT(codes, ElementsAre("E15", "E15", "E15", "E15"));
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
