/*
 * Writes field values as JSON, turns JSON values into the text a clerk would type, and describes a
 * page by the ids of its controls. Look uses the same conversion for single fields and for the
 * cells of grids, so a value reads alike in both.
 */
#include "tests/support/form_json.h"

#include <charconv>

#include "host/values/text.h"

namespace velonte {
namespace {

using Json = nlohmann::json;

// Booleans and choices are recognised by class before the cell is looked at, so its form does not
// matter for them. A cell that holds no number or text gives an empty string.
Json ToJson(const DataValue& value) {
    if (const auto* flag = dynamic_cast<const BoolValue*>(&value)) return flag->Get();
    if (const auto* choice = dynamic_cast<const EnumValue*>(&value)) return choice->Item();
    const Cell cell = value.ToCell();
    if (const auto* whole = std::get_if<std::int64_t>(&cell)) return *whole;
    if (const auto* number = std::get_if<double>(&cell)) return *number;
    const auto* text = std::get_if<std::string_view>(&cell);
    return text ? *text : "";
}

Json RowsOf(const CBodyEdit& grid) {
    Json rows = Json::array();
    for (int index = 0; index < grid.Binding().RowCount(); ++index) {
        Json& row = rows.emplace_back(Json::object());
        for (const auto& column : grid.GetColumns())
            row[std::to_string(column->Id())] = ToJson(column->ValueAt(index));
    }
    return rows;
}

}  // namespace

std::optional<std::string> TypedText(const DataValue& field, const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_number_integer()) return value.dump();
    if (value.is_number()) {
        // Fixed notation avoids an exponent: 1e21 becomes a 1 and 21 zeros. The longest doubles
        // written so take fewer than 330 characters, so the buffer holds them.
        std::array<char, 400> digits{};
        char* end =
            std::to_chars(digits.begin(), digits.end(), value.get<double>(), std::chars_format::fixed).ptr;
        return std::string(digits.begin(), end);
    }
    if (!value.is_string()) return std::nullopt;
    const auto text = value.get<std::string>();
    const auto date = Split(text, '-');
    // For a date field, 2005-03-15 becomes 15/03/2005. Other text goes through as it is, so a
    // malformed date can be typed too.
    if (field.GetDataType() != DataType::Date || date.size() != 3 || date[0].size() != 4) return text;
    return HostFormatText("%s/%s/%s", date[2], date[1], date[0]);
}

Json Look(const FormPage* page, const CMasterFrame* form) {
    Json look = {{"fields", Json::object()}, {"grids", Json::object()},  {"locked", Json::array()},
                 {"hidden", Json::array()},  {"unknown", Json::array()}, {"buttons", Json::array()}};
    for (const Control* control : page ? page->AllControls() : std::vector<Control*>()) {
        const std::string id = std::to_string(control->Id());
        const auto* bound = dynamic_cast<const BoundControl*>(control);
        // Columns are left out here, since their values stand under their grid, row by row.
        if (bound && !dynamic_cast<const BodyEditColumn*>(control))
            look["fields"][id] = ToJson(bound->Value());
        if (const auto* grid = dynamic_cast<const CBodyEdit*>(control)) look["grids"][id] = RowsOf(*grid);
        if (!control->IsVisible()) look["hidden"].push_back(control->Id());
        if (!control->IsUsable()) look["locked"].push_back(control->Id());
        if (bound && bound->IsUnknownCode()) look["unknown"].push_back(control->Id());
        if (control->Kind() == ItemKind::Button) look["buttons"].push_back(control->Id());
    }
    if (!form) return look;
    for (const CFrameToolBar* toolbar : {&form->Toolbar(), &form->ExtraToolbar()}) {
        for (const ToolButton& button : toolbar->Buttons()) {
            look["buttons"].push_back(button.command);
            // A disabled toolbar button is listed twice, among the buttons and among the locked
            // ids.
            if (!form->IsCommandEnabled(button.command)) look["locked"].push_back(button.command);
        }
    }
    return look;
}

}  // namespace velonte
