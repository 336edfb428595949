#include "addon/tables/freight_term.h"

namespace velonte {

void TOrbPorti::Describe(Columns& columns) {
    columns.Key("Codice", Codice, 8).Code();
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("AssegnaCliente", AssegnaCliente);
    columns.Stored("TipoBolletta", TipoBolletta);
    columns.Stored("Bollettario", Bollettario, 8).Code();
    columns.Stored("RegistroIVA", RegistroIVA, 8).Code();
    columns.Stored("ModelloContabile", ModelloContabile, 8).Code();
    columns.DefaultRows("ini/default/Porti");
}

}  // namespace velonte
