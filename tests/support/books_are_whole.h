#pragma once

#include <string>
#include <vector>

namespace velonte {

// Reads the whole company as it stands and returns each thing that is wrong with its books, one line each:
// a link to a document that does not exist, a detail row without its master, a journal entry that does
// not balance, a counter whose next number a document already has, a fiscal number given twice, a receipt
// book or VAT register with a hole, with a document of another year or dated before the number ahead of it,
// or whose counter holds another date than its last number's, a waybill billed or cashed, or a dispatch
// list paid, more than once, goods of one shipment moved out of stock more often than it carries them, and a
// customer whose receivable in the company's currency is not what his open items hold.
// Empty when the books are whole.
std::vector<std::string> BooksAreWhole();

}  // namespace velonte
