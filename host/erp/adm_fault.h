#pragma once

#include "host/erp/adm_object.h"

namespace velonte {

enum class AdmStep { Create, Start, Load, Save, Delete };

// For tests: while it lives, that step of that document object fails, after `spared` of them went well.
// A save or a deletion fails when all its rows are written, so that there is something to roll back.
//
//     const AdmFault secondInvoiceFails(AdmObjectId::SalesDocument, AdmStep::Save, 1);
class AdmFault {
public:
    AdmFault(AdmObjectId object, AdmStep step, int spared = 0);
    ~AdmFault();
    AdmFault(const AdmFault&) = delete;
    AdmFault& operator=(const AdmFault&) = delete;

    static bool Strikes(AdmObjectId object, AdmStep step);

private:
    AdmObjectId object_;
    AdmStep step_;
    mutable int spared_;
};

}  // namespace velonte
