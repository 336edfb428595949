#include <regex>

#include "tests/addon/dispatch/outcome_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

using testing::Not;

class OutcomePrint : public OutcomeOffice {
protected:
    // What the print shows beside the label, in the trip's facts.
    static std::string Fact(const std::string& html, const std::string& label) {
        std::smatch found;
        const std::regex cell("<td class=\"label\">" + label + "</td><td>([^<]*)</td>");
        return std::regex_search(html, found, cell) ? found[1].str() : "(no " + label + ")";
    }

    // The words of the print from those on, with one space between them.
    static std::string WordsFrom(const std::string& html, const std::string& start) {
        const std::string words = std::regex_replace(html, std::regex(R"((<[^>]*>|\s)+)"), " ");
        const std::size_t at = words.find(" " + start + " ");
        return at == std::string::npos ? "(no " + start + ")" : words.substr(at);
    }

    std::string PrintedOutcome() {
        clerk.Save().Ok();
        const auto prints = clerk.Printed();
        EXPECT_EQ(prints.size(), 1u);
        return prints.empty() ? "" : prints[0].html;
    }
};

// The van left at 84.200 km. The clerk records the deliveries before the driver has read the odometer out:
// the print has no reading at the return, so it tells no distance, until the clerk types 84.350.
TEST_F(OutcomePrint, TheDistanceIsLeftBlankUntilTheOdometerAtTheReturnIsTyped) {
    EditList().Set(Consegnata, 0, true).Set(Incassata, 0, true).Set(Consegnata, 2, true);
    ASSERT_EQ(clerk.Number(KmFinali), 0);
    std::string html = PrintedOutcome();
    EXPECT_EQ(Fact(html, "Km alla partenza"), "84.200");
    EXPECT_EQ(Fact(html, "Km al rientro"), "");
    EXPECT_EQ(Fact(html, "Km percorsi"), "");

    EditList().Set(KmFinali, 84350.0);
    html = PrintedOutcome();
    EXPECT_EQ(Fact(html, "Km al rientro"), "84.350");
    EXPECT_EQ(Fact(html, "Km percorsi"), "150");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// The driver came back from delivering 15 without the 244 euro that its recipient was to pay. On paper
// the row shows what was due and that it was not collected, and the totals show the 244 due beside the
// nothing collected; once the driver hands the money in and it is ticked, both say 244.
TEST_F(OutcomePrint, ARowDeliveredButNotCashedShowsWhatWasDueAndThatItWasNotCollected) {
    EditList().Set(Consegnata, 0, true).Set(Consegnata, 2, true);
    std::string html = PrintedOutcome();
    EXPECT_THAT(WordsFrom(html, "Consegna N. 15/2005"), HasSubstr(" Consegnata 244,00 EUR non incassato "));
    EXPECT_THAT(WordsFrom(html, "Consegna N. 14/2005"), HasSubstr(" Consegnata 3 bollette "))
        << "nothing to collect: no amount, no mark";
    EXPECT_THAT(WordsFrom(html, "3 bollette"), HasSubstr(" 244,00 EUR 0,00 EUR "));

    EditList().Set(Incassata, 0, true);
    html = PrintedOutcome();
    EXPECT_THAT(WordsFrom(html, "Consegna N. 15/2005"), HasSubstr(" Consegnata 244,00 EUR 244,00 EUR "));
    EXPECT_THAT(html, Not(HasSubstr("non incassato")));
    EXPECT_THAT(WordsFrom(html, "3 bollette"), HasSubstr(" 244,00 EUR 244,00 EUR "));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
