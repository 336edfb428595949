#pragma once

#include <string>
#include <vector>

namespace velonte {

// Reads the whole company as it stands and returns each thing that is wrong with its books, one line each:
// a link to a document that does not exist, a detail row without its master, a journal entry that does
// not balance, a counter whose next number a document already has, a fiscal number given twice, a
// waybill billed or cashed, or a dispatch list paid, more than once, and goods of one shipment moved out
// of stock more often than it carries them. Empty when the books are whole.
std::vector<std::string> BooksAreWhole();

}  // namespace velonte
