/*
 * Gives the enumerations of the tables their Italian texts. The overloads of EnumerationOf are
 * told apart by the type of an argument whose value is ignored, so generic code can ask for the
 * texts of any of these enum types. Each overload builds its list once, at the first call, and
 * returns a reference that stays valid from then on.
 */
#include "addon/tables/enumerations.h"

namespace velonte {

const Enumeration& EnumerationOf(TipoContratto) {
    using enum TipoContratto;
    // Pairs items with texts by name, so the order of the list does not alter the stored numbers.
    // A new item needs a line here as well as in the enum. Weight has two bases: brackets by
    // taxable weight are 0, by actual weight 5.
    static const Enumeration enumeration{31000,
                                         {{BracketByTaxableWeight, "A fasce di peso tassato"},
                                          {PerParcel, "A collo"},
                                          {ScaledByTaxableWeight, "Scalare a peso tassato"},
                                          {Flat, "A forfait"},
                                          {Subscription, "In abbonamento"},
                                          {BracketByActualWeight, "A fasce di peso reale"},
                                          {PercentOfValue, "A percentuale sul valore"},
                                          {BracketByVolume, "A fasce di volume"},
                                          {ScaledByVolume, "Scalare a volume"},
                                          {ProgressiveByTaxableWeight, "Progressivo a peso tassato"},
                                          {ProgressiveByVolume, "Progressivo a volume"},
                                          {ScaledByActualWeight, "Scalare a peso reale"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(RapportoKG) {
    using enum RapportoKG;
    // The unit sets the scale of a contract's taxable weight: 250 kg count as 25 in TenKilograms,
    // 2.5 in Quintals and 0.25 in Tonnes.
    static const Enumeration enumeration{31001,
                                         {{Kilograms, "Chilogrammi"},
                                          {TenKilograms, "Miriagrammi (10 kg)"},
                                          {Quintals, "Quintali (100 kg)"},
                                          {Tonnes, "Tonnellate (1000 kg)"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(TipoSpesa) {
    using enum TipoSpesa;
    static const Enumeration enumeration{
        31002, {{Always, "Automatica"}, {OnRequest, "Su richiesta"}, {Never, "Non addebitata"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(AssegnaCliente) {
    using enum AssegnaCliente;
    static const Enumeration enumeration{31003, {{Sender, "Mittente"}, {Recipient, "Destinatario"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(TipoBolletta) {
    using enum TipoBolletta;
    static const Enumeration enumeration{31004, {{ReceiptBook, "Da bollettario"}, {Fiscal, "Fiscale"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(TipoId) {
    using enum TipoId;
    // These items are also half of the key of TOrbIdentificatori, beside the year. Renumbering one
    // would make its series continue from another's counter.
    static const Enumeration enumeration{31005,
                                         {{SeriesDeliveryWaybill, "Bollette di consegna"},
                                          {SeriesPickupWaybill, "Bollette di ritiro"},
                                          {SeriesDispatchList, "Distinte"},
                                          {SeriesStoredDelivery, "Giacenze di consegna"},
                                          {SeriesStoredPickup, "Giacenze di ritiro"}}};
    return enumeration;
}

const Enumeration& EnumerationOf(TipoInoltro) {
    using enum TipoInoltro;
    // Flat and PerParcel exist in TipoContratto too, with other numbers: Flat is 3 there and 1
    // here. The using enum inside each function keeps the two sets of names apart.
    static const Enumeration enumeration{31006,
                                         {{InTariff, "Sulla tariffa"},
                                          {Flat, "Fisso"},
                                          {PerParcel, "A collo"},
                                          {PerKilogram, "Al chilogrammo"},
                                          {PerQuintal, "Al quintale"},
                                          {PerTonne, "Alla tonnellata"},
                                          {PerVolume, "A volume"},
                                          {PerSurface, "A superficie"},
                                          {PerMetre, "Al metro"}}};
    return enumeration;
}

}  // namespace velonte
