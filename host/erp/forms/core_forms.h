#pragma once

#include "host/erp/forms/record_form.h"

namespace velonte {

class HostApplication;

inline constexpr std::string_view RunFormDatiAzienda = "RunFormDatiAzienda";
inline constexpr std::string_view RunFormParametriAcquisti = "RunFormParametriAcquisti";
inline constexpr std::string_view RunFormMovimentiMagazzino = "RunFormMovimentiMagazzino";
inline constexpr std::string_view RunFormPrimaNota = "RunFormPrimaNota";
inline constexpr std::string_view RunFormPartite = "RunFormPartite";
inline constexpr std::string_view RunFormMovimentiAgenti = "RunFormMovimentiAgenti";

// The core's forms, in the order of their menus.
const std::vector<RecordForm>& CoreForms();

// Registers each form and its menu command.
void RegisterCoreForms(HostApplication& application);

}  // namespace velonte
