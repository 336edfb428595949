#pragma once

#include "host/forms/control.h"

namespace velonte {

struct DSOrbPaesi {
    // A town stored under two postal codes comes twice.
    static std::vector<std::string> NamesContaining(std::string_view text);
};

// Offers the towns whose names contain what the clerk has typed, and takes no other name.
class COrbPaesiComboBox : public CStrCombo {
public:
    using CStrCombo::CStrCombo;

    void OnEditTextChanged(std::string_view text) override;
};

}  // namespace velonte
