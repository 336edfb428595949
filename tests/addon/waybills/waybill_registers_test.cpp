#include "addon/tables/numbering.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/invoice_records.h"
#include "tests/addon/waybills/delivery_office.h"
#include "tests/support/all_rows.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

namespace id = ids::waybill;
namespace box = ids::confirm_operations;

Date Today() { return MakeDate(2006, 1, 5); }

// A clerk at work on 5 January 2006. The two carriage-forward deliveries of the day are invoices 000001
// and 000002 of register VEN of 2006, and the carriage-paid one is 000001 of receipt book B1 of 2006.
class NewYearDeliveries : public DeliveryOffice {
protected:
    NewYearDeliveries() : DeliveryOffice(Company::Sample, Today()) {
        for (const char* porto : {"ASSEGN", "ASSEGN", "FRANCO"}) IssueDelivery(porto, Today());
    }

    // What a save numbers: the next delivery, the register's and the book's next numbers, and what it makes.
    struct Ledger {
        int delivery;
        std::string invoiceNumber;
        std::string bookNumber;
        std::size_t invoices;
        std::size_t waybills;
        bool operator==(const Ledger&) const = default;
    };
    static Ledger LedgerNow() {
        return {.delivery = NextNumber(2006, TipoId::SeriesDeliveryWaybill),
                .invoiceNumber = FiscalSeries::OfVatRegister("VEN", 2006).Propose(),
                .bookNumber = FiscalSeries::OfReceiptBook("B1", 2006).Propose(),
                .invoices = All<InvoiceRecord>().size(),
                .waybills = All<TOrbBollette>().size()};
    }
};

// A delivery of New Year's Eve, typed on 5 January, would take a number of the 2006 series; one of the
// 4th would come after the 5th's. Either is refused before anything is made, and the clerk, who keeps
// what he typed, dates it on the day and issues it under the next number.
TEST_F(NewYearDeliveries, ADeliveryDatedOutOfItsSeriesOrderIsRefusedAndIssuedOnceDatedOnTheDay) {
    const struct {
        const char* porto;
        Date date;
        std::string box;
        std::string number;
    } cases[] = {
        {"ASSEGN", MakeDate(2005, 12, 31),
         "Un documento del 31/12/2005 non può avere un numero del registro IVA VEN del 2006: la sua data non "
         "è "
         "di quell'anno.",
         "000003"},
        {"FRANCO", MakeDate(2005, 12, 31),
         "Un documento del 31/12/2005 non può avere un numero del bollettario B1 del 2006: la sua data non è "
         "di quell'anno.",
         "000002"},
        {"ASSEGN", MakeDate(2006, 1, 4),
         "Un documento del 04/01/2006 non può avere un numero del registro IVA VEN del 2006: l'ultimo, "
         "000003, è del 05/01/2006.",
         "000004"},
        {"FRANCO", MakeDate(2006, 1, 4),
         "Un documento del 04/01/2006 non può avere un numero del bollettario B1 del 2006: l'ultimo, 000002, "
         "è del 05/01/2006.",
         "000003"},
    };
    for (const auto& [porto, date, refusal, number] : cases) {
        SCOPED_TRACE(std::string(porto) + " " + FormatDate(date));
        const Ledger before = LedgerNow();
        TypeDelivery(porto, date).Save().Set(box::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), ElementsAre(refusal));
        EXPECT_EQ(clerk.FormMode(), Mode::New);
        EXPECT_EQ(LedgerNow(), before);

        clerk.Set(id::Data, Today());
        AnswerNoToEveryQuestion();
        clerk.Save().Set(box::Stampa, false).Ok();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        const TOrbBollette issued = Find<TOrbBollette>(2006, before.delivery, false).value();
        EXPECT_TRUE(issued.Emessa);
        EXPECT_EQ(issued.Numero, number);
        EXPECT_EQ(issued.Data, Today());
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
