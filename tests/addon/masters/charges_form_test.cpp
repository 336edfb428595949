/*
 * Drives the form of a charge, where an amount and a percentage exclude each other, and checks the
 * rule itself, ChargeAmountOrPercentage, on plain figures. The fixture leaves the clerk editing
 * the stored charge ASSIC, so each form test starts from a percentage of 2 and an amount of 0. The
 * last test needs neither form nor office.
 */
#include "addon/resources/charges_dialog.h"
#include "addon/tables/charge.h"
#include "addon/waybills/charge_rules.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::charge;
using testing::ThrowsMessage;

class ChargesForm : public Office {
protected:
    ChargesForm() { clerk.Open("RunFormSpese").Find({{Codice, "ASSIC"}}).Edit(); }
};

TEST_F(ChargesForm, AFigureThatIsNotZeroClearsTheOther) {
    clerk.Set(Percentuale, 10.0).Set(Importo, 5.0);
    EXPECT_EQ(clerk.Number(Percentuale), 0);
    clerk.Set(Importo, 0.0);
    EXPECT_EQ(clerk.Number(Importo), 0);
    EXPECT_EQ(clerk.Number(Percentuale), 0);
    clerk.Set(Importo, 7.5).Set(Percentuale, 3.0);
    EXPECT_EQ(clerk.Number(Importo), 0);
    // The field takes 0,001 as zero, so the percentage of 3 survives and 0 is what the save
    // stores.
    clerk.Set(Importo, "0,001");
    EXPECT_EQ(clerk.Number(Percentuale), 3);
    clerk.Save();

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(Find<TOrbSpese>("ASSIC")->Importo, 0);
    EXPECT_EQ(Find<TOrbSpese>("ASSIC")->Percentuale, 3);
}

TEST_F(ChargesForm, AFigureThatIsNoNumberIsRefusedAndTheOldOneStays) {
    // Trailing text, a second decimal comma and too many digits each end in an exception, with
    // both figures left alone.
    for (const char* typed : {"5 euro", "1,2,3", "99999999999999999999"}) {
        EXPECT_THAT([&] { clerk.Set(Importo, typed); }, ThrowsMessage<Refused>(HasSubstr("non è un numero")))
            << typed;
        EXPECT_THAT([&] { clerk.Set(Percentuale, typed); },
                    ThrowsMessage<Refused>(HasSubstr("non è un numero")))
            << typed;
    }
    EXPECT_EQ(clerk.Number(Percentuale), 2);
    EXPECT_EQ(clerk.Number(Importo), 0);
}

TEST(ChargeAmountOrPercentage, CountsWhatIsBelowTheToleranceAsZero) {
    struct Case {
        ChargeFigure typed;
        ChargeFigures figures;
        ChargeFigures kept;
    };
    // The tolerance lies between 5e-8 and 2e-7, whatever the sign. A typed figure below it clears
    // nothing, and is itself kept as typed instead of being rounded to 0.
    const Case cases[] = {
        {ChargeFigure::Amount, {.amount = 5e-8, .percentage = 10}, {.amount = 5e-8, .percentage = 10}},
        {ChargeFigure::Amount, {.amount = -2e-7, .percentage = 10}, {.amount = -2e-7, .percentage = 0}},
        {ChargeFigure::Percentage, {.amount = 4, .percentage = -5e-8}, {.amount = 4, .percentage = -5e-8}},
        {ChargeFigure::Percentage, {.amount = 4, .percentage = 2e-7}, {.amount = 0, .percentage = 2e-7}},
    };
    for (const Case& test : cases) {
        const ChargeFigures kept = ChargeAmountOrPercentage(test.figures, test.typed);
        EXPECT_EQ(kept.amount, test.kept.amount);
        EXPECT_EQ(kept.percentage, test.kept.percentage);
    }
}

}  // namespace
}  // namespace velonte
