#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/charge_rules.h"
#include "addon/waybills/contracts.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_grids.h"

namespace velonte {

void COrbBolletteSpeseTD::AddChargeHandlers() {
    using namespace ids::waybill;
    OnChanged(CodiceSpesa, &COrbBolletteSpeseTD::OnCodiceSpesaChanged);
    OnChanged(SpesaPercentuale, &COrbBolletteSpeseTD::OnPercentualeChanged);
    OnChanged(SpesaImporto, &COrbBolletteSpeseTD::OnImportoChanged);
    // A row added or deleted: a deleted charge must leave the totals with it.
    OnChanged(ChargesGrid, [this] { Document<COrbBolletteDoc>().ComputeTotals(false); });
}

TOrbBolletteSpese& COrbBolletteDoc::AddCharge(const std::string& code, double percentage, double amount) {
    TOrbBolletteSpese& charge = ChargesBinding.AddRow();
    charge.CodiceSpesa = code;
    SpesaLink.LookUpValue(charge.CodiceSpesa);
    charge.CodiceSpesaDescrizione = SpesaLink.Record.Descrizione;
    charge.Percentuale = percentage;
    charge.Importo = amount;
    return charge;
}

void COrbBolletteDoc::AddContractCharge(const TOrbContrattiSpese& offered) {
    AddCharge(offered.CodiceSpesa.Get(), offered.Percentuale, offered.Importo).DaContratto = true;
}

// The customer's contract may price the charge otherwise than the charge table does. The contract is
// asked only once the waybill has a customer and a zone, as pricing does.
void COrbBolletteSpeseTD::OnCodiceSpesaChanged() {
    auto& document = Document<COrbBolletteDoc>();
    TOrbBolletteSpese* charge = document.ChargesBinding.CurrentRow();
    if (!charge) return;
    // Chosen by the clerk, it is his, whatever figures it brings.
    charge->DaContratto = false;
    // A code that the table does not know brings nothing.
    const TOrbSpese master = document.SpesaLink.Found() ? document.SpesaLink.Record : TOrbSpese();
    charge->CodiceSpesaDescrizione = master.Descrizione;
    if (document.IsPickup) return;
    charge->Percentuale = master.Percentuale;
    charge->Importo = master.Importo;

    const TOrbBollette& waybill = document.Waybill();
    if (!waybill.CodiceCliente.IsBlank() && !waybill.Zona.IsBlank()) {
        if (const auto agreed =
                FindContractCharge(ContractOf(waybill, ReadSettings()), charge->CodiceSpesa)) {
            charge->Percentuale = agreed->Percentuale;
            charge->Importo = agreed->Importo;
        }
    }
    document.ComputeTotals(false);
}

// A percentage makes the amount follow the freight, which the totals work out; a zero leaves the amount
// as it was.
void COrbBolletteSpeseTD::OnPercentualeChanged() {
    auto& document = Document<COrbBolletteDoc>();
    TOrbBolletteSpese* charge = document.ChargesBinding.CurrentRow();
    if (document.IsPickup || !charge) return;
    charge->DaContratto = false;
    const ChargeFigures kept =
        ChargeAmountOrPercentage({charge->Importo, charge->Percentuale}, ChargeFigure::Percentage);
    if (IsZero(kept.percentage)) return;
    charge->Importo = kept.amount;
    document.ComputeTotals(false);
}

// An amount typed is the charge, a zero too: that is how a percentage charge is waived, so the
// percentage goes whatever the amount.
void COrbBolletteSpeseTD::OnImportoChanged() {
    auto& document = Document<COrbBolletteDoc>();
    TOrbBolletteSpese* charge = document.ChargesBinding.CurrentRow();
    if (document.IsPickup || !charge) return;
    charge->DaContratto = false;
    charge->Percentuale.Clear();
    document.ComputeTotals(false);
}

}  // namespace velonte
