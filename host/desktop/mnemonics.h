#pragma once

#include <QMenu>

namespace velonte {

// Marks a letter of each item of the menu, so that the letter picks it once the menu is open. An item that
// has its own keeps it; the others take the first free letter that starts a word, else any free letter.
// Separators and items with no free letter are left alone.
void GiveMnemonics(QMenu& menu);

// The text with the first of its letters that is not taken marked as the mnemonic, and that letter taken.
QString WithMnemonic(const QString& text, QString& taken);

}  // namespace velonte
