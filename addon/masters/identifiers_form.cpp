#include "addon/masters/identifiers_form.h"

#include "addon/controls/date_edit.h"
#include "addon/resources/identifiers_dialog.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"
#include "host/database/rows.h"

namespace velonte {

void COrbIdentificatoriDoc::SetUpDocument() {
    SetTitle("Identificatori");
    ReportName = "report\\Identificatori.wrm";
    AttachMasterDBT(MasterBinding);
}

// Only the series that number keys are looked at: their next document could not be saved, whereas a
// storage number given twice stops nothing.
bool COrbIdentificatoriDoc::GoesOnFreely(std::int64_t next) {
    const TOrbIdentificatori& counter = MasterBinding.Record;
    const int year = counter.Anno;
    bool given = false;
    switch (counter.TipoId.Get()) {
        case TipoId::SeriesDeliveryWaybill:
        case TipoId::SeriesPickupWaybill:
            given = Find<TOrbBollette>(year, next, counter.TipoId == TipoId::SeriesPickupWaybill).has_value();
            break;
        case TipoId::SeriesDispatchList:
            given = Find<TOrbDistinte>(year, next).has_value();
            break;
        default:
            break;
    }
    if (given) HostMessageBox(HostFormatText("Il numero %s della serie è già stato dato.", next));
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
