/*
 * Drives the dispatch list form from set-up to save, print and deletion. Set-up ties the rows to
 * the master record and routes commands and field changes to handlers. A change of vehicle
 * cascades to driver, line and currency, and ends by refilling the rows and summing them again. A
 * save settles the waybills first, then numbers a new list, then writes its key on them; the
 * report runs only after the save.
 */
#include "addon/dispatch/dispatch_document.h"

#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/run_forms.h"
#include "addon/tables/numbering.h"
#include "host/erp/invoice_records.h"
#include "host/erp/movements.h"
#include "host/forms/host_application.h"
#include "host/forms/working_date.h"
#include "host/values/text.h"

namespace velonte {
namespace {

constexpr int ListFunction = 0x16A04003;
constexpr StringResource ReleaseQuestion{
    31690,
    "Vuoi liberare le bollette inserite in questa distinta, e renderle disponibili per una nuova distinta?"};

}  // namespace

COrbDistinteDoc::COrbDistinteDoc(bool isDeliveryOutcome)
    : MasterBinding(isDeliveryOutcome), RowsBinding(*this, isDeliveryOutcome) {}

void COrbDistinteDoc::SetUpDocument() {
    SetTitle("Distinte");
    SetUpList();
    // Set here and not in SetUpList, so a document that calls only SetUpList does not get this
    // restriction from it.
    BollettaLink.SetUnlistedOnly(true);
    AttachMasterDBT(MasterBinding);
}

void COrbDistinteDoc::SetUpList() {
    using namespace ids::dispatch;
    MasterBinding.AttachSlave(RowsBinding);
    TOrbDistinte& list = MasterBinding.Record;
    AddHotLink(LineaLink, list.CodiceLinea);
    AddHotLink(AutomezzoLink, list.TargaAutomezzo);
    AddHotLink(AutistaLink, list.CodiceAutista);
    AddHotLink(DivisaLink, list.Divisa);
    OnCommand(ReadBarcode, &COrbDistinteDoc::OnReadBarcode);
    OnCommand(dispatch_commands::CaricaLinea.id, &COrbDistinteDoc::OnCaricaLinea,
              &COrbDistinteDoc::CanCaricaLinea);
    OnCommand(
        dispatch_commands::BollettaSu.id, [this] { MoveWaybill(-1); }, [this] { return CanMoveWaybill(-1); });
    OnCommand(
        dispatch_commands::BollettaGiu.id, [this] { MoveWaybill(1); }, [this] { return CanMoveWaybill(1); });
    OnChanged(TargaAutomezzo, &COrbDistinteDoc::OnTargaAutomezzoChanged);
    OnChanged(ids::dispatch::CodiceAutista, &COrbDistinteDoc::OnCodiceAutistaChanged);
    OnChanged(ids::dispatch::Divisa, &COrbDistinteDoc::OnDivisaChanged);
    OnChanged(ids::dispatch::IdBolletta, &COrbDistinteDoc::CheckTypedWaybill);
    OnChanged(ids::dispatch::AnnoBolletta, &COrbDistinteDoc::OnRowKindOrYearChanged);
    OnChanged(ids::dispatch::Ritiro, &COrbDistinteDoc::OnRowKindOrYearChanged);
}

// The currency is set before the totals are summed, and a new list shows a number that it has not
// yet taken.
void COrbDistinteDoc::RefreshDerivedData() {
    RememberHolders();
    TOrbDistinte& list = MasterBinding.Record;
    Currency.SetCurrency(list.Divisa);
    ShowDriverDocuments();
    if (FormMode() == Mode::New) AssignListNumber(false);
    UpdateTotals();
}

void COrbDistinteDoc::ShowDriverDocuments() {
    TOrbDistinte& list = MasterBinding.Record;
    list.DescriFattura = InvoiceCaption(list.IdFattura, {InvoiceKind::PurchaseInvoice});
    list.DescriMovAgente = CaptionOf<AgentMovementRecord>(list.IdMovAgente);
}

// The year is the working year, whatever the date: a list made on 2 January for the old year is
// numbered in the old year's series.
void COrbDistinteDoc::AssignListNumber(bool reserve) {
    TOrbDistinte& list = MasterBinding.Record;
    list.Anno = WorkingYear();
    // While the form only shows a number, the date is reset to the working date. At the save a
    // date the clerk typed stays, and only a blank one is filled, before TakeNumber receives it.
    if (!reserve || list.Data.IsBlank()) list.Data = GetWorkingDate();
    list.IdDistinta = reserve ? TakeNumber(list.Anno, TipoId::SeriesDispatchList, list.Data)
                              : NextNumber(list.Anno, TipoId::SeriesDispatchList);
    RefreshControls();
}

void COrbDistinteDoc::UpdateTotals() {
    TOrbDistinte& list = MasterBinding.Record;
    // The loop adds to these fields, so without the clearing each call would count the rows again:
    // rows of 3 and 5 packages would show 8, then 16.
    velonte::Clear(list.TotControvalore, list.TotNumeroColli, list.TotPeso, list.TotVolume);
    for (const TOrbDistinteRighe& row : RowsBinding.Rows()) {
        list.TotControvalore += row.Controvalore;
        list.TotNumeroColli += row.NColli;
        list.TotPeso += row.Peso;
        list.TotVolume += row.Volume;
    }
    RefreshControls();
}

// The order matters. Cancelling the dialog returns before a number is taken or a waybill stamped.
// A new list needs its final number before StampWaybills, which writes that key on the waybills.
bool COrbDistinteDoc::PrepareSave() {
    KeepWhatWasPaid();
    COrbConfermaOperazioniDlg dialog(*this);
    if (!dialog.DoModal()) return false;
    SettleTakenWaybills(Taking::EveryRow);
    if (FormMode() == Mode::New) AssignListNumber(true);
    // Marked before the record is saved, so that the mark is stored with it; without a print, an
    // earlier mark stays.
    if (choices_.print) MasterBinding.Record.Stampata = true;
    FreeRemovedWaybills();
    StampWaybills(false);
    return true;
}

void COrbDistinteDoc::PrintAfterSave() {
    if (choices_.print) RunReport(choices_.preview);
}

// The list goes whatever the answer; with No its waybills keep its key, and no other list takes them
// unasked.
bool COrbDistinteDoc::OnDeleteRecord() {
    if (HostConfirm(ReleaseQuestion)) StampWaybills(true);
    return true;
}

int COrbDistinteDoc::FindReportFunction(const ReportRequest& request) const {
    return EqualsIgnoringCase(request.name, HostLoadString(ListFunction)) ? ListFunction : 0;
}

// The layout learns which list it prints: the year in the first argument, the number as the result.
bool COrbDistinteDoc::AnswerReportFunction(ReportRequest& request) {
    if (request.id != ListFunction) return false;
    request.Argument(0) = MasterBinding.Record.Anno;
    request.result = MasterBinding.Record.IdDistinta;
    return true;
}

// Assigning a field here does not refresh its lookup, so LookUp must run before the next handler
// reads AutistaLink.Record. The driver, line and currency already on the list are overwritten.
void COrbDistinteDoc::OnTargaAutomezzoChanged() {
    TOrbDistinte& list = MasterBinding.Record;
    list.CodiceAutista = AutomezzoLink.Record.CodiceAutista;
    list.KmIniziali = AutomezzoLink.Record.KmCorrente;
    LookUp(list.CodiceAutista);
    OnCodiceAutistaChanged();
}

void COrbDistinteDoc::OnCodiceAutistaChanged() {
    TOrbDistinte& list = MasterBinding.Record;
    list.CodiceLinea = AutistaLink.Record.CodiceLinea;
    LookUp(list.CodiceLinea);
    list.Divisa = AutistaLink.Record.Divisa;
    LookUp(list.Divisa);
    OnDivisaChanged();
}

// The countervalues are in the list's currency, so they follow it.
void COrbDistinteDoc::OnDivisaChanged() {
    // Must precede the refill, since FillFromWaybill rounds each countervalue with this currency.
    Currency.SetCurrency(MasterBinding.Record.Divisa);
    RefillRows();
}

void COrbDistinteDoc::RefillRows() {
    // Each waybill is read again, so the rows also pick up its present weight, volume and
    // packages; the totals must follow.
    for (TOrbDistinteRighe& row : RowsBinding.Rows()) RowsBinding.FillFromWaybill(row);
    UpdateTotals();
}

}  // namespace velonte
