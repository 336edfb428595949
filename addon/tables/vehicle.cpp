#include "addon/tables/vehicle.h"

namespace velonte {

void TOrbAutomezzi::Describe(Columns& columns) {
    columns.Key("Targa", Targa, 10).Code();
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("CodiceAutista", CodiceAutista, 10).Code();
    columns.Stored("KmCorrente", KmCorrente);
    columns.Stored("PortataKg", PortataKg);
    columns.Stored("CapacitaMQ", CapacitaMQ);
    columns.Stored("Larghezza", Larghezza);
    columns.Stored("Profondita", Profondita);
    columns.Stored("Altezza", Altezza);
    columns.Stored("ScadBollo", ScadBollo).Since(25);
    columns.Stored("ScadAssic", ScadAssic).Since(25);
    columns.Stored("Annotazioni", Annotazioni, 150).Since(25);
    columns.Stored("Commessa", Commessa, 10).Code().Since(50);
    columns.Stored("Centro", Centro, 8).Code().Since(50);
}

}  // namespace velonte
