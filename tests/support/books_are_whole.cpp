/*
 * Searches the whole database for facts that contradict each other and describes each one in a
 * sentence. BooksAreWhole makes one Audit, which loads waybills, journal lines and dispatch lists
 * when it is built; its checks then run one after another, read the other tables they need, and
 * add to the same list. No check stops at its first finding or depends on another's result, so
 * their order decides only the order of the messages. Cash is tied to its waybill by text alone:
 * CashText writes that text, and CashCollectionsOf looks for it in the journal lines. The books
 * must not change while an Audit is at work.
 */
#include "tests/support/books_are_whole.h"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "addon/tables/dispatch_list.h"
#include "addon/tables/numbering.h"
#include "addon/tables/registration.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_parcel.h"
#include "host/database/database.h"
#include "host/database/references.h"
#include "host/database/rows.h"
#include "host/erp/core_application.h"
#include "host/erp/core_tables.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/movements.h"
#include "host/erp/open_items.h"
#include "host/values/text.h"
#include "tests/support/all_rows.h"

namespace velonte {
namespace {

// Pickups and deliveries are numbered apart, so "2024/7 pickup" and "2024/7 delivery" are two
// waybills and the kind must be part of the key.
std::string WaybillKey(int year, long number, bool pickup) {
    return std::to_string(year) + "/" + std::to_string(number) + (pickup ? " pickup" : " delivery");
}
std::string ListKey(int year, long number) { return std::to_string(year) + "/" + std::to_string(number); }

template <class Record>
std::set<long> Ids() {
    std::set<long> ids;
    for (const Record& record : All<Record>()) ids.insert(record.Id.Get());
    return ids;
}

// The quotes make an empty code visible in a message, as ''. Whatever is neither a number nor text
// is written as null.
std::string CellText(const Cell& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell)) return std::to_string(*number);
    if (const auto* number = std::get_if<double>(&cell)) return std::to_string(*number);
    if (const auto* text = std::get_if<std::string_view>(&cell)) return "'" + std::string(*text) + "'";
    return "null";
}

// The condition that a column holds something, which blank means that its reference names nothing.
std::optional<std::string> Filled(const Column& column) {
    // Without a condition, every row of the table has its reference checked.
    if (!CanBeBlank(column)) return std::nullopt;
    // Blank is the empty text, a NULL date, or zero for the other types. The caller writes "t." in
    // front of the result, so each condition must begin with the column's name.
    switch (column.type) {
        case DataType::String:
            return column.quotedName + " <> ''";
        case DataType::Date:
            return column.quotedName + " IS NOT NULL";
        default:
            return column.quotedName + " <> 0";
    }
}

// By the text that names the waybill, what the lines hold of each waybill's cash.
std::map<std::string, CashCollections> CashCollectionsOf(const std::vector<JournalLineRecord>& lines) {
    // With D for the date, "Storno B.C. Nr.2024/7 del D, distinta 2024/3" is cut to "B.C.
    // Nr.2024/7 del D", the very text of the collection it takes back, so both land under one key.
    constexpr std::string_view TakenBack = "Storno ";
    constexpr std::string_view ListNamed = ", distinta ";
    std::map<std::string, CashCollections> collections;
    for (const JournalLineRecord& line : lines) {
        const std::string text = line.Text.Get();
        CashCollections* of = nullptr;
        if (text.starts_with("B.C. Nr.")) {
            of = &collections[text];
            // A set of entry ids, so an entry with several lines of the same text counts as one
            // collection.
            of->entries.insert(line.Id.Get());
        } else if (const std::size_t list = text.find(ListNamed);
                   text.starts_with(TakenBack) && list != std::string::npos) {
            of = &collections[text.substr(TakenBack.size(), list - TakenBack.size())];
            of->reversals.insert(line.Id.Get());
        }
        // Lines with neither text are passed over. Debits add and credits subtract: 100 debited
        // and later credited back leave 0 on the account.
        if (of)
            of->onAccount[line.Account.Get()] +=
                line.DebitOrCredit == Side::Debit ? line.Amount.Get() : -line.Amount.Get();
    }
    return collections;
}

class Audit {
public:
    Audit() {
        // The rows are there already, because the members below are initialised before this body
        // runs. The keys let Counters look up a proposed number without going through the rows
        // again.
        for (const TOrbBollette& waybill : waybills_)
            waybillKeys_.insert(WaybillKey(waybill.Anno, waybill.IdBolletta, waybill.Ritiro));
        for (const TOrbDistinte& list : lists_) listKeys_.insert(ListKey(list.Anno, list.IdDistinta));
    }

    std::vector<std::string> wrongs;

    void Wrong(std::string what) { wrongs.push_back(std::move(what)); }

    // Every reference that a table declares names a row that is there.
    void References() {
        // Filled by the same functions that register the core and add-on tables, so a table added
        // there is checked here with no change.
        DatabaseCatalog catalog;
        RegisterCoreTables(catalog);
        RegisterOrbTables(catalog);
        for (const TableSchema* table : catalog.Tables()) {
            for (const Reference& reference : table->references) {
                // Such a reference may hold a code that names no row, so it cannot be wrong.
                if (!reference.keepsUnknownCodes) References(*table, reference);
            }
        }
    }

    // Builds one query for the reference. For a table T with key Id, whose text column C names a
    // row of N by its key K, it is in essence: SELECT t.Id, t.C FROM T t WHERE t.C <> '' AND NOT
    // EXISTS (SELECT 1 FROM N n WHERE n.K = t.C). Each row that comes back is a wrong.
    void References(const TableSchema& table, const Reference& reference) {
        const TableSchema& named = reference.named();
        std::vector<std::string> shown;
        std::vector<std::string> referring;
        std::vector<std::string> conditions;
        std::vector<std::string> matches;
        std::vector<Operand> values;
        for (const Column& column : table.Key()) shown.push_back("t." + column.quotedName);
        // The parts pair by position with the key columns of the named table. Each part is either
        // a column of the referring table or a fixed value.
        for (std::size_t part = 0; part < reference.parts.size(); ++part) {
            const std::string& key = named.Key()[part].quotedName;
            if (const auto position = reference.parts[part].column) {
                const Column& column = table.columns[*position];
                shown.push_back("t." + column.quotedName);
                referring.push_back(column.name);
                // The conditions are joined with AND, so a reference with even one blank part
                // counts as naming nothing.
                if (const auto filled = Filled(column)) conditions.push_back("t." + *filled);
                matches.push_back("n." + key + " = t." + column.quotedName);
            } else {
                matches.push_back("n." + key + " = ?");
                // Pushed in the order in which the question marks are written, which is the order
                // they are bound in.
                values.push_back(reference.parts[part].value);
            }
        }
        // Always added, so the WHERE clause is never empty, even when no column can be blank.
        conditions.push_back("NOT EXISTS (SELECT 1 FROM " + named.quotedName + " n WHERE " +
                             Join(matches, " AND ") + ")");
        const std::string sql = "SELECT " + Join(shown, ", ") + " FROM " + table.quotedName + " t WHERE " +
                                Join(conditions, " AND ");
        const std::vector<Cell> parameters = ToCells(values);
        const std::size_t keyCount = table.Key().size();
        Database::Current().Query(sql, parameters, [&](Cells row) {
            std::vector<std::string> key;
            std::vector<std::string> names;
            for (std::size_t cell = 0; cell < row.size(); ++cell) {
                // A row follows the order of shown: first the table's key, then the referring
                // columns. With a key of two columns, cell 2 belongs to referring[0].
                if (cell < keyCount)
                    key.push_back(CellText(row[cell]));
                else
                    names.push_back(referring[cell - keyCount] + " " + CellText(row[cell]));
            }
            Wrong(table.name + " " + Join(key, "/") + ": " + Join(names, ", ") + " names no row of " +
                  named.name);
        });
    }

    void Balances() {
        std::map<long, double> imbalance;
        // Sums each entry by its id, debits as plus and credits as minus, so a balanced entry
        // comes to zero.
        for (const JournalLineRecord& line : journalLines_)
            imbalance[line.Id.Get()] +=
                line.DebitOrCredit == Side::Debit ? line.Amount.Get() : -line.Amount.Get();
        for (const auto& [entry, difference] : imbalance) {
            // Half a cent. Sums of binary fractions seldom come to exactly zero, while a real
            // difference is at least one cent.
            if (std::abs(difference) >= 0.005)
                Wrong("journal entry " + std::to_string(entry) + " is out of balance by " +
                      std::to_string(difference));
        }
    }

    void Counters() {
        // A series with no counter yet proposes 1, so each series that has documents is asked.
        std::set<std::pair<int, TipoId>> series;
        for (const TOrbBollette& waybill : waybills_) {
            series.emplace(waybill.Anno,
                           waybill.Ritiro ? TipoId::SeriesPickupWaybill : TipoId::SeriesDeliveryWaybill);
        }
        for (const TOrbDistinte& list : lists_) series.emplace(list.Anno, TipoId::SeriesDispatchList);
        for (const auto& [year, kind] : series) {
            const int next = NextNumber(year, kind);
            // Dispatch lists have keys of their own; for waybills the series also decides between
            // pickup and delivery. Only a proposal already in use is wrong here, so gaps in these
            // series are not reported.
            const bool inUse =
                kind == TipoId::SeriesDispatchList
                    ? listKeys_.contains(ListKey(year, next))
                    : waybillKeys_.contains(WaybillKey(year, next, kind == TipoId::SeriesPickupWaybill));
            if (inUse) {
                Wrong("series " + EnumOf<TipoId>(kind).FormatText() + " of " + std::to_string(year) +
                      " proposes " + std::to_string(next) + ", already given");
            }
        }

        Registers();

        // These five kinds of document are put in one set because an id given to any of them is
        // taken for all. With a LastId of 41, none of them may hold 42.
        std::set<long> documents;
        for (const auto& ids : {Ids<InvoiceRecord>(), Ids<JournalEntryRecord>(), Ids<StockMovementRecord>(),
                                Ids<AgentMovementRecord>(), Ids<OpenItemRecord>()}) {
            documents.insert(ids.begin(), ids.end());
        }
        for (const DocumentSequenceRecord& sequence : All<DocumentSequenceRecord>()) {
            if (documents.contains(sequence.LastId.Get() + 1))
                Wrong("the next document id " + std::to_string(sequence.LastId.Get() + 1) +
                      " is already given");
        }
    }

    // Fiscal numbers, by series: a receipt book's or a VAT register's, in the year whose series it is. Each
    // number is given once, from the first one given to the counter's last without a hole, to documents of
    // the series' year dated in the order of their numbers; the counter's last date is its last number's,
    // and its next number is free.
    void Registers() {
        // A waybill that is an invoice in itself holds its number together with that invoice.
        std::map<Series, std::map<std::string, Holders>> given;
        // Points into invoices, which must stay as it is while the map is in use.
        std::map<long, const InvoiceRecord*> invoiceOf;
        const auto invoices = All<InvoiceRecord>();
        for (const InvoiceRecord& invoice : invoices) {
            invoiceOf[invoice.Id.Get()] = &invoice;
            // An invoice left out here holds no fiscal number, yet it is in invoiceOf already, so
            // a waybill can still find it.
            if (!invoice.Stored || invoice.Register.Get().empty() || invoice.Number.Get().empty()) continue;
            Give(given[{false, invoice.Register.Get(), invoice.Year}][invoice.Number.Get()], invoice.Date,
                 "invoice " + invoice.Id.FormatText());
        }
        for (const TOrbBollette& waybill : waybills_) {
            // Only deliveries with a number written on them take part.
            if (waybill.Ritiro || waybill.Numero.Get().empty()) continue;
            const std::string holder =
                "waybill " + WaybillKey(waybill.Anno, waybill.IdBolletta, waybill.Ritiro);
            // The receipt book comes first: a waybill that names both a book and a VAT register
            // counts in the book alone.
            if (!waybill.Bollettario.Get().empty()) {
                Give(given[{true, waybill.Bollettario.Get(), waybill.Anno}][waybill.Numero.Get()],
                     waybill.Data, holder);
            } else if (!waybill.RegistroIVA.Get().empty()) {
                const auto invoice = invoiceOf.find(waybill.IdFattura.Get());
                // When register and number agree, the waybill gives the same holder text as its
                // invoice, such as "invoice 12". The set of holders keeps that once, so the number
                // does not look given twice. If either differs, the waybill stands as a holder of
                // its own.
                const bool itsInvoice = invoice != invoiceOf.end() &&
                                        invoice->second->Register == waybill.RegistroIVA &&
                                        invoice->second->Number == waybill.Numero;
                Give(given[{false, waybill.RegistroIVA.Get(), waybill.Anno}][waybill.Numero.Get()],
                     waybill.Data, itsInvoice ? "invoice " + waybill.IdFattura.FormatText() : holder);
            }
        }
        // Only series in which some document holds a number get here.
        for (const auto& [series, numbers] : given) Register(series, numbers);
    }

    // The runs describe what they bill or pay on a line of its own, and the cash posting writes the waybill
    // on its lines, so the same text on two documents means the same thing done twice. A collection taken
    // back names the waybill after "Storno ": the books hold a waybill's cash once at most, and exactly
    // while the waybill is stamped cashed.
    void Once() {
        std::map<std::string, std::set<long>> documentsOf;
        for (const InvoiceLineRecord& line : All<InvoiceLineRecord>()) {
            const std::string text = line.Description.Get();
            // Only description lines count, so an item or other line that happens to begin the
            // same way does no harm. The ids are kept as a set, so a text repeated within one
            // invoice is still one document.
            if (line.Kind == LineKind::Description && (text.starts_with("B.C.") || text.starts_with("Dist.")))
                documentsOf[text].insert(line.Id.Get());
        }
        for (const auto& [text, documents] : documentsOf) {
            if (documents.size() > 1) Wrong(text + " on " + std::to_string(documents.size()) + " documents");
        }

        std::map<std::string, bool> cashed;
        // Keyed by the same text that the cash lines carry, which is what lets the two be compared
        // below.
        for (const TOrbBollette& waybill : waybills_) cashed[CashText(waybill)] = waybill.Incassata;
        for (const auto& [text, collections] : CashCollectionsOf(journalLines_)) {
            const long held = collections.Standing();
            if (held < 0 || held > 1)
                Wrong("cash " + text + " posted " + std::to_string(collections.entries.size()) +
                      " times and taken back " + std::to_string(collections.reversals.size()));
            else if (const auto waybill = cashed.find(text);
                     waybill != cashed.end() && waybill->second != (held == 1))
                Wrong(
                    "cash " + text +
                    (held == 1 ? " is held for a waybill not cashed" : " is not held for a waybill cashed"));
        }
    }

    // Each customer's receivable in the company's currency is what his open items still hold, valued at the
    // rate that their invoices' entries booked: so a payment at another rate has posted its exchange
    // difference. The entries that count are those that open items name, their invoices' and their
    // payments': cash collected on a waybill that no posted invoice bills stands on account, and pays none.
    void Receivables() {
        // One customer's share of one entry, debits less credits, in the company's currency and in
        // the currency of the line. The two together give the rate at which the entry was booked.
        struct Booked {
            double company = 0;
            double own = 0;
        };
        // What each entry put on each customer.
        std::map<long, std::map<std::string, Booked>> onCustomer;
        for (const JournalLineRecord& line : journalLines_) {
            if (line.PartyType != PartyKind::Customer || line.Party.IsBlank()) continue;
            const double sign = line.DebitOrCredit == Side::Debit ? 1 : -1;
            Booked& booked = onCustomer[line.Id.Get()][line.Party.Get()];
            booked.company += sign * line.Amount;
            booked.own += sign * line.CurrencyAmount;
        }
        // An open item summed over its rows: what is still owed, the entries that booked its
        // instalments, and how many rows of other kinds it has.
        struct Item {
            double owed = 0;
            std::set<long> bookedBy;
            int payments = 0;
        };
        std::map<long, Item> items;
        std::map<long, std::set<long>> namedBy;
        for (const OpenItemRowRecord& row : All<OpenItemRowRecord>()) {
            Item& item = items[row.Id.Get()];
            item.owed += row.Owed();
            // Only instalment rows say which entries set the rate. The other rows are counted for
            // the rounding they may bring.
            if (row.Kind == OpenItemRowKind::Instalment)
                item.bookedBy.insert(row.EntryId.Get());
            else
                ++item.payments;
            // Takes the entry of every row, of whatever kind, since both sides of an item must be
            // in the sum drawn from the books.
            namedBy[row.Id.Get()].insert(row.EntryId.Get());
        }

        const auto companies = All<CompanyRecord>();
        // With no company record this is blank, and then only items with a blank currency are
        // taken at face value.
        const std::string company = companies.empty() ? "" : companies[0].Currency.Get();
        struct Receivable {
            double inBooks = 0;
            double inItems = 0;
            double tolerance = 0.005;
            std::set<long> entries;
        };
        std::map<std::string, Receivable> receivables;
        for (const OpenItemRecord& master : All<OpenItemRecord>()) {
            const std::string party = master.Party.Get();
            const Item& item = items[master.Id.Get()];
            Receivable& receivable = receivables[party];
            // A set, because one payment may settle several items of the same customer and its
            // entry must be added only once.
            receivable.entries.insert(namedBy[master.Id.Get()].begin(), namedBy[master.Id.Get()].end());
            if (master.Currency.IsBlank() || master.Currency == company) {
                receivable.inItems += item.owed;
                continue;
            }
            Booked booked;
            // Adds up what the instalments' entries put on this customer. An entry with no line
            // for him adds zero.
            for (const long entry : item.bookedBy) {
                booked.company += onCustomer[entry][party].company;
                booked.own += onCustomer[entry][party].own;
            }
            // Guards the division below. An item with nothing left to pay passes without a rate;
            // one that is still owed cannot be valued, and is reported.
            if (std::abs(booked.own) < 0.005) {
                if (std::abs(item.owed) >= 0.005)
                    Wrong("open item " + master.Id.FormatText() + " in " + master.Currency.Get() +
                          " has no entry that booked it");
                continue;
            }
            // An invoice of 100 in foreign currency booked at 90, with 40 still owed, counts as 40
            // * 90 / 100 = 36.
            receivable.inItems += item.owed * booked.company / booked.own;
            // Each payment is rounded to the cent at the rate booked.
            receivable.tolerance += 0.005 * item.payments;
        }
        for (auto& [party, receivable] : receivables) {
            for (const long entry : receivable.entries) {
                // An entry may touch several customers; only the share of this one is added.
                if (const auto on = onCustomer.find(entry); on != onCustomer.end())
                    receivable.inBooks += on->second[party].company;
            }
            if (std::abs(receivable.inBooks - receivable.inItems) > receivable.tolerance) {
                std::ostringstream what;
                what << std::fixed << std::setprecision(2) << "customer " << party << " owes "
                     << receivable.inBooks << " in the company's currency on the entries of his open items, "
                     << "which hold " << receivable.inItems;
                Wrong(what.str());
            }
        }
    }

    // A delivery that finds nobody is stored, and leaves again loaded into a new delivery, and so on: one
    // shipment. Its goods leave stock once, so no item goes out with its deliveries' movements more often
    // than the most pieces of it that one of them carries.
    void GoodsOut() {
        // From the key of a delivery to the key of the one it was loaded into next. A delivery
        // with no entry here is the last of its shipment.
        std::map<std::string, std::string> loadedInto;
        std::map<std::string, const TOrbBollette*> deliveries;
        for (const TOrbBollette& waybill : waybills_) {
            if (waybill.Ritiro) continue;
            const std::string key = WaybillKey(waybill.Anno, waybill.IdBolletta, false);
            deliveries[key] = &waybill;
            if (waybill.IdBollCons != 0)
                loadedInto[key] = WaybillKey(waybill.AnnoBollCons, waybill.IdBollCons, false);
        }
        // Follows the chain to its last delivery, whose key stands for the whole shipment: with 5
        // loaded into 8 and 8 into 12, all three give 12. The keys already seen end the walk if
        // the chain runs in a circle.
        const auto shipmentOf = [&](std::string key) {
            for (std::set<std::string> seen; loadedInto.contains(key) && seen.insert(key).second;)
                key = loadedInto[key];
            return key;
        };
        std::map<std::string, std::map<std::string, double>> carried;
        std::map<std::string, std::map<std::string, double>> movedOut;
        std::map<long, std::string> shipmentOfMovement;
        for (const auto& [key, delivery] : deliveries) {
            // Lets a stock movement line find its shipment by the movement's id. Zero means that
            // the delivery has no movement.
            if (delivery->IdMovMag != 0) shipmentOfMovement[delivery->IdMovMag.Get()] = shipmentOf(key);
        }
        std::map<std::string, std::map<std::string, double>> piecesOf;
        for (const TOrbBolletteColli& parcel : All<TOrbBolletteColli>()) {
            if (!parcel.Ritiro && !parcel.Articolo.Get().empty())
                piecesOf[WaybillKey(parcel.Anno, parcel.IdBolletta, false)][parcel.Articolo.Get()] +=
                    parcel.Quantita.Get();
        }
        for (const auto& [key, pieces] : piecesOf) {
            for (const auto& [item, count] : pieces) {
                // The largest count and not the sum, because a later delivery carries the same
                // goods again. A shipment whose two deliveries each list 5 pieces may take 5 out
                // of stock, not 10.
                double& most = carried[shipmentOf(key)][item];
                most = std::max(most, count);
            }
        }
        for (const StockMovementLineRecord& line : All<StockMovementLineRecord>()) {
            // Movements that no delivery names, such as those of other business, are passed over.
            if (const auto shipment = shipmentOfMovement.find(line.Id.Get());
                shipment != shipmentOfMovement.end())
                movedOut[shipment->second][line.Item.Get()] += line.Quantity.Get();
        }
        for (const auto& [shipment, items] : movedOut) {
            for (const auto& [item, count] : items) {
                // An item that no waybill of the shipment carries gives 0 here, so any quantity of
                // it that went out is reported.
                const double most = carried[shipment][item];
                // The margin absorbs the rounding of summed fractions.
                if (count > most + 1e-9) {
                    std::ostringstream what;
                    what << count << " pieces of " << item << " left stock with the shipment of waybill "
                         << shipment << ", which carries " << most;
                    Wrong(what.str());
                }
            }
        }
    }

private:
    // Receipt book or not, code, year.
    using Series = std::tuple<bool, std::string, int>;
    // The documents that hold one number, and the date of one of them.
    struct Holders {
        // Told apart by their text, so the same document entered twice counts once. More than one
        // means that the number was given twice.
        std::set<std::string> documents;
        DateValue date;
    };

    // The last date entered stays. For a number with several holders, that is the one the checks
    // of order and year go by.
    static void Give(Holders& holders, const DateValue& date, const std::string& document) {
        holders.documents.insert(document);
        holders.date = date;
    }

    // Numbers by their texts. One not written as the series writes them is no number of the series, and
    // counts only when it is given twice.
    void Register(const Series& series, const std::map<std::string, Holders>& numbers) {
        const auto& [isBook, code, year] = series;
        const std::string name =
            (isBook ? "receipt book " : "VAT register ") + code + " " + std::to_string(year);
        // Both kinds of counter are used through their common base, so everything below is the
        // same for receipt books and VAT registers.
        std::unique_ptr<FiscalCounterRecord> counter;
        if (isBook) {
            counter = std::make_unique<ReceiptBookNumberRecord>();
        } else {
            counter = std::make_unique<VatRegisterNumberRecord>();
        }
        SetKey(*counter, {code, year});
        // The result is set aside: a series with no counter stored goes on with what the record
        // then holds.
        std::ignore = Read(*counter);
        const int last = counter->LastNumber.Get();

        std::optional<int> first;
        // Starts at the counter's last number, so a counter that ran ahead of its documents shows
        // too: with documents 1 to 3 and a counter at 5, numbers 4 and 5 are reported as holes.
        int highest = last;
        for (const auto& [number, holders] : numbers) {
            if (holders.documents.size() > 1) {
                Wrong("number " + number + " of " + name + " is given " +
                      std::to_string(holders.documents.size()) + " times");
            }
            int position = 0;
            const auto [end, failure] =
                std::from_chars(number.data(), number.data() + number.size(), position);
            // The leading digits are read and written back as the series writes them, and the two
            // texts must agree. "12/A" counts as 12 only in a series that writes 12 that way.
            if (failure != std::errc() || end == number.data() || counter->NumberText(position) != number)
                continue;
            // The first number found is compared with itself, so it becomes the minimum.
            first = std::min(first.value_or(position), position);
            highest = std::max(highest, position);
        }
        const Holders* before = nullptr;
        // With no number of the series found, the start lies past the end and the loop does not
        // run. Numbers before the first one given are not holes.
        for (int position = first.value_or(highest + 1); position <= highest; ++position) {
            const std::string number = counter->NumberText(position);
            const auto held = numbers.find(number);
            if (held == numbers.end()) {
                Wrong(name + " has a hole at " + number);
                // After a hole there is no neighbour to compare with, so the next number's date is
                // checked for its year alone.
                before = nullptr;
                continue;
            }
            const DateValue& date = held->second.date;
            if (date.Year() != year) Wrong(name + " has " + number + " dated " + date.FormatText());
            // Equal dates are in order; only an earlier one is wrong.
            if (before && date < before->date) {
                Wrong(name + " has " + number + " dated " + date.FormatText() +
                      ", before the number ahead of it, " + "dated " + before->date.FormatText());
            }
            before = &held->second;
        }
        // The dates are compared only when a document holds the counter's last number; with no
        // such document there is nothing to compare.
        if (const auto held = numbers.find(counter->NumberText(last));
            last > 0 && held != numbers.end() && held->second.date != counter->LastDate) {
            Wrong(name + " holds the date " + counter->LastDate.FormatText() + " for its last number " +
                  held->first + ", dated " + held->second.date.FormatText());
        }
        const std::string next =
            (isBook ? FiscalSeries::OfReceiptBook(code, year) : FiscalSeries::OfVatRegister(code, year))
                .Propose();
        // Compared as text with all the numbers, also those that were not counted as part of the
        // series above.
        if (numbers.contains(next)) Wrong(name + " proposes " + next + ", already given");
    }

    // Loaded once, so all checks see the same rows. GoodsOut keeps pointers into this vector,
    // which must not grow or be replaced meanwhile.
    std::vector<TOrbBollette> waybills_ = All<TOrbBollette>();
    std::vector<JournalLineRecord> journalLines_ = All<JournalLineRecord>();
    std::vector<TOrbDistinte> lists_ = All<TOrbDistinte>();
    std::set<std::string> waybillKeys_;
    std::set<std::string> listKeys_;
};

}  // namespace

// Cash lines are matched with this text character by character. If its wording or the format of a
// number or date changes here but not on the lines, or the other way round, the cash no longer
// finds its waybill. CashCollectionsOf also relies on the opening "B.C. Nr.".
std::string CashText(const TOrbBollette& waybill) {
    return "B.C. Nr." + waybill.Anno.FormatText() + "/" + waybill.IdBolletta.FormatText() + " del " +
           waybill.Data.FormatText();
}

// Reads the journal afresh at each call, so a caller can compare the state before and after a
// posting.
std::map<std::string, CashCollections> CashCollectionsByWaybill() {
    return CashCollectionsOf(All<JournalLineRecord>());
}

std::vector<std::string> BooksAreWhole() {
    Audit audit;
    audit.References();
    audit.Balances();
    audit.Counters();
    audit.Once();
    audit.Receivables();
    audit.GoodsOut();
    return audit.wrongs;
}

}  // namespace velonte
