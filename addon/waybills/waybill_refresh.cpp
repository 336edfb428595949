#include "addon/resources/waybill_dialog.h"
#include "addon/tables/freight_term.h"
#include "addon/waybills/contracts.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/erp/invoice_records.h"
#include "host/erp/movements.h"
#include "host/forms/view.h"

namespace velonte {

// Whatever record the form has come to, what is shown beside it follows the stored waybill. Entering
// edit changes nothing that the clerk typed: only the figures that pricing computes may move.
void COrbBolletteDoc::RefreshDerivedData() {
    TOrbBollette& waybill = Waybill();
    // A branch is looked for among its own party's.
    MittSedeLink.SetParty(waybill.MittCodice);
    LookUp(waybill.MittSede);
    DestSedeLink.SetParty(waybill.DestCodice);
    LookUp(waybill.DestSede);
    WaybillCurrency.SetCurrency(waybill.Divisa);
    ShowDescriptions();
    MarkTypedDepths();
    RecallChargedContract();

    if (FormMode() == Mode::New) ApplyNewWaybillDefaults();
    if (IsEditing()) {
        // The amounts tab in front, and the clerk starts from the freight term.
        GetMasterView().SetControlFocus(ids::waybill::Nolo);
        GetMasterView().SetControlFocus(ids::waybill::Porto);
    }
    if (FormMode() == Mode::Edit) {
        // An invoiced one is billed as it stands, and is not priced again.
        if (!waybill.Emessa && waybill.IdFattura == 0) ResumeUnissuedWaybill();
        SetModifiedFlag();
    }
    FiscalNumberTyped = false;
    // A load counts only for the record that it was made on.
    SourcePickupAnno = SourceStoredAnno = 0;
    SourcePickupIdBolletta = SourceStoredIdBolletta = 0;
}

void COrbBolletteDoc::ShowDescriptions() {
    DescribeZone();
    DescribeStockMovement();
    DescribeInvoice();
}

void COrbBolletteDoc::DescribeStockMovement() {
    Waybill().DescriMagazzino = CaptionOf<StockMovementRecord>(Waybill().IdMovMag);
}

// A delivery is billed by the invoice it is issued as, or later by an invoice of the periodic run. A credit
// note or a receipt is not its invoice.
void COrbBolletteDoc::DescribeInvoice() {
    Waybill().DescriFattura =
        InvoiceCaption(Waybill().IdFattura, {InvoiceKind::AccompanyingInvoice, InvoiceKind::SalesInvoice});
}

void COrbBolletteDoc::ApplyNewWaybillDefaults() {
    TOrbBollette& waybill = Waybill();
    ProposeWaybillId(waybill);
    waybill.PesoTassatoAuto = true;
    const TOrbParametri settings = ReadSettings();
    if (waybill.Deposito.IsBlank()) waybill.Deposito = settings.DepositoSede;
    if (waybill.CodiceIVAAnticipata.IsBlank()) waybill.CodiceIVAAnticipata = settings.CodiceIVAAnticipata;
    if (waybill.CodiceIVABollo.IsBlank()) waybill.CodiceIVABollo = settings.CodiceIVABollo;
    // One customer's waybills tend to come one after another. While the freight term is empty his
    // cascade waits for it.
    if (!settings.NoPropDati) {
        waybill.CodiceCliente = LastCliente;
        LookUp(waybill.CodiceCliente);
        OnClienteChanged();
    }
}

// A waybill that is not issued yet is taken up where it was left: its numbering follows its freight term
// again, its contract is checked, and it is priced as things stand now.
void COrbBolletteDoc::ResumeUnissuedWaybill() {
    TOrbBollette& waybill = Waybill();
    if (const auto freightTerm = Find<TOrbPorti>(waybill.Porto); !IsPickup && freightTerm)
        LockNumberingFields(*freightTerm);
    ProposeFiscalNumber(waybill);
    RecheckContract();
    // Pricing a waybill without a customer or a zone would clear its freight; that is for the clerk to do
    // by emptying one of them.
    if (!waybill.CodiceCliente.IsBlank() && !waybill.Zona.IsBlank()) ComputeFreight(false);
}

// The customer's own contract prices the waybill when there is one, the standard contract when there is
// not. A waybill that went onto the standard contract because its own lacks the zone stays there.
void COrbBolletteDoc::RecheckContract() {
    TOrbBollette& waybill = Waybill();
    const TOrbParametri settings = ReadSettings();
    const ContractKey own = OwnContract(waybill);
    const ContractKey standard = StandardContract(waybill, settings);
    if (FindContract(own)) {
        waybill.ContrattoStandard = waybill.ContrattoStandard && settings.ZoneInCStd &&
                                    !PricesZone(own, waybill.Zona) && PricesZone(standard, waybill.Zona);
    } else if (FindContract(standard)) {
        waybill.ContrattoStandard = true;
    }
}

}  // namespace velonte
