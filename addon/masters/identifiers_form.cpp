#include "addon/masters/identifiers_form.h"

#include "addon/controls/date_edit.h"
#include "addon/resources/identifiers_dialog.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"
#include "host/database/cursor.h"

namespace velonte {

void COrbIdentificatoriDoc::SetUpDocument() {
    SetTitle("Identificatori");
    ReportName = "report\\Identificatori.wrm";
    AttachMasterDBT(MasterBinding);
}

namespace {

// The first number of the year's series from `next` on that a document already has.
std::optional<std::int64_t> FirstWaybillFrom(int year, bool pickup, std::int64_t next) {
    TOrbBollette waybill;
    TableCursor query(waybill);
    query.Select(waybill.IdBolletta)
        .Where(waybill.Anno, year)
        .Where(waybill.Ritiro, pickup)
        .Where(waybill.IdBolletta, Comparison::AtLeast, next)
        .OrderBy(waybill.IdBolletta);
    if (!query.ReadFirst()) return std::nullopt;
    return waybill.IdBolletta.Get();
}

std::optional<std::int64_t> FirstDispatchListFrom(int year, std::int64_t next) {
    TOrbDistinte list;
    TableCursor query(list);
    query.Select(list.IdDistinta)
        .Where(list.Anno, year)
        .Where(list.IdDistinta, Comparison::AtLeast, next)
        .OrderBy(list.IdDistinta);
    if (!query.ReadFirst()) return std::nullopt;
    return list.IdDistinta.Get();
}

}  // namespace

// Only the series that number keys are looked at: their next document could not be saved, whereas a
// storage number given twice stops nothing. A counter set into a gap below numbers already given would
// go on into them, so every number from `next` on must be free, and the first that is not is named.
bool COrbIdentificatoriDoc::GoesOnFreely(std::int64_t next) {
    const TOrbIdentificatori& counter = MasterBinding.Record;
    const int year = counter.Anno;
    std::optional<std::int64_t> given;
    switch (counter.TipoId.Get()) {
        case TipoId::SeriesDeliveryWaybill:
        case TipoId::SeriesPickupWaybill:
            given = FirstWaybillFrom(year, counter.TipoId == TipoId::SeriesPickupWaybill, next);
            break;
        case TipoId::SeriesDispatchList:
            given = FirstDispatchListFrom(year, next);
            break;
        default:
            break;
    }
    if (given) HostMessageBox(HostFormatText("Il numero %s della serie è già stato dato.", *given));
    return !given;
}

bool COrbIdentificatoriDoc::PrepareSave() {
    return GoesOnFreely(std::int64_t{MasterBinding.Record.UltimoNumero.Get()} + 1);
}

// Without its counter the series starts again from 1.
bool COrbIdentificatoriDoc::OnDeleteRecord() { return GoesOnFreely(1); }

COrbIdentificatoriView::COrbIdentificatoriView() : CMasterFormView(IdentifiersDialog()) {}

void COrbIdentificatoriView::BuildControlLinks() {
    using namespace ids::numbering;
    TOrbIdentificatori& counter = Document<COrbIdentificatoriDoc>().MasterBinding.Record;
    AddControlLink(Anno, counter.Anno);
    AddControlLink(ids::numbering::TipoId, counter.TipoId);
    AddControlLink<COrbDateEdit>(UltimaData, counter.UltimaData);
    AddControlLink(UltimoNumero, counter.UltimoNumero);
}

}  // namespace velonte
