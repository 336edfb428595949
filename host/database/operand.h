#pragma once

#include "host/values/values.h"

namespace velonte {

// A value on its way into a statement. Unlike a Cell, it owns its text.
class Operand {
public:
    Operand() = default;
    explicit Operand(const Cell& cell);
    Operand(const DataValue& value) : Operand(value.ToCell()) {}
    Operand(std::string_view text);
    Operand(const std::string& text) : Operand(std::string_view(text)) {}
    Operand(const char* text) : Operand(std::string_view(text)) {}
    Operand(std::integral auto number) : held_(static_cast<std::int64_t>(number)) {}
    Operand(std::floating_point auto number) : held_(static_cast<double>(number)) {}
    Operand(Date date) : held_(FormatIsoDate(date)) {}
    Operand(Enumerated auto item) : held_(EnumerationOf(item).Pack(static_cast<int>(item))) {}

    // True for the empty date.
    bool IsNull() const { return std::holds_alternative<std::monostate>(held_); }

    // Good while the operand stays where it is.
    Cell ToCell() const;

    bool operator==(const Operand&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> held_;
};

std::vector<Cell> ToCells(const std::vector<Operand>& operands);

}  // namespace velonte
