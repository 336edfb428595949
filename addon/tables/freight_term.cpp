/*
 * Maps a freight term to its table, with links to the receipt book, the VAT register and the
 * accounting template that its waybills use.
 */
#include "addon/tables/freight_term.h"

#include "host/erp/masters.h"

namespace velonte {

void TOrbPorti::Describe(Columns& columns) {
    columns.Key("Codice", Codice, 8).Code();
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("AssegnaCliente", AssegnaCliente);
    columns.Stored("TipoBolletta", TipoBolletta);
    columns.Stored("Bollettario", Bollettario, 8).Code();
    columns.Stored("RegistroIVA", RegistroIVA, 8).Code();
    columns.Stored("ModelloContabile", ModelloContabile, 8).Code();
    columns.Names<ReceiptBookRecord>(Bollettario);
    columns.Names<VatRegisterRecord>(RegistroIVA);
    columns.Names<AccountingTemplateRecord>(ModelloContabile);
    columns.Caption("porti");
    // Names the source of the table's default rows, which a table such as dispatch rows does
    // without.
    columns.DefaultRows("ini/default/Porti");
}

}  // namespace velonte
