#pragma once

#include <sstream>

#include "addon/masters/contracts_form.h"
#include "addon/resources/contracts_dialog.h"
#include "host/forms/host_application.h"
#include "tests/support/office.h"

namespace velonte {

using namespace ids::contract;
namespace band = ids::contract_band;
namespace charge = ids::contract_charge;
using testing::SizeIs;
using Type = velonte::TipoContratto;

// In the sample company C001 has a contract by brackets of weight with bands for MI (rows 1-3), MB
// (4-5) and LOM (6-7); C005 has none; STD holds the standard contracts of types 0 and 3.
class ContractsForm : public Office {
protected:
    ContractsForm() { clerk.Open("RunFormContratti"); }

    Clerk& NewContract(const char* customer, Type type) {
        clerk.New().Set(CodiceCliente, customer);
        if (type != Type::BracketByTaxableWeight) clerk.Set(ids::contract::TipoContratto, type);
        return clerk;
    }

    Clerk& EditContract(const char* customer, Type type) {
        return clerk.Find({{CodiceCliente, customer}, {ids::contract::TipoContratto, type}}).Edit();
    }

    // Appends a band and types its zone, its upper bound and its price.
    Clerk& AddBand(const char* zone, double upTo, double price) {
        return TypeBand(clerk.AddRow(band::Grid).RowCount(band::Grid) - 1, zone, upTo, price);
    }

    // The same for a band put in before that row.
    Clerk& InsertBand(int row, const char* zone, double upTo, double price) {
        clerk.InsertRow(band::Grid, row);
        return TypeBand(row, zone, upTo, price);
    }

    Clerk& TypeBand(int row, const char* zone, double upTo, double price) {
        clerk.Set(band::CodiceZona, row, zone);
        if (!clerk.IsLocked(band::AQta)) clerk.Set(band::AQta, row, upTo);
        return clerk.Set(band::Prezzo, row, price);
    }

    // In the order of the grid.
    static std::vector<TOrbContrattiZone> StoredBands(const char* customer, Type type) {
        auto bands = DetailsOf<TOrbContrattiZone>(WithKey<TOrbContratti>(customer, type));
        std::ranges::sort(bands, {}, [](const TOrbContrattiZone& band) { return band.Riga.Get(); });
        return bands;
    }

    // A band as zone, bounds and price: "MI 0-100 12.5".
    static std::string BandText(std::string_view zone, double from, double to, double price) {
        std::ostringstream text;
        text << zone << ' ' << from << '-' << to << ' ' << price;
        return text.str();
    }

    // Each band of the grid so, in its order.
    std::vector<std::string> Bands() {
        std::vector<std::string> bands;
        for (int row = 0; row < clerk.RowCount(band::Grid); ++row) {
            bands.push_back(BandText(clerk.Text(band::CodiceZona, row), clerk.Number(band::DaQta, row),
                                     clerk.Number(band::AQta, row), clerk.Number(band::Prezzo, row)));
        }
        return bands;
    }

    // And each band stored.
    static std::vector<std::string> StoredBandTexts(const char* customer, Type type) {
        std::vector<std::string> bands;
        for (const TOrbContrattiZone& band : StoredBands(customer, type))
            bands.push_back(BandText(band.CodiceZona.Get(), band.DaQta, band.AQta, band.Prezzo));
        return bands;
    }

    COrbContrattiDoc& Document() {
        return dynamic_cast<COrbContrattiDoc&>(HostApplication::Current().FrontForm()->GetDocument());
    }
};

}  // namespace velonte
