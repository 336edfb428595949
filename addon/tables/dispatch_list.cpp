/*
 * Ties the fields of a dispatch list to their table columns, adds working fields that are not
 * stored, and names the records its codes and ids refer to.
 */
#include "addon/tables/dispatch_list.h"

#include "addon/tables/driver.h"
#include "addon/tables/line.h"
#include "addon/tables/vehicle.h"
#include "host/erp/currencies.h"
#include "host/erp/invoice_records.h"
#include "host/erp/movements.h"

namespace velonte {

// The year is part of the key, so the same number can be used again in another year: list 12 of
// one year and list 12 of the next are different rows.
void TOrbDistinte::Describe(Columns& columns) {
    columns.Key("Anno", Anno);
    columns.Key("IdDistinta", IdDistinta);
    columns.Stored("Data", Data);
    columns.Stored("CodiceLinea", CodiceLinea, 8).Code();
    columns.Stored("TargaAutomezzo", TargaAutomezzo, 10).Code();
    columns.Stored("KmIniziali", KmIniziali);
    columns.Stored("KmFinali", KmFinali);
    columns.Stored("CodiceAutista", CodiceAutista, 10).Code();
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("Stampata", Stampata);
    columns.Stored("Costo", Costo).Since(9);
    columns.Stored("Annotazioni", Annotazioni, 150).Since(9);
    columns.Stored("IdFattura", IdFattura).Since(16);
    columns.Stored("IdMovAgente", IdMovAgente).Since(20);
    columns.Stored("Divisa", Divisa, 8).Code().Since(33);

    // These descriptions and totals live only in memory, so reading a row does not bring them
    // back; they have to be worked out again.
    columns.Local("DescriFattura", DescriFattura, 50);
    columns.Local("DescriMovAgente", DescriMovAgente, 50);
    columns.Local("TotPeso", TotPeso);
    columns.Local("TotVolume", TotVolume);
    columns.Local("TotNumeroColli", TotNumeroColli);
    columns.Local("TotControvalore", TotControvalore);

    // The invoice and the agent movement are referred to by id, the other masters by code.
    columns.Names<InvoiceRecord>(IdFattura);
    columns.Names<AgentMovementRecord>(IdMovAgente);
    columns.Names<TOrbLinee>(CodiceLinea);
    columns.Names<TOrbAutomezzi>(TargaAutomezzo);
    columns.Names<TOrbAutisti>(CodiceAutista);
    columns.Names<CurrencyRecord>(Divisa);
    columns.Caption("distinte");
}

}  // namespace velonte
