/*
 * Keeps the living faults in one list, which each constructor joins and each destructor leaves;
 * Strikes asks that list whether a step must fail.
 */
#include "host/erp/adm_fault.h"

#include <algorithm>

namespace velonte {
namespace {

std::vector<const AdmFault*> faults;

}  // namespace

AdmFault::AdmFault(AdmObjectId object, AdmStep step, int spared)
    : object_(object), step_(step), spared_(spared) {
    faults.push_back(this);
}

AdmFault::~AdmFault() { std::erase(faults, this); }

bool AdmFault::Strikes(AdmObjectId object, AdmStep step) {
    return std::ranges::any_of(faults, [&](const AdmFault* fault) {
        // With `spared` 1, the first matching call sees 1 and passes, and the second sees 0 and
        // strikes, as do later ones.
        return fault->object_ == object && fault->step_ == step && fault->spared_-- <= 0;
    });
}

}  // namespace velonte
