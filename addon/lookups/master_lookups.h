/*
 * Gives each master table a lookup by passing the shared Lookup template a run_form entry, the key
 * column and the column that describes the row. The classes add no filter or state of their own,
 * so what they do at run time is the template's work.
 */
#pragma once

#include "addon/resources/run_forms.h"
#include "addon/tables/charge.h"
#include "addon/tables/driver.h"
#include "addon/tables/freight_term.h"
#include "addon/tables/line.h"
#include "addon/tables/town.h"
#include "addon/tables/vehicle.h"
#include "addon/tables/zone.h"
#include "host/forms/hot_key_link.h"

namespace velonte {

class HKLOrbPaesi : public Lookup<TOrbPaesi> {
public:
    HKLOrbPaesi() : Lookup(run_form::Paesi, &TOrbPaesi::Codice, &TOrbPaesi::Descrizione) {}
};

class HKLOrbSpese : public Lookup<TOrbSpese> {
public:
    HKLOrbSpese() : Lookup(run_form::Spese, &TOrbSpese::Codice, &TOrbSpese::Descrizione) {}
};

class HKLOrbZone : public Lookup<TOrbZone> {
public:
    HKLOrbZone() : Lookup(run_form::Zone, &TOrbZone::Codice, &TOrbZone::Descrizione) {}
};

// Vehicles are found by Targa, where the other tables here use Codice.
class HKLOrbAutomezzi : public Lookup<TOrbAutomezzi> {
public:
    HKLOrbAutomezzi() : Lookup(run_form::Automezzi, &TOrbAutomezzi::Targa, &TOrbAutomezzi::Descrizione) {}
};

// Nome takes the place that Descrizione has in the other lookups.
class HKLOrbAutisti : public Lookup<TOrbAutisti> {
public:
    HKLOrbAutisti() : Lookup(run_form::Autisti, &TOrbAutisti::Codice, &TOrbAutisti::Nome) {}
};

class HKLOrbLinee : public Lookup<TOrbLinee> {
public:
    HKLOrbLinee() : Lookup(run_form::Linee, &TOrbLinee::Codice, &TOrbLinee::Descrizione) {}
};

class HKLOrbPorti : public Lookup<TOrbPorti> {
public:
    HKLOrbPorti() : Lookup(run_form::Porti, &TOrbPorti::Codice, &TOrbPorti::Descrizione) {}
};

}  // namespace velonte
