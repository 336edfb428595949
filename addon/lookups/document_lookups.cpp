#include "addon/lookups/document_lookups.h"

#include "addon/resources/run_forms.h"

namespace velonte {

HKLOrbBollette::HKLOrbBollette() : Lookup(run_form::BolletteConsegna, &TOrbBollette::IdBolletta) {}

void HKLOrbBollette::DefineQuery(TableCursor& query) {
    query.Where(Record.Anno, year_).Where(Record.Ritiro, pickups_);
    if (unlistedOnly_) query.Where(Record.IdDistinta, Comparison::AtMost, 0);
}

std::vector<const DataValue*> HKLOrbBollette::SummaryColumns() {
    return {&Record.Data, &Record.MittRagSoc, &Record.DestRagSoc, &Record.DestCitta};
}

HKLOrbDistinte::HKLOrbDistinte() : Lookup(run_form::Distinte, &TOrbDistinte::IdDistinta) {}

void HKLOrbDistinte::DefineQuery(TableCursor& query) { query.Where(Record.Anno, year_); }

std::vector<const DataValue*> HKLOrbDistinte::SummaryColumns() {
    return {&Record.Data, &Record.CodiceLinea, &Record.CodiceAutista, &Record.Descrizione};
}

}  // namespace velonte
