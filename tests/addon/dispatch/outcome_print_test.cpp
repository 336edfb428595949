#include <regex>

#include "tests/addon/dispatch/outcome_office.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

class OutcomePrint : public OutcomeOffice {
protected:
    // What the print shows beside the label, in the trip's facts.
    static std::string Fact(const std::string& html, const std::string& label) {
        std::smatch found;
        const std::regex cell("<td class=\"label\">" + label + "</td><td>([^<]*)</td>");
        return std::regex_search(html, found, cell) ? found[1].str() : "(no " + label + ")";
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

}  // namespace
}  // namespace velonte
