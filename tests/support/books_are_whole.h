#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace velonte {

struct TOrbBollette;

// Reads the whole company as it stands and returns each thing that is wrong with its books, one line each:
// a link to a document that does not exist, a detail row without its master, a journal entry that does
// not balance, a counter whose next number a document already has, a fiscal number given twice, a receipt
// book or VAT register with a hole, with a document of another year or dated before the number ahead of it,
// or whose counter holds another date than its last number's, a waybill billed or cashed, or a dispatch
// list paid, more than once, goods of one shipment moved out of stock more often than it carries them, and a
// customer whose receivable in the company's currency is not what his open items hold.
// Empty when the books are whole.
std::vector<std::string> BooksAreWhole();

// What the journal holds of one waybill's cash: the entries that posted its collection, those that took
// it back, and what their lines put on each account, debits less credits, in the company's currency.
struct CashCollections {
    std::set<long> entries;
    std::set<long> reversals;
    std::map<std::string, double> onAccount;

    // How many times the books hold it collected.
    long Standing() const { return static_cast<long>(entries.size()) - static_cast<long>(reversals.size()); }
};

// The text that names the waybill on the lines of its cash entries: "B.C. Nr.2005/12 del 14/03/2005". A
// reversal's lines name it after "Storno ", and the list after it.
std::string CashText(const TOrbBollette& waybill);
// By that text, every waybill whose cash the journal has seen.
std::map<std::string, CashCollections> CashCollectionsByWaybill();

}  // namespace velonte
