/*
 * Converts the stored amounts of settings, drivers, charges and contracts into euro, and gives
 * dispatch lists and waybills without a currency the legacy one. Each public group method hands
 * its work to RunGroup, which supplies the transaction and the locks and turns an Error into a
 * message. Inside it, rows are locked, opened for edit, changed and written one by one. Convert
 * does the arithmetic with the date and currencies fixed at construction. CanStart is to be asked
 * first, since the group methods do not repeat its checks on the company's currencies.
 */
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
#include "host/erp/parties.h"
#include "host/forms/strings.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

constexpr StringResource NoLegacyCurrency{
    31830, "La società non ha una divisa precedente all'EURO: non c'è nulla da convertire."};
constexpr StringResource GroupNotConverted{31831, "Conversione %s non eseguita: %s"};
constexpr StringResource GroupDoneAlready{31832, "Conversione %s già eseguita: non è stata ripetuta."};
constexpr StringResource CompanyNotInEuro{
    31833, "La divisa della società è '%s' e non l'EURO: passare la società all'EURO prima di convertire."};
constexpr StringResource RowHeldInEdit{31834, "%s in modifica presso un altro utente: resta da convertire."};
constexpr StringResource GroupHeldInEdit{31835, "%s in modifica presso un altro utente."};

// Rates count the units that one euro buys, so the euro is the currency of which it buys one.
bool IsTheEuro(std::string_view code) {
    const auto currency = Find<CurrencyRecord>(code);
    // A legacy currency of 1936.27 units to the euro leaves 1935.27 here and fails; a code that is
    // not in the table fails too.
    return currency && IsZero(currency->FixedRate - 1);
}

}  // namespace

// The date and both currencies are read once, so every group of a run converts on the same basis
// even if the company record changes meanwhile.
EuroConversion::EuroConversion(MessageCollector& messages, std::function<void(std::string)> show)
    : messages_(messages), show_(std::move(show)), date_(GetWorkingDate()) {
    const CompanyRecord company = CoreApplication::GetCompany();
    target_ = company.Currency.Get();
    legacy_ = company.LegacyCurrency.Get();
    euro_.SetCurrency(target_);
}

bool EuroConversion::CanStart() {
    if (!IsTheEuro(target_)) {
        messages_.AddMessage(HostLoadString(CompanyNotInEuro, target_));
        return false;
    }
    // A legacy code that is missing from the currency table, or not marked there as converted into
    // euro, ends in the message below.
    if (IsConvertedIntoEuro(legacy_)) return true;
    messages_.AddMessage(std::string(NoLegacyCurrency.text));
    return false;
}

void EuroConversion::ConvertSettings() {
    constexpr std::string_view group = "dei PARAMETRI";
    RunGroup(group, [&] {
        TOrbParametri settings;
        TableCursor rows(settings);
        // The row is read before the claim, so an installation without settings is not recorded as
        // converted.
        if (!rows.ForUpdate().ReadFirst() || !ClaimOnce(group)) return;
        show_("PARAMETRI");
        // A held row throws here instead of being skipped: the claim covers the whole group, and
        // the throw keeps RunGroup from reaching Commit.
        if (!locks_->TryAdd(settings)) throw Error(HostLoadString(GroupHeldInEdit, "PARAMETRI"));
        // Taken before the amounts change, because Update is given the row both as it was and as
        // it is now.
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
            if (!IsConvertedIntoEuro(source)) continue;
            if (!Lock(driver, "AUTISTA: " + driver.Codice.Get()) || !drivers.BeginEdit()) continue;
            // He is paid by the kilometre and by the stop.
            Convert(driver.ImportoKm, source, PriceKind::PerUnit);
            Convert(driver.ImportoRitiro, source, PriceKind::PerUnit);
            Convert(driver.ImportoConsegna, source, PriceKind::PerUnit);
            // The new code goes out in the same write as the converted prices. Were the two
            // written apart, a failure between them could leave euro amounts under the old
            // currency, to be converted again.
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
        // Held charges are gathered before giving up, so that one message names them all, as in
        // "A1, B2".
        std::string held;
        for (; charges.HasRow(); charges.Next()) {
            // Tested before the lock, so a charge without an amount cannot hold up the group when
            // a clerk has it open.
            if (charge.Importo.IsBlank()) continue;
            show_("SPESE: " + charge.Codice.Get());
            if (!locks_->TryAdd(charge)) {
                held += (held.empty() ? "" : ", ") + charge.Codice.Get();
                continue;
            }
            if (!charges.BeginEdit()) continue;
            Convert(charge.Importo, legacy_);
            charges.WriteRow();
        }
        // The host remembers the charges as converted all together, so they wait together for one held.
        if (!held.empty()) throw Error(HostLoadString(GroupHeldInEdit, "SPESE: " + held));
    });
}

void EuroConversion::StampDispatchLists() {
    RunGroup("delle DISTINTE", [&] {
        TOrbDistinte list;
        TableCursor lists(list);
        // Only lists with a blank currency are selected, so a stamped list falls outside the query
        // on the next run.
        lists.Where(list.Divisa, "").OrderBy(list.Anno).OrderBy(list.IdDistinta);
        EditEach(
            lists, list, [&] { return HostFormatText("DISTINTA: %s/%s", list.Anno, list.IdDistinta); },
            [&] { list.Divisa = legacy_; });
    });
}

void EuroConversion::ConvertContracts() {
    RunGroup("dei CONTRATTI", [&] {
        TOrbContratti contract;
        TableCursor contracts(contract);
        contracts.OrderBy(contract.CodiceCliente).OrderBy(contract.TipoContratto);
        for (contracts.ForUpdate(); contracts.Next();) {
            const std::string source = SourceOf(contract.Divisa);
            if (!IsConvertedIntoEuro(source)) continue;
            const std::string item =
                HostFormatText("CONTRATTO: %s %s", contract.CodiceCliente, contract.TipoContratto);
            // The charges and bands go with the contract, and its lock covers them.
            if (!Lock(contract, item) || !contracts.BeginEdit()) continue;
            // These are flat sums, converted with the default kind, Amount, unlike the two storage
            // prices below.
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
            for (bands.ForUpdate(); bands.Next();) {
                if (!bands.BeginEdit()) continue;
                // Whether a band's price is for a unit depends on the contract's type, and for
                // forwarding on the band's own forwarding type as well. The minimum is a plain
                // amount in either case.
                Convert(band.Prezzo, source, KindOfBandPrice(type));
                Convert(band.PrezzoInoltro, source, KindOfForwardingPrice(type, band.TipoInoltro));
                Convert(band.PrezzoMinimo, source);
                bands.WriteRow();
            }

            // Charges and bands are converted under the currency of their contract, so its code
            // may change only together with them. An Error at any of them undoes the whole group,
            // contracts already written included.
            contract.Divisa = target_;
            contracts.WriteRow();
        }
        // Runs inside the contracts' transaction, so the parties change currency only if the
        // contracts do.
        MoveParties();
    });
}

// A new contract takes its customer's currency: one still in lire would start it in lire.
void EuroConversion::MoveParties() {
    CustomerSupplierRecord party;
    TableCursor parties(party);
    for (parties.ForUpdate(); parties.Next();) {
        // The party's own code is tested, without SourceOf, so a blank one is not taken for the
        // legacy currency.
        if (!IsConvertedIntoEuro(party.Currency)) continue;
        const char* kind = party.Kind == PartyKind::Customer ? "CLIENTE" : "FORNITORE";
        if (!Lock(party, HostFormatText("%s: %s", kind, party.Code)) || !parties.BeginEdit()) continue;
        party.Currency = target_;
        parties.WriteRow();
    }
}

void EuroConversion::StampWaybills(std::optional<bool> pickups) {
    RunGroup("delle bollette", [&] {
        TOrbBollette waybill;
        TableCursor waybills(waybill);
        waybills.Where(waybill.Divisa, "");
        // This tests whether a value is present, not what it is: false still filters, and selects
        // the deliveries alone.
        if (pickups) waybills.Where(waybill.Ritiro, *pickups);
        waybills.OrderBy(waybill.Anno).OrderBy(waybill.IdBolletta).OrderBy(waybill.Ritiro);
        // The international data go with the waybill, and its lock covers them.
        EditEach(
            waybills, waybill,
            [&] {
                return HostFormatText("%s: %s/%s", waybill.Ritiro ? "RITIRO" : "CONSEGNA", waybill.Anno,
                                      waybill.IdBolletta);
            },
            [&] {
                waybill.Divisa = legacy_;
                auto international =
                    WithKey<TOrbBolletteInternazionale>(waybill.Anno, waybill.IdBolletta, waybill.Ritiro);
                // Leaves only the edit callback: EditEach still writes the waybill, stamped, when
                // it has no international data.
                if (!Read(international)) return;
                const auto asRead = international;
                // Each of the two currencies is filled on its own, so one that was entered stays
                // beside one that was blank.
                for (StringValue* currency : {&international.DivisaInoltro, &international.DivisaValore}) {
                    if (currency->IsBlank()) *currency = legacy_;
                }
                if (!international.Holds(asRead)) Update(international, asRead);
            });
    });
}

// The locks are given back after the commit: a clerk who starts editing a row meanwhile would read it as
// it was before the conversion, and save it so.
void EuroConversion::RunGroup(std::string_view group, const std::function<void()>& convert) {
    // Declared outside the try block, so the locks outlive the transaction, whether it commits or
    // is abandoned. Moving them inside, after the transaction, would release them first.
    RecordLocks locks;
    locks_ = &locks;
    try {
        Transaction transaction;
        convert();
        transaction.Commit();
    } catch (const Error& error) {
        // The Error stops here, so the caller can go on to the next group. Messages added for
        // single rows before it stay in the collector.
        messages_.AddMessage(HostLoadString(GroupNotConverted, group, error.what()));
    }
    // The pointer refers to a local object, so the methods that use locks_ may run only within a
    // group's callback.
    locks_ = nullptr;
}

void EuroConversion::EditEach(TableCursor& rows, const SqlRecord& row,
                              const std::function<std::string()>& item, const std::function<void()>& edit) {
    for (rows.ForUpdate(); rows.Next();) {
        // The callbacks read the cursor's current record, so item is called afresh for each row,
        // and edit only once the row is locked and open.
        if (!Lock(row, item()) || !rows.BeginEdit()) continue;
        edit();
        rows.WriteRow();
    }
}

bool EuroConversion::ClaimOnce(std::string_view group) {
    // The group's wording is part of the name under which the host remembers the job, for example
    // "Conversione EURO delle SPESE". Rewording it would make a new job of it, and amounts already
    // in euro would be converted again.
    if (CoreApplication::ClaimOneOffJob(HostFormatText("Conversione EURO %s", group))) return true;
    messages_.AddMessage(HostLoadString(GroupDoneAlready, group), Severity::Warning);
    return false;
}

bool EuroConversion::Lock(const SqlRecord& row, const std::string& item) {
    // Shown before the lock is tried, so the clerk sees the item even when it is then refused.
    show_(item);
    if (locks_->TryAdd(row)) return true;
    messages_.AddMessage(HostLoadString(RowHeldInEdit, item));
    return false;
}

std::string EuroConversion::SourceOf(std::string_view currency) const {
    // Returns a string of its own, which stays the same while the caller rewrites the row's
    // currency.
    return currency.empty() ? legacy_ : std::string(currency);
}

bool EuroConversion::IsConvertedIntoEuro(std::string_view currency) {
    // Find places the reader's Record on the currency, so the flag may be read only after it
    // succeeds. An unknown code counts as not converted.
    return currencies_.Find(currency) && currencies_.Record.ConvertedIntoEuro;
}

void EuroConversion::Convert(MoneyValue& amount, std::string_view source, PriceKind kind) const {
    // At 1936.27 lire to the euro, 10000 lire become 5.1645..., stored as 5.16 for an Amount; a
    // PerUnit price keeps its own number of decimals. The unrounded value goes straight into
    // RoundPrice, so it is rounded by kind just once here.
    amount = RoundPrice(CoreApplication::ConvertAmount(source, amount, date_, target_), kind, euro_);
}

}  // namespace velonte
