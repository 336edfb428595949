#include "addon/batches/euro_conversion.h"

#include "addon/tables/charge.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_band.h"
#include "addon/tables/contract_charge.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/driver.h"
#include "addon/tables/settings.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_international.h"
#include "host/erp/core_application.h"
#include "host/forms/strings.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

constexpr StringResource NoLegacyCurrency{
    31830, "La società non ha una divisa precedente all'EURO: non c'è nulla da convertire."};
constexpr StringResource GroupNotConverted{31831, "Conversione %s non eseguita: %s"};
constexpr StringResource GroupDoneAlready{31832, "Conversione %s già eseguita: non è stata ripetuta."};

// Every row of the query, read again for update, changed by `edit` and written back.
template <class Edit>
void EditEach(TableCursor& rows, Edit edit) {
    for (rows.ForUpdate(); rows.Next();) {
        if (!rows.BeginEdit()) continue;
        edit();
        rows.WriteRow();
    }
}

}  // namespace

EuroConversion::EuroConversion(MessageCollector& messages, std::function<void(std::string)> show)
    : messages_(messages), show_(std::move(show)), date_(GetWorkingDate()) {
    const CompanyRecord company = CoreApplication::GetCompany();
    target_ = company.Currency.Get();
    legacy_ = company.LegacyCurrency.Get();
    euro_.SetCurrency(target_);
}

bool EuroConversion::HasLegacyCurrency() {
    if (!legacy_.empty()) return true;
    messages_.AddMessage(std::string(NoLegacyCurrency.text));
    return false;
}

void EuroConversion::ConvertSettings() {
    constexpr std::string_view group = "dei PARAMETRI";
    RunGroup(group, [&] {
        TOrbParametri settings;
        TableCursor rows(settings);
        if (!rows.ForUpdate().ReadFirst() || !ClaimOnce(group)) return;
        show_("PARAMETRI");
        const auto asRead = settings;
        Convert(settings.ImportoBollo, legacy_);
        Convert(settings.LimiteContrassegno, legacy_);
        Update(settings, asRead);
    });
}

void EuroConversion::ConvertDrivers() {
    RunGroup("degli AUTISTI", [&] {
        TOrbAutisti driver;
        TableCursor drivers(driver);
        for (drivers.ForUpdate(); drivers.Next();) {
            const std::string source = SourceOf(driver.Divisa);
            if (!IsConvertedIntoEuro(source) || !drivers.BeginEdit()) continue;
            show_("AUTISTA: " + driver.Codice.Get());
            // He is paid by the kilometre and by the stop.
            Convert(driver.ImportoKm, source, PriceKind::PerUnit);
            Convert(driver.ImportoRitiro, source, PriceKind::PerUnit);
            Convert(driver.ImportoConsegna, source, PriceKind::PerUnit);
            driver.Divisa = target_;
            drivers.WriteRow();
        }
    });
}

void EuroConversion::ConvertCharges() {
    constexpr std::string_view group = "delle SPESE";
    RunGroup(group, [&] {
        TOrbSpese charge;
        TableCursor charges(charge);
        if (!charges.ForUpdate().Run() || !ClaimOnce(group)) return;
        for (; charges.HasRow(); charges.Next()) {
            if (charge.Importo.IsBlank() || !charges.BeginEdit()) continue;
            show_("SPESE: " + charge.Codice.Get());
            Convert(charge.Importo, legacy_);
            charges.WriteRow();
        }
    });
}

void EuroConversion::StampDispatchLists() {
    RunGroup("delle DISTINTE", [&] {
        TOrbDistinte list;
        TableCursor lists(list);
        lists.Where(list.Divisa, "").OrderBy(list.Anno).OrderBy(list.IdDistinta);
        EditEach(lists, [&] {
            show_(HostFormatText("DISTINTA: %s/%s", list.Anno, list.IdDistinta));
            list.Divisa = legacy_;
        });
    });
}

void EuroConversion::ConvertContracts() {
    RunGroup("dei CONTRATTI", [&] {
        TOrbContratti contract;
        TableCursor contracts(contract);
        contracts.OrderBy(contract.CodiceCliente).OrderBy(contract.TipoContratto);
        for (contracts.ForUpdate(); contracts.Next();) {
            const std::string source = SourceOf(contract.Divisa);
            if (!IsConvertedIntoEuro(source) || !contracts.BeginEdit()) continue;
            show_(HostFormatText("CONTRATTO: %s %s", contract.CodiceCliente, contract.TipoContratto));
            for (MoneyValue* amount : {&contract.DirittoFisso, &contract.DirittoFissoFattura,
                                       &contract.MinProvAss, &contract.MaxProvAss, &contract.FissoGiacenza}) {
                Convert(*amount, source);
            }
            // Storage is charged by the day, and by the day and the unit of weight.
            Convert(contract.GiacGiornaliera, source, PriceKind::PerUnit);
            Convert(contract.GiacPeso, source, PriceKind::PerUnit);

            TOrbContrattiSpese charge;
            TableCursor charges(charge);
            charges.WhereKeyOf(contract);
            for (charges.ForUpdate(); charges.Next();) {
                if (charge.Importo.IsBlank() || !charges.BeginEdit()) continue;
                Convert(charge.Importo, source);
                charges.WriteRow();
            }

            const TipoContratto type = contract.TipoContratto;
            TOrbContrattiZone band;
            TableCursor bands(band);
            bands.WhereKeyOf(contract);
            EditEach(bands, [&] {
                Convert(band.Prezzo, source, KindOfBandPrice(type));
                Convert(band.PrezzoInoltro, source, KindOfForwardingPrice(type, band.TipoInoltro));
                Convert(band.PrezzoMinimo, source);
            });

            contract.Divisa = target_;
            contracts.WriteRow();
        }
    });
}

void EuroConversion::StampWaybills(std::optional<bool> pickups) {
    RunGroup("delle bollette", [&] {
        TOrbBollette waybill;
        TableCursor waybills(waybill);
        waybills.Where(waybill.Divisa, "");
        if (pickups) waybills.Where(waybill.Ritiro, *pickups);
        waybills.OrderBy(waybill.Anno).OrderBy(waybill.IdBolletta).OrderBy(waybill.Ritiro);
        EditEach(waybills, [&] {
            show_(HostFormatText("%s: %s/%s", waybill.Ritiro ? "RITIRO" : "CONSEGNA", waybill.Anno,
                                 waybill.IdBolletta));
            waybill.Divisa = legacy_;
            auto international =
                WithKey<TOrbBolletteInternazionale>(waybill.Anno, waybill.IdBolletta, waybill.Ritiro);
            if (!Read(international)) return;
            const auto asRead = international;
            for (StringValue* currency : {&international.DivisaInoltro, &international.DivisaValore}) {
                if (currency->IsBlank()) *currency = legacy_;
            }
            if (!international.Holds(asRead)) Update(international, asRead);
        });
    });
}

void EuroConversion::RunGroup(std::string_view group, const std::function<void()>& convert) {
    try {
        Transaction transaction;
        convert();
        transaction.Commit();
    } catch (const Error& error) {
        messages_.AddMessage(HostLoadString(GroupNotConverted, group, error.what()));
    }
}

bool EuroConversion::ClaimOnce(std::string_view group) {
    if (CoreApplication::ClaimOneOffJob(HostFormatText("Conversione EURO %s", group))) return true;
    messages_.AddMessage(HostLoadString(GroupDoneAlready, group), Severity::Warning);
    return false;
}

std::string EuroConversion::SourceOf(std::string_view currency) const {
    return currency.empty() ? legacy_ : std::string(currency);
}

bool EuroConversion::IsConvertedIntoEuro(std::string_view currency) {
    return currencies_.Find(currency) && currencies_.Record.ConvertedIntoEuro;
}

void EuroConversion::Convert(MoneyValue& amount, std::string_view source, PriceKind kind) const {
    amount = RoundPrice(CoreApplication::ConvertAmount(source, amount, date_, target_), kind, euro_);
}

}  // namespace velonte
