#pragma once

#include "host/forms/view.h"

// The tabs of the waybill form. A delivery has them all; a pickup has no charges and no international
// data, and shows of its amounts only those that a pickup carries.
namespace velonte {

class COrbBolletteTabber : public CTabManager {
public:
    using CTabManager::CTabManager;

    void BuildTabs() override;
};

class COrbBolletteImportiTD : public CTabDialog {
public:
    COrbBolletteImportiTD();

private:
    void BuildControlLinks() override;

    void OnDivisaChanged();
    void OnNoloChanged();
    void OnPrMittCodiceChanged();
};

// The waybill's status and the documents it is linked to, which the program keeps.
class COrbBolletteManutenzioneTD : public CTabDialog {
public:
    COrbBolletteManutenzioneTD();

private:
    void BuildControlLinks() override;
};

class COrbBolletteInternazionaleTD : public CTabDialog {
public:
    COrbBolletteInternazionaleTD();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
