/*
 * Declares the zone form: the document owns the zone's record and the two lookups that explain its
 * codes, and the view binds the controls to them.
 */
#pragma once

#include "addon/lookups/master_lookups.h"
#include "addon/masters/code_table_binding.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

using DBTOrbZone = CodeTableBinding<TOrbZone>;

class COrbZoneDoc : public CAbstractFormDoc {
public:
    DBTOrbZone MasterBinding;
    HKLOrbZone ZonaAppartenenzaLink;
    HKLOrbLinee LineaLink;

private:
    void SetUpDocument() override;
};

class COrbZoneView : public CMasterFormView {
public:
    COrbZoneView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
