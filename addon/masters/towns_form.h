#pragma once

#include "addon/lookups/master_lookups.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

// A town is known by its postal code and its name together, and either may be corrected: the town is
// then renamed, under the key it was read with.
class DBTOrbPaesi : public DBTMaster<TOrbPaesi> {
public:
    void LockFieldsForEdit() override {}

private:
    void SetFindableFields() override;
};

class COrbPaesiDoc : public CAbstractFormDoc {
public:
    DBTOrbPaesi MasterBinding;
    HKLOrbZone ZonaLink;
    HKLOrbZone ZonaDiversaLink;

private:
    void SetUpDocument() override;
};

class COrbPaesiView : public CMasterFormView {
public:
    COrbPaesiView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
