#pragma once

#include "host/database/record.h"

namespace velonte {

// A waybill on a dispatch list, and the outcome of its trip.
struct TOrbDistinteRighe : SqlRecord {
    static constexpr std::string_view TableName = "VlnDistinteRighe";
    TOrbDistinteRighe() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Anno;  // year
    LongValue IdDistinta;
    LongValue Posizione;
    IntValue AnnoBolletta;
    LongValue IdBolletta;
    BoolValue Ritiro;            // a pickup, not a delivery
    BoolValue Consegnata;        // delivered, or picked up
    BoolValue Incassata;         // cash collected
    StringValue MotivoGiacenza;  // why the goods are in storage
    StringValue GiacentePresso;  // where they are held
    // The journal entry that posted the cash collected on the waybill when this list's outcome was saved.
    LongValue IdIncasso;

    StringValue Cliente;  // from here on, copied from the waybill
    StringValue Porto;    // freight term
    QuantityValue Peso;   // weight
    QuantityValue Volume;
    QuantityValue Superficie;    // surface
    QuantityValue Metri;         // length in metres
    IntValue NColli;             // parcels
    StringValue Divisa;          // currency
    DoubleValue TotInc;          // to collect
    MoneyValue Controvalore;     // the same in the list's currency
    StringValue VsRif;           // the customer's reference
    StringValue Corrispondente;  // partner carrier
    StringValue Valico;          // border crossing
    // In the delivery outcome: the later list or the delivery that the waybill went on with, when its
    // trip is no longer this list's.
    StringValue OraIn;
};

}  // namespace velonte
