/*
 * Refills the combo's list from the towns table as the clerk types.
 */
#include "addon/controls/town_combo.h"

#include "addon/tables/town.h"

namespace velonte {

std::vector<std::string> DSOrbPaesi::NamesContaining(std::string_view text) {
    TOrbPaesi town;
    TableCursor towns(town);
    // The text is escaped before the wildcards go round it, so a typed % stands for itself.
    towns.WhereLike(town.Descrizione, "%" + EscapeLike(text) + "%");
    std::vector<std::string> names;
    while (towns.Next()) names.push_back(town.Descrizione.Get());
    return names;
}

void COrbPaesiComboBox::OnEditTextChanged(std::string_view text) {
    // An emptied field keeps its last list, since an empty text would match every name.
    if (!text.empty()) SetItems(DSOrbPaesi::NamesContaining(text));
}

}  // namespace velonte
