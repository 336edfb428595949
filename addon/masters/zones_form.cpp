/*
 * Builds the form of a zone, which names by code the zone it belongs to and its line, and shows
 * the description of each from its lookup.
 */
#include "addon/masters/zones_form.h"

#include "addon/resources/zones_dialog.h"

namespace velonte {

void COrbZoneDoc::SetUpDocument() {
    SetTitle("Zone");
    ReportName = "report\\Zone.wrm";
    AttachMasterDBT(MasterBinding);
    // The other zone comes from the same kind of record as the master, so it is read into the
    // lookup's own record and leaves the zone being edited alone.
    AddHotLink(ZonaAppartenenzaLink, MasterBinding.Record.ZonaAppartenenza);
    AddHotLink(LineaLink, MasterBinding.Record.CodiceLinea);
}

COrbZoneView::COrbZoneView() : CMasterFormView(ZonesDialog()) {}

void COrbZoneView::BuildControlLinks() {
    using namespace ids::zone;
    auto& document = Document<COrbZoneDoc>();
    TOrbZone& zone = document.MasterBinding.Record;
    AddControlLink(Codice, zone.Codice);
    AddControlLink(Descrizione, zone.Descrizione);
    AddControlLink(ZonaAppartenenza, zone.ZonaAppartenenza);
    AddControlLink(ZonaAppartenenzaDescrizione, document.ZonaAppartenenzaLink.Record.Descrizione);
    AddControlLink(CodiceLinea, zone.CodiceLinea);
    AddControlLink(LineaDescrizione, document.LineaLink.Record.Descrizione);
}

}  // namespace velonte
