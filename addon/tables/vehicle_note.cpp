/*
 * Maps a vehicle note to its table: the plate and a row number form the key, so one vehicle can
 * have many notes. The note belongs to its vehicle, while the invoice and the party are only named
 * by it.
 */
#include "addon/tables/vehicle_note.h"

#include "addon/tables/vehicle.h"
#include "host/erp/invoice_records.h"
#include "host/erp/parties.h"

namespace velonte {

void TOrbAutomezziNote::Describe(Columns& columns) {
    columns.Key("Targa", Targa, 10).Code();
    columns.Key("Riga", Riga);
    columns.Stored("Annotazioni", Annotazioni, 50);
    columns.Stored("TipoDocRif", TipoDocRif);
    columns.Stored("DataDocRif", DataDocRif);
    columns.Stored("NrDocRif", NrDocRif, 10);
    columns.Stored("IdDocRif", IdDocRif);
    columns.Stored("TipoCliFor", TipoCliFor).Since(31);
    columns.Stored("CliFor", CliFor, 12).Since(31);
    columns.Stored("Importo", Importo).Since(31);

    columns.Local("RagSoc", RagSoc, 64);
    columns.BelongsTo<TOrbAutomezzi>(Targa);
    columns.Names<InvoiceRecord>(IdDocRif);
    // A party is found by kind and code together, so TipoCliFor and CliFor have to be set as a
    // pair.
    columns.Names<CustomerSupplierRecord>(TipoCliFor, CliFor);
    columns.Caption("note degli automezzi");
}

}  // namespace velonte
