/*
 * Narrows the lookups of waybills and dispatch lists to the documents that a typed number may
 * mean. Both search by number, so DefineQuery adds the year, and for waybills also whether they
 * are pickups, which is part of their key.
 */
#include "addon/lookups/document_lookups.h"

#include "addon/resources/run_forms.h"

namespace velonte {

void WhereWaitingToGoOut(TableCursor& query, const TOrbBollette& row) {
    // Zero and negative IdDistinta both count as being on no list.
    query.Where(row.IdDistinta, Comparison::AtMost, 0).Where(row.ConsEffettiva, Operand());
    query.Where(row.Incassata, false).Where(row.Giacente, false).Where(row.IdBollCons, 0);
}

HKLOrbBollette::HKLOrbBollette() : Lookup(run_form::BolletteConsegna, &TOrbBollette::IdBolletta) {}

void HKLOrbBollette::DefineQuery(TableCursor& query) {
    query.Where(Record.Anno, year_).Where(Record.Ritiro, pickups_);
    if (unlistedOnly_) WhereWaitingToGoOut(query, Record);
}

// These point into the lookup's own Record, so they last no longer than the lookup.
std::vector<const DataValue*> HKLOrbBollette::SummaryColumns() {
    return {&Record.Data, &Record.MittRagSoc, &Record.DestRagSoc, &Record.DestCitta};
}

HKLOrbDistinte::HKLOrbDistinte() : Lookup(run_form::Distinte, &TOrbDistinte::IdDistinta) {}

void HKLOrbDistinte::DefineQuery(TableCursor& query) { query.Where(Record.Anno, year_); }

std::vector<const DataValue*> HKLOrbDistinte::SummaryColumns() {
    return {&Record.Data, &Record.CodiceLinea, &Record.CodiceAutista, &Record.Descrizione};
}

}  // namespace velonte
