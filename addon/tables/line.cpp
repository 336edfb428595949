/*
 * Maps a delivery round to its table, with the job order and cost centre that compete with those
 * of the vehicle and the driver.
 */
#include "addon/tables/line.h"

#include "host/erp/masters.h"

namespace velonte {

void TOrbLinee::Describe(Columns& columns) {
    columns.Key("Codice", Codice, 8).Code();
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("Commessa", Commessa, 10).Code().Since(50);
    columns.Stored("Centro", Centro, 8).Code().Since(50);
    columns.Names<JobOrderRecord>(Commessa);
    columns.Names<CostCentreRecord>(Centro);
    columns.Caption("linee");
}

}  // namespace velonte
