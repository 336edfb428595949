/*
 * Builds the form of a town, where the town keeps only the codes of its two zones and the view
 * shows their descriptions out of the lookups' records.
 */
#include "addon/masters/towns_form.h"

#include "addon/resources/towns_dialog.h"

namespace velonte {

void DBTOrbPaesi::SetFindableFields() {
    SetFindable(Record.Codice, Record.Descrizione, Record.Zona, Record.ZonaDiversa);
}

void COrbPaesiDoc::SetUpDocument() {
    SetTitle("Paesi");
    ReportName = "report\\Paesi.wrm";
    AttachMasterDBT(MasterBinding);
    // Both descriptions are on screen at once, so each zone field has a lookup of its own: a
    // shared one would hold the record of one zone only.
    AddHotLink(ZonaLink, MasterBinding.Record.Zona);
    AddHotLink(ZonaDiversaLink, MasterBinding.Record.ZonaDiversa);
}

COrbPaesiView::COrbPaesiView() : CMasterFormView(TownsDialog()) {}

void COrbPaesiView::BuildControlLinks() {
    using namespace ids::town;
    auto& document = Document<COrbPaesiDoc>();
    TOrbPaesi& town = document.MasterBinding.Record;
    AddControlLink(Codice, town.Codice);
    AddControlLink(Descrizione, town.Descrizione);
    AddControlLink(Zona, town.Zona);
    AddControlLink(ZonaDescrizione, document.ZonaLink.Record.Descrizione);
    AddControlLink(ZonaDiversa, town.ZonaDiversa);
    AddControlLink(ZonaDiversaDescrizione, document.ZonaDiversaLink.Record.Descrizione);
    AddControlLink(Inoltro, town.Inoltro);
}

}  // namespace velonte
