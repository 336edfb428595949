#include "addon/tables/vehicle_note.h"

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
}

}  // namespace velonte
