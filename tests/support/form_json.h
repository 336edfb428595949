#pragma once

#include <nlohmann/json.hpp>

#include "host/forms/frame.h"

// The form driver's way of writing values and windows.
namespace velonte {

// What a clerk would type into a field to give it this value. Nothing for JSON that is no value.
std::optional<std::string> TypedText(const DataValue& field, const nlohmann::json& value);

// The fields, grids, buttons, locked and hidden ids of a page, and of the toolbars of its form if it has one.
nlohmann::json Look(const FormPage* page, const CMasterFrame* form);

}  // namespace velonte
