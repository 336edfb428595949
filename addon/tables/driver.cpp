/*
 * Maps a driver to his table: the columns hold his usual line, the agent's code and the rates he
 * is paid by, and the links name the tables that those codes come from.
 */
#include "addon/tables/driver.h"

#include "addon/tables/line.h"
#include "host/erp/currencies.h"

namespace velonte {

void TOrbAutisti::Describe(Columns& columns) {
    columns.Key("Codice", Codice, 10).Code();
    columns.Stored("Nome", Nome, 50);
    columns.Stored("CodiceLinea", CodiceLinea, 10).Code();
    columns.Stored("Agente", Agente, 8).Code().Since(15);
    columns.Stored("PercNolo", PercNolo).Since(15);
    columns.Stored("ImportoKm", ImportoKm).Since(15);
    columns.Stored("ImportoRitiro", ImportoRitiro).Since(15);
    columns.Stored("ImportoConsegna", ImportoConsegna).Since(15);
    // The currency of the three amounts above; PercNolo is a share and has none of its own.
    columns.Stored("Divisa", Divisa, 8).Code().Since(34);
    // Drivers, lines and vehicles all carry these two codes; the Com_ and CdC_ settings rank them.
    columns.Stored("Commessa", Commessa, 10).Code().Since(50);
    columns.Stored("Centro", Centro, 8).Code().Since(50);
    columns.Names<TOrbLinee>(CodiceLinea);
    columns.Names<AgentRecord>(Agente);
    columns.Names<CurrencyRecord>(Divisa);
    columns.Names<JobOrderRecord>(Commessa);
    columns.Names<CostCentreRecord>(Centro);
    columns.Caption("autisti");
}

}  // namespace velonte
