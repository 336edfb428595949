/*
 * Declares the document and view that edit the table of charges, where the amount and the
 * percentage share one rule: a change to either figure tells a common method which of the two was
 * typed, so that it can settle both.
 */
#pragma once

#include "addon/masters/code_table_binding.h"
#include "addon/tables/charge.h"
#include "addon/waybills/charge_rules.h"
#include "host/erp/masters.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

using DBTOrbSpese = CodeTableBinding<TOrbSpese>;

class COrbSpeseDoc : public CAbstractFormDoc {
public:
    DBTOrbSpese MasterBinding;
    ItemLink ArticoloLink;

private:
    void SetUpDocument() override;
    void OnImportoChanged() { KeepOneFigure(ChargeFigure::Amount); }
    void OnPercentualeChanged() { KeepOneFigure(ChargeFigure::Percentage); }
    void KeepOneFigure(ChargeFigure typed);
};

class COrbSpeseView : public CMasterFormView {
public:
    COrbSpeseView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
