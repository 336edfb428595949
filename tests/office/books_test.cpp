/*
 * Plants one fault at a time in the sample company's books and expects BooksAreWhole to report
 * that fault and nothing else. The Put functions write rows straight into the tables, without the
 * forms, so that a case can build a state with a single flaw. Each case runs in a transaction of
 * its own, which keeps its rows from the next one. The untouched sample company must give an empty
 * report, or the cases could not count on exactly one line.
 */
#include "addon/tables/contract.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/dispatch_row.h"
#include "addon/tables/numbering.h"
#include "addon/tables/town.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "addon/tables/waybill_parcel.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "tests/support/books_are_whole.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

// A delivery of 2005 that the series counted.
void PutWaybill(int number, std::string_view fiscalNumber = "") {
    // The waybill and its series counter go in together, because a counter behind its waybills is
    // a fault of its own and would add a second line to the report.
    auto waybill = WithKey<TOrbBollette>(2005, number, false);
    waybill.Data = MakeDate(2005, 3, 1);
    waybill.Bollettario = "B1";
    waybill.Numero = fiscalNumber;
    Insert(waybill);
    auto counter = WithKey<TOrbIdentificatori>(2005, TipoId::SeriesDeliveryWaybill);
    const bool counted = Read(counter);
    // Update takes the row as it was read beside the changed one, so the copy has to be made
    // before UltimoNumero changes.
    const TOrbIdentificatori asRead = counter;
    // The counter only moves forward: putting waybill 1 after waybill 2 leaves it at 2.
    counter.UltimoNumero = std::max<long>(counter.UltimoNumero.Get(), number);
    if (counted) {
        Update(counter, asRead);
    } else {
        Insert(counter);
    }
}

// The text goes on a line of kind Description. Two invoices with the same text are how the case of
// a waybill billed twice is made.
void PutInvoice(int id, std::string_view description) {
    Insert(WithKey<InvoiceRecord>(id));
    auto line = WithKey<InvoiceLineRecord>(id, 1);
    line.Kind = LineKind::Description;
    line.Description = description;
    Insert(line);
}

void PutEntry(int id, double debit, double credit, std::string_view text = "") {
    Insert(WithKey<JournalEntryRecord>(id));
    int number = 0;
    for (const auto& [side, amount] : {std::pair{Side::Debit, debit}, std::pair{Side::Credit, credit}}) {
        auto line = WithKey<JournalLineRecord>(id, ++number);
        line.DebitOrCredit = side;
        line.Amount = amount;
        line.Text = text;
        Insert(line);
    }
}

// An entry in dollars that debits C008, or credits him for a negative amount, against the cash.
void PutDollarEntry(int id, double euro, double dollars) {
    auto entry = WithKey<JournalEntryRecord>(id);
    entry.Currency = "USD";
    Insert(entry);
    const Side customerSide = euro > 0 ? Side::Debit : Side::Credit;
    auto customer = WithKey<JournalLineRecord>(id, 1);
    customer.PartyType = PartyKind::Customer;
    customer.Party = "C008";
    for (auto [line, side] : {std::pair{customer, customerSide},
                              std::pair{WithKey<JournalLineRecord>(id, 2), Opposite(customerSide)}}) {
        line.DebitOrCredit = side;
        line.Currency = "USD";
        line.Amount = std::abs(euro);
        line.CurrencyAmount = std::abs(dollars);
        Insert(line);
    }
}

using Books = Office;

TEST_F(Books, TheSampleCompanyIsWhole) { EXPECT_THAT(BooksAreWhole(), IsEmpty()); }

TEST_F(Books, EachKindOfFaultIsReported) {
    // The fault labels the trace, make plants it, and reported is a piece of the expected message,
    // which may hold more text around it.
    struct Case {
        std::string_view fault;
        std::function<void()> make;
        std::string_view reported;
    };
    const Case cases[] = {
        {"an invoice gone",
         [] {
             // The waybill is first put whole and then pointed at an invoice that does not exist,
             // so that the broken link is its only flaw.
             PutWaybill(1);
             Change(WithKey<TOrbBollette>(2005, 1, false),
                    [](TOrbBollette& waybill) { waybill.IdFattura = 999; });
         },
         "VlnBollette 2005/1/0: IdFattura 999 names no row of Invoices"},
        {"a parcel without its waybill", [] { Insert(WithKey<TOrbBolletteColli>(2005, 7, false, 1)); },
         "VlnBolletteColli 2005/7/0/1: Anno 2005, IdBolletta 7, Ritiro 0 names no row of VlnBollette"},
        {"a list's row for a waybill gone",
         [] {
             Insert(WithKey<TOrbDistinte>(2005, 1));
             // The list gets its counter, set to its own number 1, so that the row's missing
             // waybill is all there is to report.
             auto counter = WithKey<TOrbIdentificatori>(2005, TipoId::SeriesDispatchList);
             counter.UltimoNumero = 1;
             Insert(counter);
             auto row = WithKey<TOrbDistinteRighe>(2005, 1, 1);
             row.AnnoBolletta = 2005;
             row.IdBolletta = 8;
             Insert(row);
         },
         "VlnDistinteRighe 2005/1/1: AnnoBolletta 2005, IdBolletta 8, Ritiro 0 names no row of VlnBollette"},
        {"a town in a zone gone",
         [] {
             auto town = WithKey<TOrbPaesi>("20100", "Milano Due");
             town.Zona = "XX";
             Insert(town);
         },
         "VlnPaesi '20100'/'Milano Due': Zona 'XX' names no row of VlnZone"},
        {"an invoice line without its invoice", [] { Insert(WithKey<InvoiceLineRecord>(900, 1)); },
         "InvoiceLines 900/1: Id 900 names no row of Invoices"},
        {"a contract of a customer gone", [] { Insert(WithKey<TOrbContratti>("C999", TipoContratto::Flat)); },
         "VlnContratti 'C999'/2031616003: CodiceCliente 'C999' names no row of Parties"},
        {"a parcel of an item gone, beside a charge that the waybill keeps unknown",
         [] {
             PutWaybill(1);
             auto parcel = WithKey<TOrbBolletteColli>(2005, 1, false, 1);
             parcel.Articolo = "XX";
             Insert(parcel);
             auto charge = WithKey<TOrbBolletteSpese>(2005, 1, false, 1);
             // YY is an unknown code as well, but the case expects a single line, about the
             // parcel's item. A check that began to report unknown charge codes would fail here.
             charge.CodiceSpesa = "YY";
             Insert(charge);
         },
         "VlnBolletteColli 2005/1/0/1: Articolo 'XX' names no row of Items"},
        {"an entry out of balance", [] { PutEntry(900, 100, 90); },
         "journal entry 900 is out of balance by 10"},
        {"a counter behind its waybills", [] { Insert(WithKey<TOrbBollette>(2005, 1, false)); },
         "proposes 1, already given"},
        {"a fiscal number given twice",
         [] {
             PutWaybill(1, "000005");
             PutWaybill(2, "000005");
         },
         "number 000005 of receipt book B1 2005 is given 2 times"},
        {"a waybill billed twice",
         [] {
             PutInvoice(900, "B.C.2005/000001 del 01/03/2005");
             PutInvoice(901, "B.C.2005/000001 del 01/03/2005");
         },
         "B.C.2005/000001 del 01/03/2005 on 2 documents"},
        {"a waybill cashed twice",
         [] {
             PutEntry(900, 50, 50, "B.C. Nr.2005/1 del 01/03/2005");
             PutEntry(901, 50, 50, "B.C. Nr.2005/1 del 01/03/2005");
         },
         "cash B.C. Nr.2005/1 del 01/03/2005 posted 2 times and taken back 0"},
        {"a dollar receipt at another rate that left euro on the customer",
         [] {
             // 125 dollars booked at 1,25 as 100 euro and cashed at 1,3077 as 95,59, with nothing posted
             // for the difference.
             PutDollarEntry(900, 100, 125);
             // In dollars the two entries cancel out, 125 against 125, so the open item below
             // holds 0.00. In euro 100 - 95.59 = 4.41 stays on the customer, and that is the
             // difference to be reported.
             PutDollarEntry(901, -95.59, -125);
             auto item = WithKey<OpenItemRecord>(902);
             item.Party = "C008";
             item.Currency = "USD";
             Insert(item);
             // Each row ties the open item to one of the entries through EntryId: the instalment
             // to 900 and the payment to 901.
             for (const auto& [line, kind, side, entry] :
                  {std::tuple{1, OpenItemRowKind::Instalment, Side::Debit, 900},
                   std::tuple{2, OpenItemRowKind::Payment, Side::Credit, 901}}) {
                 auto row = WithKey<OpenItemRowRecord>(902, line);
                 row.Kind = kind;
                 row.Party = "C008";
                 row.Currency = "USD";
                 row.DebitOrCredit = side;
                 row.Amount = 125;
                 row.EntryId = entry;
                 Insert(row);
             }
         },
         "customer C008 owes 4.41 in the company's currency on the entries of his open items, which hold "
         "0.00"},
        {"a collection in the books for a waybill not cashed",
         [] {
             // The waybill exists, with nothing on it to say that it was cashed, while the entry's
             // text names it as 2005/1.
             PutWaybill(1);
             PutEntry(900, 50, 50, "B.C. Nr.2005/1 del 01/03/2005");
         },
         "cash B.C. Nr.2005/1 del 01/03/2005 is held for a waybill not cashed"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fault);
        Transaction undone;
        // The transaction is not committed, so the cases can use the same ids, such as waybill 1
        // and entry 900, again and again.
        undone.Begin();
        test.make();
        // ElementsAre wants exactly one line. A new case must therefore also put whatever rows
        // keep its other records whole.
        EXPECT_THAT(BooksAreWhole(), ElementsAre(HasSubstr(test.reported)));
    }
}

}  // namespace
}  // namespace velonte
