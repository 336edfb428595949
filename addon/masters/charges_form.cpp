/*
 * Edits a charge, which keeps either an amount or a percentage. A change to one of the two fields
 * is handled at once, and KeepOneFigure settles both in the record that the view's controls are
 * linked to.
 */
#include "addon/masters/charges_form.h"

#include "addon/resources/charges_dialog.h"

namespace velonte {

void COrbSpeseDoc::SetUpDocument() {
    SetTitle("Spese");
    ReportName = "report\\Spese.wrm";
    AttachMasterDBT(MasterBinding);
    AddHotLink(ArticoloLink, MasterBinding.Record.CodiceArticolo);
    OnChanged(ids::charge::Importo, &COrbSpeseDoc::OnImportoChanged);
    OnChanged(ids::charge::Percentuale, &COrbSpeseDoc::OnPercentualeChanged);
}

void COrbSpeseDoc::KeepOneFigure(ChargeFigure typed) {
    TOrbSpese& charge = MasterBinding.Record;
    // The rule is left to ChargeAmountOrPercentage, told which figure was typed. Both results are
    // written back, since either may have changed.
    const ChargeFigures kept = ChargeAmountOrPercentage({charge.Importo, charge.Percentuale}, typed);
    charge.Importo = kept.amount;
    charge.Percentuale = kept.percentage;
}

COrbSpeseView::COrbSpeseView() : CMasterFormView(ChargesDialog()) {}

void COrbSpeseView::BuildControlLinks() {
    using namespace ids::charge;
    auto& document = Document<COrbSpeseDoc>();
    TOrbSpese& charge = document.MasterBinding.Record;
    AddControlLink(Codice, charge.Codice);
    AddControlLink(Descrizione, charge.Descrizione);
    AddControlLink(Importo, charge.Importo);
    AddControlLink(Percentuale, charge.Percentuale);
    AddControlLink(CodiceArticolo, charge.CodiceArticolo);
    // This description is read from the item that ArticoloLink holds and is not a column of the
    // charge.
    AddControlLink(ArticoloDescrizione, document.ArticoloLink.Record.Description);
}

}  // namespace velonte
