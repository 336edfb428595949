#pragma once

#include "host/forms/bindings.h"

namespace velonte {

// The binding of a table that is keyed by `Codice`, and found by that or by `Descrizione`.
template <class Row>
class CodeTableBinding : public DBTMaster<Row> {
    void SetFindableFields() override { SetFindable(this->Record.Codice, this->Record.Descrizione); }
};

}  // namespace velonte
