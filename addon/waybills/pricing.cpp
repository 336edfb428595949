/*
 * Prices a waybill in place: freight, commission, storage and totals go into its own fields, and a
 * message comes back when a step fails. The entry points go through PriceDelivery, which passes
 * over pickups and makes one PricingRun to hold the settings, the currency and the contract that
 * steps share. Steps hand results on through the waybill, so order matters: freight and commission
 * must come before the totals that add them up. Storage runs by itself and leaves the totals as
 * they were. Contract amounts are converted into the waybill's currency before use.
 */
#include "addon/waybills/pricing.h"

#include <utility>

#include "addon/waybills/amount_rules.h"
#include "addon/waybills/billed_vat.h"
#include "addon/waybills/contracts.h"
#include "addon/waybills/freight_rules.h"
#include "host/erp/core_application.h"
#include "host/erp/currencies.h"

namespace velonte {
namespace {

// A contract, with the way from its currency into that of the waybill it prices.
class ContractTerms {
public:
    ContractTerms(TOrbContratti contract, const TOrbBollette& waybill)
        : contract_(std::move(contract)), waybill_(waybill) {}

    double FixedFee() { return Converted(contract_.DirittoFisso); }

    // Only prices are converted; percentages, quantities and steps go in as the contract has them.
    Tariff TariffOf(const std::vector<TOrbContrattiZone>& rows) {
        Tariff tariff{.rule = contract_.TipoContratto,
                      .weightUnit = contract_.RapportoKG,
                      .weightOfVolume = contract_.RapportoPesoVolume,
                      .weightOfSurface = contract_.RapportoPesoSuperficie,
                      .weightOfLength = contract_.RapportoPesoMetri};
        for (const TOrbContrattiZone& row : rows) {
            tariff.bands.push_back({.from = row.DaQta,
                                    .to = row.AQta,
                                    .price = Converted(row.Prezzo),
                                    .percentOfValue = row.Percentuale,
                                    .forwarding = row.TipoInoltro,
                                    .forwardingPrice = Converted(row.PrezzoInoltro),
                                    .leastQuantity = row.MinimoScalare,
                                    .step = row.PassoScalare,
                                    .leastFreight = Converted(row.PrezzoMinimo)});
        }
        return tariff;
    }

    // The percentage is the waybill's, where the clerk may have changed it.
    CommissionTerms Commission() {
        return {.percent = waybill_.PercProvv,
                .floor = Converted(contract_.MinProvAss),
                .ceiling = Converted(contract_.MaxProvAss)};
    }

    StorageTerms Storage() {
        return {.fixed = Converted(contract_.FissoGiacenza),
                .freeDays = contract_.GGFranchiGiac,
                .perDay = Converted(contract_.GiacGiornaliera),
                .perDayAndWeight = Converted(contract_.GiacPeso),
                .weightUnit = contract_.RapportoKG};
    }

private:
    // The rate is read once, and only if there is something to convert.
    double Converted(double amount) {
        // Zero needs no rate, so a contract whose amounts are all zero does not ask for one. The
        // rate is what one unit is worth on the waybill's date: at 1.25, a fee of 8 becomes 10.
        // Nothing is rounded here.
        if (amount == 0) return 0;
        if (!rate_)
            rate_ = CoreApplication::ConvertAmount(contract_.Divisa, 1, waybill_.Data, waybill_.Divisa);
        return amount * *rate_;
    }

    TOrbContratti contract_;
    // Refers to the waybill being priced, which must outlive these terms. Commission therefore
    // sees the percentage as it stands when it is called.
    const TOrbBollette& waybill_;
    std::optional<double> rate_;
};

Shipment ShipmentOf(const TOrbBollette& waybill) {
    Shipment shipment{.parcels = waybill.NumeroColli,
                      .weight = waybill.Peso,
                      .volume = waybill.Volume,
                      .surface = waybill.Superficie,
                      .length = waybill.Metri,
                      .value = waybill.Valore,
                      .forwarded = waybill.Inoltro};
    // The waybill's quantity counts as typed only while the automatic one is off. Otherwise
    // typedQuantity stays unset, and a figure left by an earlier pricing is not mistaken for the
    // clerk's.
    if (!waybill.PesoTassatoAuto) shipment.typedQuantity = waybill.PesoTassato;
    if (waybill.TariffaConcordata) shipment.agreedTariff = waybill.Tariffa;
    return shipment;
}

// An unknown code has no VAT.
double VatRate(std::string_view code) {
    const auto vat = Find<VatCodeRecord>(code);
    return vat ? vat->Rate.Get() : 0;
}

WaybillAmounts::Outlay OutlayOf(const MoneyValue& amount, std::string_view vatCode) {
    if (amount.IsBlank()) return {};
    const auto vat = Find<VatCodeRecord>(vatCode);
    // An unknown or excluded VAT code keeps the amount and gives it a rate of 0.
    return {.amount = amount, .vatRate = vat && !vat->Excluded ? vat->Rate.Get() : 0};
}

int DaysStored(const DateValue& since, const DateValue& until) {
    // With either date blank no days are counted.
    return since.IsBlank() || until.IsBlank() ? 0 : DaysBetween(*since.Get(), *until.Get());
}

// One pricing of one delivery. Its steps share what they read.
class PricingRun {
public:
    explicit PricingRun(TOrbBollette& waybill) : waybill_(waybill) {}

    void ComputeFreight() {
        // This test comes first so that agreed amounts stay even when the customer or the zone is
        // missing.
        if (waybill_.ImportiConcordati) return;
        if (!HasCustomerAndZone()) return ClearFreight();
        // When no contract is found the freight stays as it was, unlike a missing customer or
        // zone, which clears it.
        if (Terms()) Attempt([&] { StoreFreight(); });
    }

    void ComputeCodCommission() {
        if (!HasCustomerAndZone()) return;
        // Cleared before anything is decided, so that duty from an earlier pricing goes when the
        // cash to collect is removed or no longer calls for it.
        Clear(waybill_.Bollo);
        if (waybill_.Contrassegno.IsBlank()) return Clear(waybill_.ImpProvv);
        if (IsStampDutyDue(waybill_.Contrassegno, settings_.LimiteContrassegno)) {
            waybill_.Bollo = settings_.ImportoBollo;
            waybill_.CodiceIVABollo = settings_.CodiceIVABollo;
        }
        Attempt([&] {
            const auto terms =
                Terms() ? Terms()->Commission() : CommissionTerms{.percent = waybill_.PercProvv};
            waybill_.ImpProvv = currency_.Round(CodCommission(waybill_.Contrassegno, terms));
        });
    }

    void ComputeTotals(std::span<TOrbBolletteSpese> charges, bool alsoCommission) {
        // ImpProvv is among the fees that AmountsOf reads, so a new commission has to be in place
        // before the adding up.
        if (alsoCommission) ComputeCodCommission();
        const WaybillTotals totals = AddUp(AmountsOf(charges), currency_.Decimals());
        Attempt([&] {
            waybill_.IAC = totals.iac;
            waybill_.TotaleImponibile = totals.taxable;
            waybill_.TotaleImposta = totals.vat;
            waybill_.TotaleDocumento = totals.document;
            waybill_.TotaleDaPagare = totals.toPay;
            // The totals must hold one amount for each charge, in the order AmountsOf listed them.
            // Attempt restores the waybill but not these rows, so they are written after its
            // fields.
            for (std::size_t row = 0; row < charges.size(); ++row) charges[row].Importo = totals.charges[row];
        });
    }

    void ComputeStorage(const DateValue& storedSince) {
        // Storage finds its contract by a search of its own, not through Terms, which serves
        // freight and commission. Without a contract the storage charge stays as it was.
        const auto contract = FindOwnOrStandardContract(waybill_, settings_);
        if (!contract) return;
        Attempt([&] {
            waybill_.AddebitoGiacenza =
                StorageCharge(ContractTerms(*contract, waybill_).Storage(),
                              DaysStored(storedSince, waybill_.Data), waybill_.PesoTassato);
        });
    }

    const PricingMessage& Message() const { return message_; }

private:
    bool HasCustomerAndZone() const { return !waybill_.CodiceCliente.IsBlank() && !waybill_.Zona.IsBlank(); }

    std::optional<ContractTerms>& Terms() {
        // The flag is set before the search, so one that finds nothing is not repeated. An empty
        // terms_ alone could not tell a contract not found from one not yet sought.
        if (!std::exchange(contractSought_, true)) {
            if (const auto contract = FindContract(ContractOf(waybill_, settings_)))
                terms_.emplace(*contract, waybill_);
        }
        return terms_;
    }

    // A step that fails changes nothing, and the first failure is the one to tell.
    template <class Step>
    void Attempt(Step step) {
        const TOrbBollette before = waybill_;
        try {
            step();
        } catch (const Error& error) {
            // The waybill is put back before either way out. Database errors then go on to the
            // caller, while other errors become the message and let later steps run.
            waybill_ = before;
            if (dynamic_cast<const SqlException*>(&error)) throw;
            if (!message_) message_ = error.what();
        }
    }

    // Without a customer or a zone there is no contract to price on, so what the contract gave goes. The
    // other amounts were typed or loaded, the cash to collect among them, and stay for the clerk to see.
    void ClearFreight() {
        Clear(waybill_.Nolo, waybill_.DirFisso);
        // An agreed tariff does not come from the contract, so it outlives the loss of customer or
        // zone.
        if (!waybill_.TariffaConcordata) Clear(waybill_.Tariffa);
    }

    // Needs a contract, so the caller tests Terms first.
    void StoreFreight() {
        waybill_.DirFisso = Terms()->FixedFee();
        const Tariff tariff = Terms()->TariffOf(BandsOf(ContractOf(waybill_, settings_), waybill_.Zona));
        // A subscription is not billed later, and its tariff is not open to agreement.
        if (tariff.rule == TipoContratto::Subscription && !tariff.bands.empty()) {
            // Must come before ShipmentOf, which passes on the agreed tariff while
            // TariffaConcordata is set.
            Clear(waybill_.SegueFattura, waybill_.TariffaConcordata);
        }
        // When no freight results, Nolo and Tariffa keep their values, and Nolo is still rounded
        // below. PesoTassato changes only if the result brings a quantity.
        if (const auto freight = PriceFreight(tariff, ShipmentOf(waybill_))) {
            waybill_.Nolo = freight->amount;
            waybill_.Tariffa = freight->unitTariff;
            if (freight->taxableQuantity) waybill_.PesoTassato = *freight->taxableQuantity;
        }
        waybill_.Nolo = currency_.Round(waybill_.Nolo);
    }

    // Reads the waybill as the earlier steps left it. The fees go in as one sum, while the
    // advanced expenses and the stamp duty each bring the rate of their own VAT code.
    WaybillAmounts AmountsOf(std::span<const TOrbBolletteSpese> charges) const {
        WaybillAmounts amounts{
            .freight = waybill_.Nolo,
            .fees = waybill_.AddGest + waybill_.DirFisso + waybill_.ImpProvv + waybill_.AddebitoRitiro +
                    waybill_.AddebitoGiacenza,
            .iacPercent = waybill_.PercIAC,
            .iacOnTaxableTotal = settings_.IACSuImp,
            .vatRate = VatRate(BilledVatCode(waybill_)),
            .collected = waybill_.Contrassegno + waybill_.ImportoCTerzi,
            .advancedExpenses = OutlayOf(waybill_.Anticipata, waybill_.CodiceIVAAnticipata),
            .stampDuty = OutlayOf(waybill_.Bollo, waybill_.CodiceIVABollo)};
        for (const TOrbBolletteSpese& charge : charges) {
            amounts.charges.push_back({.percent = charge.Percentuale, .amount = charge.Importo});
        }
        return amounts;
    }

    // Members are initialised in the order declared, and currency_ needs waybill_ to be bound
    // already.
    TOrbBollette& waybill_;
    const TOrbParametri settings_ = ReadSettings();
    const CurrencyContext currency_{waybill_.Divisa};
    bool contractSought_ = false;
    std::optional<ContractTerms> terms_;
    PricingMessage message_;
};

template <class Steps>
PricingMessage PriceDelivery(TOrbBollette& waybill, Steps steps) {
    // A pickup is left unchanged and gives no message; the settings are not even read for it.
    if (waybill.Ritiro) return std::nullopt;
    PricingRun run(waybill);
    steps(run);
    return run.Message();
}

}  // namespace

PricingMessage PriceWaybill(TOrbBollette& waybill, std::span<TOrbBolletteSpese> charges,
                            bool alsoCommission) {
    return PriceDelivery(waybill, [&](PricingRun& run) {
        run.ComputeFreight();
        run.ComputeTotals(charges, alsoCommission);
    });
}

PricingMessage PriceTotals(TOrbBollette& waybill, std::span<TOrbBolletteSpese> charges, bool alsoCommission) {
    // The freight is not worked out again: Nolo enters the totals as it stands.
    return PriceDelivery(waybill, [&](PricingRun& run) { run.ComputeTotals(charges, alsoCommission); });
}

PricingMessage PriceStorage(TOrbBollette& waybill, const DateValue& storedSince) {
    // AddebitoGiacenza is one of the fees in the totals, so they include the new charge only once
    // they are worked out again, as PriceTotals does.
    return PriceDelivery(waybill, [&](PricingRun& run) { run.ComputeStorage(storedSince); });
}

}  // namespace velonte
