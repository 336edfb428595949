/*
 * Turns cells, which only view their texts, into operands that own them, and back again for a
 * statement.
 */
#include "host/database/operand.h"

#include "host/values/text.h"

namespace velonte {

Operand::Operand(const Cell& cell) {
    std::visit(
        [this]<class Content>(const Content& content) {
            if constexpr (std::same_as<Content, std::string_view>) {
                held_.emplace<std::string>(content);
            } else {
                held_ = content;
            }
        },
        cell);
}

Operand::Operand(std::string_view text) : held_(WellFormed(text)) {}

// A text comes out as a view into this operand, so the operand has to outlive the cell unchanged.
Cell Operand::ToCell() const {
    return std::visit([](const auto& content) { return Cell(content); }, held_);
}

std::vector<Cell> ToCells(const std::vector<Operand>& operands) {
    std::vector<Cell> cells;
    cells.reserve(operands.size());
    for (const Operand& operand : operands) cells.push_back(operand.ToCell());
    return cells;
}

}  // namespace velonte
