#include "addon/dispatch/outcome_form.h"
#include "addon/resources/confirm_operations_dialog.h"
#include "addon/resources/dispatch_dialog.h"
#include "addon/tables/dispatch_row.h"
#include "addon/tables/numbering.h"
#include "addon/tables/waybill.h"
#include "host/erp/journal.h"
#include "tests/office/shared_company.h"
#include "tests/support/all_rows.h"
#include "tests/support/driver_process.h"

namespace velonte {
namespace {

using namespace ids::dispatch;
using Key = std::pair<int, int>;

// Two dispatchers make up the day's lists at the same time, each at his own program.
class ListsMeet : public SharedCompany {
protected:
    // Deliveries 1 and 2 of 14 March on Milan's line, carriage paid, each with 100 to collect on delivery.
    ListsMeet() {
        Load(R"(
[VlnBollette]
Anno | IdBolletta | Data       | Porto  | CodiceCliente | CodiceLinea | DestCitta | NumeroColli | Peso | Divisa | Contrassegno
2005 | 1          | 2005-03-14 | FRANCO | C001          | L01         | Milano    | 1           | 5    | EUR    | 100
2005 | 2          | 2005-03-14 | FRANCO | C001          | L01         | Monza     | 2           | 8    | EUR    | 100

[VlnIdentificatori]
Anno | TipoId | UltimaData | UltimoNumero
2005 | 0      | 2005-03-14 | 2
)",
             {&SchemaOf<TOrbBollette>(), &SchemaOf<TOrbIdentificatori>()});
    }

    static Clerk& SaveUnprinted(Clerk& someone) {
        return someone.Save().Set(ids::confirm_operations::Stampa, false).Ok();
    }
    // A new list of the van that reads the barcode in.
    static void ReadIntoNewList(Clerk& someone, std::string_view van, std::string_view code) {
        someone.Open("RunFormDistinte").New().Set(TargaAutomezzo, std::string(van));
        someone.Set(BarCode, std::string(code)).Press(ReadBarcode);
    }
    // Everything delivered and cashed.
    static Clerk& RecordTheTrip(Clerk& someone, int list) {
        someone.Open("RunFormConsegne").Find({{IdDistinta, list}}).Edit();
        return someone.Press(outcome_commands::AllDelivered.id).Press(outcome_commands::AllCashed.id);
    }

    static Key ListOf(int number) {
        const TOrbBollette waybill = Find<TOrbBollette>(2005, number, false).value();
        return {waybill.AnnoDistinta, waybill.IdDistinta};
    }
    static bool IsRowOf(int list, int number) {
        for (const auto& row : DetailsOf<TOrbDistinteRighe>(WithKey<TOrbDistinte>(2005, list)))
            if (row.IdBolletta == number) return true;
        return false;
    }
    // What the cash account was debited with for the waybill.
    static std::vector<double> CashFor(int number) {
        std::vector<double> debits;
        const std::string text = "B.C. Nr.2005/" + std::to_string(number) + " del 14/03/2005";
        for (const JournalLineRecord& line : All<JournalLineRecord>()) {
            if (line.Account == "CASSA" && line.Text == text && line.DebitOrCredit == Side::Debit)
                debits.push_back(line.Amount);
        }
        return debits;
    }
};

// Both read delivery 1 (barcode 020051) into a new list; the first saves, then the second, whose save
// asks whether his list takes it over from the first one. Yes takes it, and No, for delivery 2, drops his
// row: either way the waybill is a row of the list whose key it carries, and once both outcomes are saved
// delivered and cashed its 100 is in the books once, posted by that list's outcome. The other outcome shows
// the waybill on the other list, and says that it left it alone.
TEST_F(ListsMeet, TwoListsThatReadTheSameWaybillLeaveItOnOneAndItsCashIsPostedOnce) {
    DriverProcess program(options);
    Clerk colleague(program.Line());
    Clerk clerk(options);
    for (const auto& [number, takesItOver] : {std::pair(1, true), std::pair(2, false)}) {
        SCOPED_TRACE(number);
        const std::string code = "02005" + std::to_string(number);
        ReadIntoNewList(clerk, "FA123BC", code);
        ReadIntoNewList(colleague, "FD456EF", code);
        SaveUnprinted(clerk);
        ASSERT_THAT(clerk.Boxes(), IsEmpty());
        const int first = static_cast<int>(clerk.Number(IdDistinta));

        SaveUnprinted(colleague);
        ASSERT_EQ(colleague.Question(), "La consegna N.2005/" + std::to_string(number) +
                                            " è già stata inserita in un'altra distinta!\n"
                                            "Vuoi inserirla comunque anche in questa distinta?");
        takesItOver ? colleague.Yes() : colleague.No();
        EXPECT_THAT(colleague.Boxes(), IsEmpty());
        ASSERT_EQ(colleague.FormMode(), Mode::Browse);
        const int second = static_cast<int>(colleague.Number(IdDistinta));
        const int holder = takesItOver ? second : first;
        EXPECT_EQ(ListOf(number), Key(2005, holder));
        EXPECT_TRUE(IsRowOf(holder, number));
        EXPECT_EQ(IsRowOf(second, number), takesItOver);

        RecordTheTrip(clerk, first);
        EXPECT_EQ(clerk.Text(OraIn, 0), takesItOver ? "distinta 2005/" + std::to_string(second) : "");
        SaveUnprinted(clerk);
        RecordTheTrip(colleague, second);
        SaveUnprinted(colleague);
        const std::string leftAlone = "La consegna N.2005/" + std::to_string(number) +
                                      ": esito non registrato, la bolletta è passata alla distinta 2005/" +
                                      std::to_string(second) + ".";
        EXPECT_EQ(clerk.Boxes(), takesItOver ? std::vector{leftAlone} : std::vector<std::string>{});
        EXPECT_THAT(colleague.Boxes(), IsEmpty());

        const TOrbBollette waybill = Find<TOrbBollette>(2005, number, false).value();
        EXPECT_TRUE(waybill.Incassata);
        EXPECT_EQ(waybill.ConsEffettiva, MakeDate(2005, 3, 15));
        EXPECT_EQ(ListOf(number), Key(2005, holder));
        EXPECT_EQ(CashFor(number), std::vector<double>{100});
    }
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The question comes before the save writes anything, so the colleague is not kept waiting while the
// clerk reads it: meanwhile he takes delivery 1 onto a third list. The clerk's Yes is about a list that no
// longer holds it, so his save is refused as it writes, and the next one asks about the third list.
TEST_F(ListsMeet, AWaybillTakenOnWhileTheClerkIsAskedRefusesTheSaveAndTheNextSaveAsksAgain) {
    DriverProcess program(options);
    Clerk colleague(program.Line());
    Clerk clerk(options);
    ReadIntoNewList(clerk, "FA123BC", "020051");
    ReadIntoNewList(colleague, "FD456EF", "020051");
    SaveUnprinted(colleague);
    const int first = static_cast<int>(colleague.Number(IdDistinta));
    const std::string question =
        "La consegna N.2005/1 è già stata inserita in un'altra distinta!\n"
        "Vuoi inserirla comunque anche in questa distinta?";
    SaveUnprinted(clerk);
    ASSERT_EQ(clerk.Question(), question);

    colleague.New().Set(TargaAutomezzo, "GG789HJ").AddRow(Rows).Set(IdBolletta, 0, 1).Yes();
    SaveUnprinted(colleague);
    ASSERT_THAT(colleague.Boxes(), IsEmpty());
    const int third = static_cast<int>(colleague.Number(IdDistinta));
    ASSERT_EQ(ListOf(1), Key(2005, third));

    clerk.Yes();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("La consegna N.2005/1 è stata presa da un'altra distinta o da una "
                                           "consegna durante il salvataggio: salvare di nuovo."));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(clerk.RowCount(Rows), 1);
    EXPECT_EQ(ListOf(1), Key(2005, third));
    SaveUnprinted(clerk);
    EXPECT_EQ(clerk.Question(), question);
    clerk.No();
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_EQ(clerk.RowCount(Rows), 0);
    EXPECT_EQ(ListOf(1), Key(2005, third));
    EXPECT_FALSE(IsRowOf(static_cast<int>(clerk.Number(IdDistinta)), 1));
    EXPECT_NE(first, third);
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
