/*
 * Lays out the main waybill form from top to bottom: the heading fields in two stacks, the sender
 * beside the recipient, the notes, the measures and the pricing. It ends in the tab control
 * WaybillTabs, whose pages are built as separate dialogs. A helper lays out both parties, so that
 * a change to its fields or widths reaches sender and recipient alike.
 */
#include "addon/resources/waybill_dialog.h"

namespace velonte {
namespace {

// Code and branch, name, address, then town, postal code and province.
DialogItem Party(std::string title, int code, int branch, int name, int address, int town, int postalCode,
                 int province) {
    using namespace dialog;
    // clang-format off
    return Group(std::move(title),
        Row(Edit("Codice", code).Width(10), Edit("Sede", branch).Width(6), Edit("Rag. Soc.", name).Width(18)),
        Row(Edit("Indirizzo", address).Width(44)),
        Row(Combo("Città", town).Width(24), Edit("CAP", postalCode), Edit("Prov.", province)));
    // clang-format on
}

}  // namespace

// The waybill carries two numbers: IdBolletta, labelled "N°" next to the year, and Numero, the
// fiscal number next to the register. Take care not to exchange them. Codes such as Zona and
// CodiceLinea are inputs, and the static text after each holds its description.
DialogResource WaybillDialog() {
    using namespace dialog;
    using namespace ids::waybill;
    // clang-format off
    return Dialog(Form, "Bollette",
        Beside(
            Stack(
                Row(Edit("Anno", Anno), Edit("N°", IdBolletta), Edit("Data", Data), Edit("Porto", Porto),
                    Check("Contratto Standard", ContrattoStandard)),
                Row(Edit("Cliente", CodiceCliente), Static(ClienteRagSoc).Width(26),
                    Combo("Tipo", TipoContratto)),
                Row(Edit("Zona", Zona), Static(DescriZona).Width(26), Check("Segue Fatt.", SegueFattura),
                    Edit("P.IVA", PartitaIVA))),
            Stack(
                Row(Edit("Bollettario", Bollettario).Width(6), Edit("Reg. IVA", RegistroIVA).Width(6),
                    Edit("Num. Fisc.", Numero).Width(8)),
                Row(Edit("Deposito", Deposito), Edit("Linea", CodiceLinea), Static(LineaDescrizione).Width(16)),
                Row(Edit("Automezzo", TargaAutomezzo), Static(AutomezzoDescrizione).Width(24)))),
        Beside(
            Party("Mittente", MittCodice, MittSede, MittRagSoc, MittIndirizzo, MittCitta, MittCAP,
                  MittProvincia),
            Party("Destinatario", DestCodice, DestSede, DestRagSoc, DestIndirizzo, DestCitta, DestCAP,
                  DestProvincia)),
        Row(Edit("Nota", Nota).Width(40), Edit("Destinaz.", Destinazione).Width(40)),
        Row(Edit("Chiuso Il", ChiusoIl).Width(16), Edit("Vs. Rif.", VsRif).Width(16), Edit("Consegna", ConsPrevista),
            Edit("Merce", Merce).Width(24)),
        Row(Edit("N.Colli", NumeroColli), Edit("Peso", Peso), Edit("Volume", Volume),
            Edit("Superf.", Superficie), Edit("Metri", Metri)),
        Row(Edit("Tassato", PesoTassato), Edit("Tariffa", Tariffa), Check("Concord.", TariffaConcordata),
            Edit("Val.Merce", Valore), Edit("Imballo", Imballo), Static(ImballoDescrizione).Width(20)),
        Tabs(WaybillTabs));
    // clang-format on
}

}  // namespace velonte
