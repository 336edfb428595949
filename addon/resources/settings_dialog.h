/*
 * Gives the settings window its control ids and declares the functions that build its form and
 * pages. The form, its controls and the three pages share one run of numbers, 31220 to 31293,
 * without gaps or repeats. A new control therefore needs a number outside that run, and an
 * existing one should keep its own, since the layout refers to controls by these ids.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

// Each code is followed by the description of what it names.
namespace ids::settings {
// The enum is unscoped so that its names convert to the int parameters of the layout helpers
// without a cast. Do not reach one id from another by counting: Pages (31283) sits between
// CdC_Automezzo (31282) and CdC_Autista (31284), so CdC_Linea + 2 is the tab control and not the
// driver.
enum : int {
    Form = 31220,
    CliContrStd = 31221,
    CliContrStdDescrizione = 31222,
    CliOccas = 31223,
    CliOccasDescrizione = 31224,
    Nolo = 31225,
    NoloDescrizione = 31226,
    AddGest = 31227,
    AddGestDescrizione = 31228,
    DirFisso = 31229,
    DirFissoDescrizione = 31230,
    IAC = 31231,
    IACDescrizione = 31232,
    AddebitoRitiro = 31233,
    AddebitoRitiroDescrizione = 31234,
    AddebitoGiacenza = 31235,
    AddebitoGiacenzaDescrizione = 31236,
    SpAnticipate = 31237,
    SpAnticipateDescrizione = 31238,
    CodiceIVAAnticipata = 31239,
    CodiceIVAAnticipataDescrizione = 31240,
    DepositoSede = 31241,
    DepositoSedeDescrizione = 31242,
    CausaleRitiro = 31243,
    CausaleRitiroDescrizione = 31244,
    CausaleConsegna = 31245,
    CausaleConsegnaDescrizione = 31246,
    ModelloIncasso = 31247,
    ModelloIncassoDescrizione = 31248,
    CausaleIncasso = 31249,
    CausaleIncassoDescrizione = 31250,
    ContoIncasso = 31251,
    ContoIncassoDescrizione = 31252,
    ContoContrassegno = 31253,
    ContoContrassegnoDescrizione = 31254,
    ContoCTerzi = 31255,
    ContoCTerziDescrizione = 31256,
    RotOrizzontale = 31257,
    RotVerticale = 31258,
    Provvigioni = 31259,
    ProvvigioniDescrizione = 31260,
    DirFissoFattura = 31261,
    DirFissoFatturaDescrizione = 31262,
    ImpFissoFattAcq = 31263,
    ImpFissoFattAcqDescrizione = 31264,
    ProvvPass = 31265,
    ProvvPassDescrizione = 31266,
    IACSuImp = 31267,
    ZoneInCStd = 31268,
    NoloConcordato = 31269,
    NoloConcordatoDescrizione = 31270,
    ImportoBollo = 31271,
    LimiteContrassegno = 31272,
    CodiceIVABollo = 31273,
    CodiceIVABolloDescrizione = 31274,
    NoPropDati = 31275,
    Com_Linea = 31276,
    Com_Automezzo = 31277,
    Com_Autista = 31278,
    Com_Articolo = 31279,
    Com_Cliente = 31280,
    CdC_Linea = 31281,
    CdC_Automezzo = 31282,
    Pages = 31283,
    CdC_Autista = 31284,
    CdC_Articolo = 31285,
    CdC_Cliente = 31286,
    ItemsPage = 31287,
    PostingPage = 31288,
    OtherPage = 31289,
    ContoUtiliCambi = 31290,
    ContoUtiliCambiDescrizione = 31291,
    ContoPerditeCambi = 31292,
    ContoPerditeCambiDescrizione = 31293,
};
}

// The customers stand above the pages and the priorities below them.
DialogResource SettingsDialog();
// Each page is a dialog resource of its own, with the id ItemsPage, PostingPage or OtherPage.
DialogResource SettingsItemsPage();
DialogResource SettingsPostingPage();
DialogResource SettingsOtherPage();

}  // namespace velonte
