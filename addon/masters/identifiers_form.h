#pragma once

#include "addon/tables/numbering.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

// A series is found by its year and its kind; a year of 0 leaves the key incomplete.
class DBTOrbIdentificatori : public DBTMaster<TOrbIdentificatori> {
    void SetFindableFields() override { SetFindable(Record.Anno, Record.TipoId); }
};

// The counters of the numbering series, set by hand: any number and date are taken, and the series goes
// on from the number saved, as long as no number after it is given yet.
class COrbIdentificatoriDoc : public CAbstractFormDoc {
public:
    DBTOrbIdentificatori MasterBinding;

private:
    void SetUpDocument() override;
    bool PrepareSave() override;
    bool OnDeleteRecord() override;

    // False, with a message naming the first of them, when a document already has `next` or a number
    // after it.
    bool GoesOnFreely(std::int64_t next);
};

class COrbIdentificatoriView : public CMasterFormView {
public:
    COrbIdentificatoriView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
