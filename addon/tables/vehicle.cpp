/*
 * Maps a vehicle to its table: its usual driver, odometer, load limits and expiry dates, with
 * links to the driver, job order and cost centre.
 */
#include "addon/tables/vehicle.h"

#include "addon/tables/driver.h"
#include "host/erp/masters.h"

namespace velonte {

void TOrbAutomezzi::Describe(Columns& columns) {
    columns.Key("Targa", Targa, 10).Code();
    columns.Stored("Descrizione", Descrizione, 50);
    // As wide as the key of TOrbAutisti, 10, so any driver's code fits.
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
    // The same pair as in drivers and lines, ranked by Com_Automezzo and CdC_Automezzo.
    columns.Stored("Commessa", Commessa, 10).Code().Since(50);
    columns.Stored("Centro", Centro, 8).Code().Since(50);
    columns.Names<TOrbAutisti>(CodiceAutista);
    columns.Names<JobOrderRecord>(Commessa);
    columns.Names<CostCentreRecord>(Centro);
    columns.Caption("automezzi");
}

}  // namespace velonte
