/*
 * Maps the module's settings to a table of a single row and reads that row. Most of the columns
 * are codes that point into the host's own tables, and the links in Describe say which table each
 * one belongs to. ReadSettings returns a separate copy, so a change to it stays with the caller
 * until it is written back.
 */
#include "addon/tables/settings.h"

#include "host/database/cursor.h"
#include "host/erp/parties.h"

namespace velonte {

void TOrbParametri::Describe(Columns& columns) {
    columns.Key("Id", Id);
    columns.Stored("CliContrStd", CliContrStd, 16).Code();
    columns.Stored("CliOccas", CliOccas, 16).Code();

    // The settings that hold an item's code are 21 wide, here and further down. Such a setting
    // also needs an entry in the loop below, which links it to ItemRecord.
    columns.Stored("Nolo", Nolo, 21).Code();
    columns.Stored("NoloConcordato", NoloConcordato, 21).Code().Since(37);
    columns.Stored("AddGest", AddGest, 21).Code();
    columns.Stored("DirFisso", DirFisso, 21).Code();
    columns.Stored("DirFissoFattura", DirFissoFattura, 21).Code().Since(12);
    columns.Stored("IAC", IAC, 21).Code();
    columns.Stored("Provvigioni", Provvigioni, 21).Code().Since(4);
    columns.Stored("AddebitoRitiro", AddebitoRitiro, 21).Code();
    columns.Stored("AddebitoGiacenza", AddebitoGiacenza, 21).Code();
    columns.Stored("SpAnticipate", SpAnticipate, 21).Code().Since(26);

    columns.Stored("CodiceIVAAnticipata", CodiceIVAAnticipata, 8).Code().Since(27);
    columns.Stored("CodiceIVABollo", CodiceIVABollo, 8).Code().Since(42);
    columns.Stored("ImportoBollo", ImportoBollo).Since(42);
    columns.Stored("LimiteContrassegno", LimiteContrassegno).Since(42);
    columns.Stored("DepositoSede", DepositoSede, 8).Code().Since(21);
    columns.Stored("CausaleRitiro", CausaleRitiro, 8).Code();
    columns.Stored("CausaleConsegna", CausaleConsegna, 8).Code();
    columns.Stored("ModelloIncasso", ModelloIncasso, 8).Code();
    columns.Stored("CausaleIncasso", CausaleIncasso, 8).Code();
    columns.Stored("ContoIncasso", ContoIncasso, 16).Code();
    columns.Stored("ContoContrassegno", ContoContrassegno, 16).Code();
    columns.Stored("ContoCTerzi", ContoCTerzi, 16).Code();
    columns.Stored("ContoUtiliCambi", ContoUtiliCambi, 16).Code().Since(59);
    columns.Stored("ContoPerditeCambi", ContoPerditeCambi, 16).Code().Since(59);

    columns.Stored("RotOrizzontale", RotOrizzontale);
    columns.Stored("RotVerticale", RotVerticale);
    columns.Stored("ImpFissoFattAcq", ImpFissoFattAcq, 21).Code().Since(17);
    columns.Stored("ProvvPass", ProvvPass, 21).Code().Since(17);
    columns.Stored("IACSuImp", IACSuImp).Since(22);
    columns.Stored("ZoneInCStd", ZoneInCStd).Since(23);
    columns.Stored("NoPropDati", NoPropDati).Since(48);

    // Two parallel groups rank the same five sources, from line to customer, once for the job
    // order and once for the cost centre, so the two can follow different orders.
    columns.Stored("Com_Linea", Com_Linea).Since(50);
    columns.Stored("Com_Automezzo", Com_Automezzo).Since(50);
    columns.Stored("Com_Autista", Com_Autista).Since(50);
    columns.Stored("Com_Articolo", Com_Articolo).Since(50);
    columns.Stored("Com_Cliente", Com_Cliente).Since(50);
    columns.Stored("CdC_Linea", CdC_Linea).Since(50);
    columns.Stored("CdC_Automezzo", CdC_Automezzo).Since(50);
    columns.Stored("CdC_Autista", CdC_Autista).Since(50);
    columns.Stored("CdC_Articolo", CdC_Articolo).Since(50);
    columns.Stored("CdC_Cliente", CdC_Cliente).Since(50);

    // Customers and suppliers share a record type, so the link takes the fixed kind Customer along
    // with the code.
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, CliContrStd);
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, CliOccas);
    // The list holds pointers because an initializer list copies its elements: with plain values,
    // Names would be given copies and not the bound members.
    for (const StringValue* item :
         {&Nolo, &NoloConcordato, &AddGest, &DirFisso, &DirFissoFattura, &IAC, &Provvigioni, &AddebitoRitiro,
          &AddebitoGiacenza, &SpAnticipate, &ImpFissoFattAcq, &ProvvPass})
        columns.Names<ItemRecord>(*item);
    columns.Names<VatCodeRecord>(CodiceIVAAnticipata);
    columns.Names<VatCodeRecord>(CodiceIVABollo);
    columns.Names<StorageRecord>(DepositoSede);
    columns.Names<StockReasonRecord>(CausaleRitiro);
    columns.Names<StockReasonRecord>(CausaleConsegna);
    columns.Names<AccountingTemplateRecord>(ModelloIncasso);
    columns.Names<AccountingReasonRecord>(CausaleIncasso);
    columns.Names<AccountRecord>(ContoIncasso);
    columns.Names<AccountRecord>(ContoContrassegno);
    columns.Names<AccountRecord>(ContoCTerzi);
    columns.Names<AccountRecord>(ContoUtiliCambi);
    columns.Names<AccountRecord>(ContoPerditeCambi);
    columns.Caption("parametri");
    columns.DefaultRows("ini/default/Parametri");
}

TOrbParametri ReadSettings() {
    TOrbParametri settings;
    // The cursor works on settings itself, so the row lands in the object returned below.
    // ReadFirst needs no Id, as the table has one row. Its result is not checked: with no row,
    // settings keeps the values it was constructed with.
    TableCursor(settings).ReadFirst();
    return settings;
}

}  // namespace velonte
