/*
 * Builds the layout of the settings window: a main form with a tab area, and three page dialogs
 * that are returned separately, each under its own id. The functions share no state and can be
 * called in any order, since each returns a fresh nested description. Two helpers give the
 * repeated pieces one shape, a code with its description and a block of five priorities. The
 * control ids come from ids::settings, which is opened here for the whole file.
 */
#include "addon/resources/settings_dialog.h"

namespace velonte {
namespace {

using namespace dialog;
using namespace ids::settings;

// Gives the code an input of width 12 and its description a static text of width 40, so that the
// rows of a group line up. Both ids are plain ints: swapping them still compiles, but would put
// the input under the description's id. In the calls below the second id is the first plus one, as
// with Nolo 31225 and NoloDescrizione 31226.
DialogItem Coded(std::string label, int code, int description) {
    return Row(Edit(std::move(label), code).Width(12), Static(description).Width(40));
}

// The five ids are told apart by position alone, so the compiler cannot catch two that are
// swapped; the field would simply appear under another label. Name them one by one in a call,
// because the ids of a set need not be consecutive.
DialogItem Priorities(std::string title, int line, int vehicle, int driver, int item, int customer) {
    return Group(std::move(title), Row(Edit("Linea", line).Width(3), Edit("Automezzo", vehicle).Width(3),
                                       Edit("Autista", driver).Width(3), Edit("Articolo", item).Width(3),
                                       Edit("Cliente", customer).Width(3)));
}

}  // namespace

// Places just the tab control for the pages, under the id Pages; their contents come from the
// three functions below.
DialogResource SettingsDialog() {
    // clang-format off
    return Dialog(Form, "Parametri",
        Coded("Cliente contratto standard", CliContrStd, CliContrStdDescrizione),
        Coded("Cliente occasionale", CliOccas, CliOccasDescrizione),
        Tabs(Pages),
        Beside(
            Priorities("Priorità Commessa", Com_Linea, Com_Automezzo, Com_Autista, Com_Articolo, Com_Cliente),
            Priorities("Priorità Centro di Costo", CdC_Linea, CdC_Automezzo, CdC_Autista, CdC_Articolo,
                       CdC_Cliente)));
    // clang-format on
}

// Rows stand in display order, not in id order: NoloConcordato (31269) comes right after Nolo
// (31225). A row can be moved without renumbering anything.
DialogResource SettingsItemsPage() {
    // clang-format off
    return Dialog(ItemsPage, "Articoli",
        Group("Articoli a Magazzino",
            Coded("Nolo", Nolo, NoloDescrizione),
            Coded("Nolo Concord.", NoloConcordato, NoloConcordatoDescrizione),
            Coded("Add. Gest.", AddGest, AddGestDescrizione),
            Coded("Dir. Fisso", DirFisso, DirFissoDescrizione),
            Coded("Dir. Fisso Fatt.", DirFissoFattura, DirFissoFatturaDescrizione),
            Coded("Aumento (IAC)", IAC, IACDescrizione),
            Coded("Provvigione", Provvigioni, ProvvigioniDescrizione),
            Coded("Add.Ritiro", AddebitoRitiro, AddebitoRitiroDescrizione),
            Coded("Add.Giacenza", AddebitoGiacenza, AddebitoGiacenzaDescrizione),
            Coded("Sp.Anticipate", SpAnticipate, SpAnticipateDescrizione),
            Coded("IVA Sp.Ant.", CodiceIVAAnticipata, CodiceIVAAnticipataDescrizione)));
    // clang-format on
}

DialogResource SettingsPostingPage() {
    // clang-format off
    return Dialog(PostingPage, "Magazzino e Incassi",
        Group("Causali di Magazzino",
            Coded("Dep. Sede", DepositoSede, DepositoSedeDescrizione),
            Coded("Ritiri", CausaleRitiro, CausaleRitiroDescrizione),
            Coded("Consegne", CausaleConsegna, CausaleConsegnaDescrizione)),
        Group("Modelli Contabili",
            Coded("Mod. Incasso", ModelloIncasso, ModelloIncassoDescrizione),
            Coded("Riga Incasso", CausaleIncasso, CausaleIncassoDescrizione),
            Coded("Conto Incasso", ContoIncasso, ContoIncassoDescrizione),
            Coded("C.Inc. Contrass.", ContoContrassegno, ContoContrassegnoDescrizione),
            Coded("C.Inc. C/Terzi.", ContoCTerzi, ContoCTerziDescrizione),
            Coded("Utili su Cambi", ContoUtiliCambi, ContoUtiliCambiDescrizione),
            Coded("Perdite su Cambi", ContoPerditeCambi, ContoPerditeCambiDescrizione)));
    // clang-format on
}

// Amounts, which have no description to look up, use a bare Edit, while the codes beside them go
// through Coded.
DialogResource SettingsOtherPage() {
    // clang-format off
    return Dialog(OtherPage, "Bollo e Varie",
        Beside(
            Stack(
                Group("Bollo per Contrassegno",
                    Row(Edit("Importo Bollo", ImportoBollo)),
                    Row(Edit("Limite Contrass.", LimiteContrassegno)),
                    Coded("IVA Bollo", CodiceIVABollo, CodiceIVABolloDescrizione)),
                Group("Fatturazione Passiva",
                    Coded("Imp. Fisso Fatt.", ImpFissoFattAcq, ImpFissoFattAcqDescrizione),
                    Coded("Provv.Pass.", ProvvPass, ProvvPassDescrizione))),
            Stack(
                Group("Organizzazione Colli",
                    Row(Check("Ammetti Rotazione Orizzontale", RotOrizzontale)),
                    Row(Check("Ammetti Rotazione Verticale", RotVerticale))),
                Group("Varie",
                    Row(Check("IAC sul totale imponibile", IACSuImp)),
                    Row(Check("Cerca zone in contratto standard e non nella zona di appart.", ZoneInCStd)),
                    Row(Check("Disabilita riproposizione dati per bollette ripetitive", NoPropDati))))));
    // clang-format on
}

}  // namespace velonte
