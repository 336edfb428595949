#pragma once

namespace velonte {

// A charge costs a fixed amount or a percentage of the freight, never both.
struct ChargeFigures {
    double amount = 0;
    double percentage = 0;
};

enum class ChargeFigure { Amount, Percentage };

// The figures once the clerk has typed the one given: a figure that is not zero clears the other, and
// a zero leaves both as they are.
ChargeFigures ChargeAmountOrPercentage(ChargeFigures figures, ChargeFigure typed);

}  // namespace velonte
