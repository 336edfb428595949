#include "addon/masters/identifiers_form.h"

#include "addon/controls/date_edit.h"
#include "addon/resources/identifiers_dialog.h"

namespace velonte {

void COrbIdentificatoriDoc::SetUpDocument() {
    SetTitle("Identificatori");
    ReportName = "report\\Identificatori.wrm";
    AttachMasterDBT(MasterBinding);
}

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
