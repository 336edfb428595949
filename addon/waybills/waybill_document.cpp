/*
 * Puts a waybill document together and answers its print layouts. Set-up hangs the charges,
 * parcels and international data under the header's binding, ties each code field to its lookup
 * and connects the handlers that run when the clerk changes something. When a layout is printed,
 * its function is first found by name and then answered from the waybill on screen.
 */
#include "addon/waybills/waybill_document.h"

#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/cash_to_collect.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// The ids of the layouts' functions that ask which waybill is printed, one for each kind.
constexpr int DeliveryKeyFunction = 0x16A04001;
constexpr int PickupKeyFunction = 0x16A04002;

}  // namespace

// The document and its master binding take the same kind and hold it as a constant, so the title,
// the handlers and the query cannot disagree on it.
COrbBolletteDoc::COrbBolletteDoc(bool isPickup) : IsPickup(isPickup), MasterBinding(isPickup) {}

void COrbBolletteDoc::SetUpDocument() {
    SetTitle(IsPickup ? "Bollette di Ritiro" : "Bollette di Consegna");
    // An office's own layouts of the document type come first; the module's stands in for them.
    if (ReportName.empty())
        ReportName = IsPickup ? "report\\BollettaRitiro.wrm" : "report\\BollettaConsegna.wrm";
    AttachMasterDBT(MasterBinding);
    MasterBinding.AttachSlave(ChargesBinding);
    MasterBinding.AttachSlave(ParcelsBinding);
    MasterBinding.AttachSlave(InternationalBinding);
    AddHotLinks();
    OnChanged(ids::waybill::Numero, &COrbBolletteDoc::OnNumeroChanged);
    ConnectHeaderFields();
    AddQuantityHandlers();
    ConnectLoadCommands();
}

// SpesaLink and ArticoloLink are not tied here, because they serve the current row of a grid and
// not one fixed field.
void COrbBolletteDoc::AddHotLinks() {
    TOrbBollette& waybill = Waybill();
    TOrbBolletteInternazionale& international = InternationalBinding.Record;
    AddHotLink(PortoLink, waybill.Porto);
    AddHotLink(BollettarioLink, waybill.Bollettario);
    AddHotLink(RegistroIVALink, waybill.RegistroIVA);
    AddHotLink(ClienteLink, waybill.CodiceCliente);
    AddHotLink(MittCodiceLink, waybill.MittCodice);
    AddHotLink(MittSedeLink, waybill.MittSede);
    AddHotLink(DestCodiceLink, waybill.DestCodice);
    AddHotLink(DestSedeLink, waybill.DestSede);
    AddHotLink(ZonaLink, waybill.Zona);
    AddHotLink(LineaLink, waybill.CodiceLinea);
    AddHotLink(AutomezzoLink, waybill.TargaAutomezzo);
    AddHotLink(PrMittLink, waybill.PrMittCodice);
    AddHotLink(CorrispondenteLink, waybill.CodiceCorrispondente);
    AddHotLink(CodiceIVALink, waybill.CodiceIVA);
    AddHotLink(CodiceIVAAnticipataLink, waybill.CodiceIVAAnticipata);
    AddHotLink(CodiceIVABolloLink, waybill.CodiceIVABollo);
    AddHotLink(VettoreLink, international.Vettore);
    AddHotLink(DivisaInoltroLink, international.DivisaInoltro);
    AddHotLink(DivisaValoreLink, international.DivisaValore);
    AddHotLink(DepositoLink, waybill.Deposito);
    AddHotLink(ImballoLink, waybill.Imballo);
    AddHotLink(DivisaLink, waybill.Divisa);
}

// A fiscal number typed on a new delivery is the clerk's: the save does not take another.
void COrbBolletteDoc::OnNumeroChanged() {
    // The flag is only raised here, whatever the number now holds; a change of record lowers it.
    if (!IsPickup && FormMode() == Mode::New) FiscalNumberTyped = true;
}

int COrbBolletteDoc::FindReportFunction(const ReportRequest& request) const {
    for (const int function : {DeliveryKeyFunction, PickupKeyFunction}) {
        if (EqualsIgnoringCase(request.name, HostLoadString(function))) return function;
    }
    // Zero means that the name is neither of this document's two functions.
    return 0;
}

bool COrbBolletteDoc::AnswerReportFunction(ReportRequest& request) {
    // A function of another kind is refused before anything in the request is written.
    if (request.id != DeliveryKeyFunction && request.id != PickupKeyFunction) return false;
    // For waybill 17 of 2005, the first argument becomes 2005 and the result 17.
    request.Argument(0) = Waybill().Anno;
    request.result = Waybill().IdBolletta;
    // Only the delivery function has a second argument filled, with the cash to collect; for a
    // pickup it is not touched.
    if (request.id == DeliveryKeyFunction) request.Argument(1) = AmountToCollect(Waybill());
    return true;
}

}  // namespace velonte
