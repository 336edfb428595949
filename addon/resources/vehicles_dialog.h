/*
 * Gives the vehicle form and its notes page their control ids, gives the notes' columns their
 * title ids, and declares both builders.
 */
#pragma once

#include "host/forms/dialog_resource.h"

namespace velonte {

namespace ids::vehicle {
enum : int {
    Form = 31150,
    Targa = 31151,
    Descrizione = 31152,
    CodiceAutista = 31153,
    AutistaNome = 31154,
    KmCorrente = 31155,
    PortataKg = 31156,
    CapacitaMQ = 31157,
    Larghezza = 31158,
    Profondita = 31159,
    Altezza = 31160,
    ScadBollo = 31161,
    ScadAssic = 31162,
    Annotazioni = 31163,
    Commessa = 31164,
    CommessaDescrizione = 31165,
    Centro = 31166,
    CentroDescrizione = 31167,
    Pages = 31068,

    NotesPage = 31170,
    Notes = 31171,
    NoteAnnotazioni = 31172,
    NoteTipoDocRif = 31173,
    NoteDataDocRif = 31174,
    NoteNrDocRif = 31175,
    NoteTipoCliFor = 31176,
    NoteCliFor = 31177,
    NoteRagSoc = 31178,
    NoteImporto = 31179,
};
}

// The titles of the notes' columns, in the module's column texts.
namespace titles::vehicle_note {
// The titles follow the order of the Note ids above: NoteDataDocRif (31174) and DataDocRif
// (0x16A10003) are both third. Keep the two lists in step when adding a column. Annotazioni exists
// here and in ids::vehicle, so opening both namespaces in one scope makes the bare name ambiguous.
enum : int {
    Annotazioni = 0x16A10001,
    TipoDocRif = 0x16A10002,
    DataDocRif = 0x16A10003,
    NrDocRif = 0x16A10004,
    TipoCliFor = 0x16A10005,
    CliFor = 0x16A10006,
    RagSoc = 0x16A10007,
    Importo = 0x16A10008,
};
}

DialogResource VehiclesDialog();
DialogResource VehicleNotesPage();

}  // namespace velonte
