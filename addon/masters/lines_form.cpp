/*
 * Edits a table of codes and descriptions whose rows can each name a job order and a cost centre.
 * The document ties those two columns to their hot links, and the view shows what the links found
 * beside the codes; no check is added here.
 */
#include "addon/masters/lines_form.h"

#include "addon/resources/lines_dialog.h"

namespace velonte {

void COrbLineeDoc::SetUpDocument() {
    SetTitle("Linee");
    ReportName = "report\\Linee.wrm";
    AttachMasterDBT(MasterBinding);
    AddHotLink(CommessaLink, MasterBinding.Record.Commessa);
    AddHotLink(CentroLink, MasterBinding.Record.Centro);
}

COrbLineeView::COrbLineeView() : CMasterFormView(LinesDialog()) {}

void COrbLineeView::BuildControlLinks() {
    using namespace ids::line;
    auto& document = Document<COrbLineeDoc>();
    TOrbLinee& line = document.MasterBinding.Record;
    AddControlLink(Codice, line.Codice);
    AddControlLink(Descrizione, line.Descrizione);
    AddControlLink(Commessa, line.Commessa);
    AddControlLink(CommessaDescrizione, document.CommessaLink.Record.Description);
    AddControlLink(Centro, line.Centro);
    AddControlLink(CentroDescrizione, document.CentroLink.Record.Description);
}

}  // namespace velonte
