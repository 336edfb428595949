/*
 * Builds the five pages that go with the waybill form: amounts, charges, parcels, international
 * data and status. Each function returns a dialog with its own tab id and keeps no state, so the
 * order of calls does not matter. The control ids come from the same namespace as the main form's,
 * so a name used there and here means the same id.
 */
#include "addon/resources/waybill_dialog.h"

namespace velonte {

// An Edit without a label continues the field before it: PercIAC is followed by the IAC amount,
// and PercProvv by ImpProvv. Such pairs must stay in one row, or the second field loses the label
// that explains it.
DialogResource WaybillAmountsDialog() {
    using namespace dialog;
    using namespace ids::waybill;
    // clang-format off
    return Dialog(AmountsTab, "Importi",
        Beside(
            Stack(
                Row(Check("Inoltro in Provincia", Inoltro), Check("Importi Concordati", ImportiConcordati)),
                Row(Edit("Nolo", Nolo), Edit("Add. Gestione", AddGest)),
                Row(Edit("Dir.Fisso", DirFisso), Edit("I.A.C.", PercIAC), Edit(IAC)),
                Row(Edit("Ritiro", AddebitoRitiro), Edit("Giacenza", AddebitoGiacenza)),
                Row(Edit("Sp. Anticipate", Anticipata), Edit("Cod.IVA Sp.Ant.", CodiceIVAAnticipata)),
                Row(Edit("Bollo", Bollo), Edit("Cod.IVA Bollo", CodiceIVABollo))),
            Stack(
                Row(Edit("Tot. Imponibile", TotaleImponibile)),
                Row(Edit("Codice IVA", CodiceIVA)),
                Row(Edit("Totale IVA", TotaleImposta)),
                Row(Edit("Totale Doc.", TotaleDocumento)),
                Row(Edit("Divisa", Divisa))),
            Group("Terzi",
                Row(Edit("1° Mitt.", PrMittCodice), Edit(PrMittRagSoc).Width(24)),
                Row(Edit("C/Ass.", Contrassegno), Edit("C/Terzi", ImportoCTerzi)),
                Row(Edit("Provv.", PercProvv), Edit(ImpProvv)),
                Row(Edit("Totale da Pag.", TotaleDaPagare)),
                Row(Edit("Corrisp.", CodiceCorrispondente), Static(CorrispondenteRagSoc).Width(24)),
                Row(Edit("Nolo Corrisp.", NoloCorrispondente)))));
    // clang-format on
}

// The page is a single grid, and its columns are not set in the layout.
DialogResource WaybillChargesDialog() {
    using namespace dialog;
    using namespace ids::waybill;
    return Dialog(ChargesTab, "Spese", Grid(ChargesGrid));
}

DialogResource WaybillParcelsDialog() {
    using namespace dialog;
    using namespace ids::waybill;
    return Dialog(ParcelsTab, "Colli", Grid(ParcelsGrid));
}

// Two fields are labelled "Divisa" but have different ids: DivisaInoltro goes with the forwarding
// amount beside it and DivisaValore with the value of the goods. Both are also distinct from the
// Divisa on the amounts page. Likewise the "Inoltro" here is InoltroEstero, not the check box
// Inoltro.
DialogResource WaybillInternationalDialog() {
    using namespace dialog;
    using namespace ids::waybill;
    // clang-format off
    return Dialog(InternationalTab, "Internazionale",
        Row(Edit("Vettore", Vettore), Static(VettoreDescrizione).Width(30), Edit("Tipo ", TipoConsegna)),
        Row(Edit("Divisa", DivisaInoltro), Edit("Inoltro", InoltroEstero), Edit("Transito", Transito)),
        Row(Edit("Tipo Imballo", TipoImballo), Edit("Allegati", Allegati)),
        Row(Edit("Divisa", DivisaValore), Edit("Valore Merce", ValoreMerce),
            Edit("Voce Doganale", Nomenclatura)));
    // clang-format on
}

// References to dispatch lists and delivery notes take two fields each, a year and then a number
// without a label, because both together name the document. The warehouse movement and the invoice
// have a single id, followed by a static text that describes it.
DialogResource WaybillStatusDialog() {
    using namespace dialog;
    using namespace ids::waybill;
    // clang-format off
    return Dialog(StatusTab, "Manutenzione",
        Beside(
            Group("Stato",
                Row(Check("Emessa", Emessa), Check("Stampata", Stampata)),
                Row(Check("Incassata", Incassata), Check("Giacente", Giacente)),
                Row(Edit("ID Giacenza", IdGiacenza))),
            Group("Riferimenti",
                Row(Edit("Distinta", AnnoDistinta), Edit(IdDistinta)),
                Row(Edit("ID Magaz.", IdMovMag), Static(DescriMagazzino).Width(20)),
                Row(Edit("Boll. Cons.", AnnoBollCons), Edit(IdBollCons)),
                Row(Edit("ID Fattura", IdFattura), Static(DescriFattura).Width(20))),
            Stack(
                Row(Memo("Motivo Giacenza", MotivoGiacenza).Width(30)),
                Row(Memo("Giacente Presso", GiacentePresso).Width(30)),
                Row(Edit("Consegna Effetiva", ConsEffettiva)))));
    // clang-format on
}

}  // namespace velonte
