/*
 * Describes the waybill record to the database layer: its key, its stored columns with their
 * widths, three local texts and the records that it refers to. The constructor passes the record
 * to BindColumns, so the column list here and the fields of the struct have to stay in step. The
 * charge, parcel and international tables belong to a waybill through the same three key fields,
 * in the same order. A change to the key therefore reaches those tables too.
 */
#include "addon/tables/waybill.h"

#include "addon/tables/dispatch_list.h"
#include "addon/tables/freight_term.h"
#include "addon/tables/line.h"
#include "addon/tables/vehicle.h"
#include "addon/tables/zone.h"
#include "host/erp/currencies.h"
#include "host/erp/invoice_records.h"
#include "host/erp/movements.h"
#include "host/erp/parties.h"

namespace velonte {

void TOrbBollette::Describe(Columns& columns) {
    columns.Key("Anno", Anno);
    columns.Key("IdBolletta", IdBolletta);
    // The flag is part of the key: pickup 12 and delivery 12 of one year are two rows. A lookup by
    // year and number alone would not tell them apart.
    columns.Key("Ritiro", Ritiro);
    columns.Stored("Data", Data);
    columns.Stored("Porto", Porto, 8).Code();
    columns.Stored("Bollettario", Bollettario, 8).Code();
    // True is the fill value for rows from before this column, so they count as billed by the
    // invoicing run.
    columns.Stored("SegueFattura", SegueFattura).Since(36).FilledWith(true);
    columns.Stored("RegistroIVA", RegistroIVA, 8).Code();
    columns.Stored("Numero", Numero, 10);
    columns.Stored("CodiceCliente", CodiceCliente, 12).Code();
    columns.Stored("PartitaIVA", PartitaIVA, 12);
    columns.Stored("TipoContratto", TipoContratto);
    columns.Stored("Zona", Zona, 8).Code();
    columns.Stored("CodiceLinea", CodiceLinea, 8).Code();
    columns.Stored("TargaAutomezzo", TargaAutomezzo, 10).Code().Since(49);

    columns.Stored("MittCodice", MittCodice, 12).Code();
    columns.Stored("MittSede", MittSede, 8).Code();
    // Name and address are stored in the waybill itself, beside the sender's code, and so are the
    // recipient's below. They are the waybill's own text, not something looked up through the
    // code.
    columns.Stored("MittRagSoc", MittRagSoc, 32);
    columns.Stored("MittIndirizzo", MittIndirizzo, 64);
    columns.Stored("MittCitta", MittCitta, 32);
    columns.Stored("MittCAP", MittCAP, 8);
    columns.Stored("MittProvincia", MittProvincia, 3);

    columns.Stored("DestCodice", DestCodice, 12).Code();
    columns.Stored("DestSede", DestSede, 8).Code();
    columns.Stored("DestRagSoc", DestRagSoc, 32);
    columns.Stored("DestIndirizzo", DestIndirizzo, 64);
    columns.Stored("DestCitta", DestCitta, 32);
    columns.Stored("DestCAP", DestCAP, 8);
    columns.Stored("DestProvincia", DestProvincia, 3);

    columns.Stored("VsRif", VsRif, 32);
    // Free text of up to 32 characters, unlike the two delivery dates that follow, so it can't be
    // compared as a date.
    columns.Stored("ChiusoIl", ChiusoIl, 32);
    columns.Stored("ConsPrevista", ConsPrevista);
    columns.Stored("ConsEffettiva", ConsEffettiva).Since(35);

    columns.Stored("Merce", Merce, 30);
    columns.Stored("NumeroColli", NumeroColli);
    columns.Stored("Peso", Peso);
    columns.Stored("Volume", Volume);
    columns.Stored("Superficie", Superficie);
    columns.Stored("Metri", Metri);
    columns.Stored("PesoTassato", PesoTassato);
    // Older rows are filled with true, which marks their taxable quantity as computed and not as
    // typed by the clerk.
    columns.Stored("PesoTassatoAuto", PesoTassatoAuto).Since(53).FilledWith(true);
    columns.Stored("Inoltro", Inoltro);

    columns.Stored("ImportiConcordati", ImportiConcordati);
    columns.Stored("Nolo", Nolo);
    columns.Stored("AddGest", AddGest);
    columns.Stored("DirFisso", DirFisso);
    // This is the amount. Its percentage is the separate column PercIAC further down, so the two
    // have to be kept consistent by whoever changes either.
    columns.Stored("IAC", IAC);
    columns.Stored("AddebitoRitiro", AddebitoRitiro);
    columns.Stored("AddebitoGiacenza", AddebitoGiacenza);
    columns.Stored("TotaleImponibile", TotaleImponibile);
    columns.Stored("CodiceIVA", CodiceIVA, 4).Code();
    columns.Stored("TotaleImposta", TotaleImposta);
    columns.Stored("TotaleDocumento", TotaleDocumento);
    columns.Stored("Anticipata", Anticipata);
    columns.Stored("CodiceIVAAnticipata", CodiceIVAAnticipata, 4).Code().Since(10);
    columns.Stored("Bollo", Bollo).Since(41);
    columns.Stored("CodiceIVABollo", CodiceIVABollo, 4).Code().Since(41);
    columns.Stored("PrMittCodice", PrMittCodice, 12);
    columns.Stored("PrMittRagSoc", PrMittRagSoc, 32);
    columns.Stored("Contrassegno", Contrassegno);
    columns.Stored("ImportoCTerzi", ImportoCTerzi);
    columns.Stored("TotaleDaPagare", TotaleDaPagare);

    columns.Stored("Emessa", Emessa);
    columns.Stored("Stampata", Stampata);
    // Year and number together identify the dispatch list, and a year of 0 means that the waybill
    // is on none. Set and clear both together.
    columns.Stored("AnnoDistinta", AnnoDistinta);
    columns.Stored("IdDistinta", IdDistinta);
    columns.Stored("Incassata", Incassata);
    columns.Stored("Giacente", Giacente);
    columns.Stored("CodiceCorrispondente", CodiceCorrispondente, 12);
    columns.Stored("NoloCorrispondente", NoloCorrispondente);
    columns.Stored("AnnoBollCons", AnnoBollCons);
    columns.Stored("IdBollCons", IdBollCons);
    // Not 0 once the stock movement has been made. The save dialog reads it that way and then no
    // longer offers to move the goods.
    columns.Stored("IdMovMag", IdMovMag);
    columns.Stored("IdFattura", IdFattura);
    columns.Stored("IdGiacenza", IdGiacenza).Since(2);
    columns.Stored("MotivoGiacenza", MotivoGiacenza, 50).Since(2);
    columns.Stored("GiacentePresso", GiacentePresso, 50).Since(2);

    columns.Stored("PercIAC", PercIAC).Since(4);
    columns.Stored("PercProvv", PercProvv).Since(4);
    columns.Stored("ImpProvv", ImpProvv).Since(4);
    columns.Stored("Tariffa", Tariffa).Since(5);
    columns.Stored("TariffaConcordata", TariffaConcordata).Since(5);
    columns.Stored("Nota", Nota, 64).Since(6);
    columns.Stored("Destinazione", Destinazione, 64).Since(6);
    columns.Stored("Deposito", Deposito, 8).Code().Since(14);
    columns.Stored("Divisa", Divisa, 8).Code().Since(29);
    columns.Stored("ContrattoStandard", ContrattoStandard).Since(40);
    columns.Stored("Valore", Valore).Since(44);
    columns.Stored("Imballo", Imballo, 8).Since(52);

    // The three local columns hold descriptions for display and are not among the stored columns,
    // so nothing may rely on finding them in the table.
    columns.Local("DescriMagazzino", DescriMagazzino, 50);
    columns.Local("DescriFattura", DescriFattura, 50);
    columns.Local("DescriZona", DescriZona, 100);

    // A waybill goes out on one list at a time, and a delivery made from a pickup or from storage gives
    // its source back when it is deleted.
    columns.Names<TOrbDistinte>(AnnoDistinta, IdDistinta).GivenBack();
    // The row stores only the year and number of the delivery. The constant false supplies the
    // third key part, because the target is a delivery and never a pickup: 2024 and 31 lead to the
    // waybill with the key 2024, 31, false.
    columns.Names<TOrbBollette>(AnnoBollCons, IdBollCons, false).GivenBack();
    columns.Names<InvoiceRecord>(IdFattura);
    columns.Names<StockMovementRecord>(IdMovMag);
    columns.Names<TOrbPorti>(Porto);
    columns.Names<ReceiptBookRecord>(Bollettario);
    columns.Names<VatRegisterRecord>(RegistroIVA);
    // Customers and suppliers share one record type, so a code identifies a party only together
    // with its kind. The kind is fixed here because the waybill has no column for it.
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, CodiceCliente);
    columns.Names<TOrbZone>(Zona);
    columns.Names<TOrbLinee>(CodiceLinea);
    columns.Names<TOrbAutomezzi>(TargaAutomezzo);
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, MittCodice);
    // A branch code has meaning only under its customer, so changing MittCodice without MittSede
    // can leave a branch that the new customer does not have.
    columns.Names<CustomerBranchRecord>(PartyKind::Customer, MittCodice, MittSede);
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, DestCodice);
    columns.Names<CustomerBranchRecord>(PartyKind::Customer, DestCodice, DestSede);
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, PrMittCodice);
    // The partner carrier is looked up among the suppliers. The same code in CodiceCliente would
    // mean a different party.
    columns.Names<CustomerSupplierRecord>(PartyKind::Supplier, CodiceCorrispondente);
    columns.Names<VatCodeRecord>(CodiceIVA);
    // Advanced expenses and stamp duty have VAT codes of their own, because an alternative code of
    // the customer replaces only CodiceIVA when the waybill is billed.
    columns.Names<VatCodeRecord>(CodiceIVAAnticipata);
    columns.Names<VatCodeRecord>(CodiceIVABollo);
    columns.Names<StorageRecord>(Deposito);
    columns.Names<CurrencyRecord>(Divisa);
    columns.Names<PackagingRecord>(Imballo);
    columns.Caption("bollette");
    // An invoice is cancelled only once nothing names it, which is asked of every waybill for each one.
    columns.Index(IdFattura);
    // The number is on the same scale as those given to Since. The charge table shows the link:
    // its key column Ritiro dates from 19, and that table is rekeyed at 19.
    columns.RekeyedAt(55);
}

}  // namespace velonte
