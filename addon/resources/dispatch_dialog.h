/*
 * Gives the ids of the dispatch form and its rows page, the command strings of two toolbars, and
 * the two builder functions. Form and page share one enum, so their names must differ from each
 * other as well as their values.
 */
#pragma once

#include "host/forms/dialog_resource.h"
#include "host/forms/strings.h"

namespace velonte {

namespace ids::dispatch {
enum : int {
    Form = 31620,
    Anno = 31624,
    IdDistinta = 31625,
    CodiceLinea = 31626,
    LineaDescrizione = 31627,
    TargaAutomezzo = 31628,
    AutomezzoDescrizione = 31629,
    Descrizione = 31630,
    Data = 31631,
    CodiceAutista = 31632,
    AutistaNome = 31633,
    Pages = 31634,
    KmIniziali = 31635,
    KmFinali = 31636,
    Costo = 31637,
    Annotazioni = 31638,
    IdFattura = 31639,
    DescriFattura = 31640,
    IdMovAgente = 31641,
    DescriMovAgente = 31642,
    Divisa = 31643,
    BarCode = 31644,
    ReadBarcode = 31645,

    // The rows page begins here, after a gap from 31645.
    RowsPage = 31650,
    TotPeso = 31651,
    TotVolume = 31652,
    TotNumeroColli = 31653,
    TotControvalore = 31654,
    Rows = 31655,
    Posizione = 31656,
    AnnoBolletta = 31657,
    IdBolletta = 31658,
    Ritiro = 31659,
    Cliente = 31660,
    Porto = 31661,
    Consegnata = 31662,
    Incassata = 31663,
    Peso = 31664,
    Volume = 31665,
    Superficie = 31666,
    Metri = 31667,
    NColli = 31668,
    // Carries a prefix because Divisa, 31643, already names the header's control in this enum.
    RowDivisa = 31669,
    TotInc = 31670,
    Controvalore = 31671,
    VsRif = 31672,
    MotivoGiacenza = 31673,
    GiacentePresso = 31674,
    Corrispondente = 31675,
    Valico = 31676,
    OraIn = 31677,
};
}

// The commands of the dispatch list's own toolbar.
namespace dispatch_commands {
// Each command pairs an id with a text in two parts: a full description, a newline, then a short
// label such as "Carica linea". Keep the newline when rewording, or the two parts run together.
inline constexpr StringResource CaricaLinea{31682,
                                            "Carica le bollette della linea specificata\nCarica linea"};
inline constexpr StringResource BollettaSu{
    31683, "Sposta la bolletta corrente alla posizione precedente\nBolletta su"};
inline constexpr StringResource BollettaGiu{
    31684, "Sposta la bolletta corrente alla posizione successiva\nBolletta giù"};
}  // namespace dispatch_commands

// The delivery outcome's toolbar, which records the same outcome for every row at once.
namespace outcome_commands {
// The four outcome commands form two pairs, one for delivery or pickup and one for cashing, each
// with a command for the whole list and its opposite.
inline constexpr StringResource AllDelivered{31686,
                                             "Consegna o ritira l'intera distinta\nConsegnate/Ritirate"};
inline constexpr StringResource NoneDelivered{
    31687, "Non consegna o ritira l'intera distinta\nNon consegnate/Ritirate"};
inline constexpr StringResource AllCashed{31688, "Incassa l'intera distinta\nIncassate"};
inline constexpr StringResource NoneCashed{31689, "Non incassa l'intera distinta\nNon incassate"};
}  // namespace outcome_commands

DialogResource DispatchListDialog();
DialogResource DispatchRowsPage();

}  // namespace velonte
