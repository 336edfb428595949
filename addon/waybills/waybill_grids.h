#pragma once

#include "host/forms/view.h"

// The grids of a waybill's charges and parcels, each on a tab of its own.
namespace velonte {

class COrbBolletteSpeseBE : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

    void BuildColumns() override;
};

class COrbBolletteSpeseTD : public CTabDialog {
public:
    COrbBolletteSpeseTD();

private:
    void BuildControlLinks() override;
};

class COrbBolletteColliBE : public CBodyEdit {
public:
    using CBodyEdit::CBodyEdit;

    void BuildColumns() override;
};

class COrbBolletteColliTD : public CTabDialog {
public:
    COrbBolletteColliTD();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
