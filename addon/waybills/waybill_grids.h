#pragma once

#include "host/forms/view.h"

// The grids of a waybill's charges and parcels, each on a tab of its own.
namespace velonte {

class COrbBolletteSpeseBE : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

    void BuildColumns() override;
};

// Picking a charge brings its figures from the charge table, or from the customer's contract where that
// has it. A charge costs a percentage of the freight or a fixed amount, and the totals follow each change.
class COrbBolletteSpeseTD : public CTabDialog {
public:
    COrbBolletteSpeseTD();

private:
    void BuildControlLinks() override;

    void AddChargeHandlers();
    void OnCodiceSpesaChanged();
    void OnPercentualeChanged();
    void OnImportoChanged();
};

class COrbBolletteColliBE : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

    void BuildColumns() override;
};

// What is typed into a parcel row is added up into the header, and a delivery is priced again.
class COrbBolletteColliTD : public CTabDialog {
public:
    COrbBolletteColliTD();

private:
    void BuildControlLinks() override;

    void AddQuantityHandlers();
    void OnProfonditaChanged();
    void OnDimensionChanged();
    void OnQuantitaChanged();
    void SumAllIntoHeader();
    void OnArticoloChanged();
    void OnSegnacolloChanged();
};

}  // namespace velonte
