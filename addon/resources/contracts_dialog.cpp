/*
 * Builds the contract form and the two pages that go with it. The main form holds the general
 * data, the fixed and storage charges and a tab control; the band and charge pages are separate
 * resources, each one grid under its own Tab id.
 */
#include "addon/resources/contracts_dialog.h"

namespace velonte {

// The last item spells out both namespaces because dialog::Tabs and the id Tabs are both visible
// through the using directives, and a bare Tabs would be ambiguous.
DialogResource ContractsDialog() {
    using namespace dialog;
    using namespace ids::contract;
    // clang-format off
    return Dialog(Form, "Contratti",
        // The currency stands beside the type, next to the customer who gives it.
        Group("Dati Generali",
            Row(Edit("Cliente", CodiceCliente), Static(ClienteRagSoc).Width(30)),
            Row(Combo("Tipo Contratto", TipoContratto), Edit("Divisa contratto", Divisa)),
            Row(Edit("Descrizione", Descrizione)),
            Row(Edit("Un. Misura", UnMis).Width(6), Combo("Rapporto KG", RapportoKG),
                Edit("Merce", Merce).Width(20)),
            Row(Edit("Rapporto Peso/Volume", RapportoPesoVolume),
                Edit("Peso/Superf.", RapportoPesoSuperficie),
                Edit("Rapporto Peso/Metri", RapportoPesoMetri)),
            Row(Edit("Imballo", Imballo), Static(ImballoDescrizione).Width(30))),
        Beside(
            Group("Addebiti Fissi",
                Row(Edit("Diritto Fisso", DirittoFisso), Edit("Dir.Fisso Fatt.", DirittoFissoFattura)),
                Row(Edit("% Aumento (I.A.C.)", PercIAC)),
                Row(Edit("% Prov.Assegno", PercProvAss), Edit("Min.", MinProvAss), Edit("Max.", MaxProvAss))),
            Group("Addebiti per Giacenze",
                Row(Edit("Importo Fisso", FissoGiacenza), Edit("N. Giorni Franchigia", GGFranchiGiac)),
                Row(Edit("Importo Giornaliero", GiacGiornaliera), Edit("Imp.Giorn. a Peso", GiacPeso)))),
        dialog::Tabs(ids::contract::Tabs));
    // clang-format on
}

// No using directive for the ids here: contract_band::Grid would clash with dialog::Grid.
DialogResource ContractBandsDialog() {
    using namespace dialog;
    return Dialog(ids::contract_band::Tab, "Zone", Grid(ids::contract_band::Grid));
}

DialogResource ContractChargesDialog() {
    using namespace dialog;
    // Tab is this page's own form id, and Grid the id of the control on it.
    return Dialog(ids::contract_charge::Tab, "Spese", Grid(ids::contract_charge::Grid));
}

}  // namespace velonte
