#pragma once

#include "host/database/record.h"
#include "host/erp/enumerations.h"

namespace velonte {

// A note on a vehicle, which may refer to a document of the ERP and its party.
struct TOrbAutomezziNote : SqlRecord {
    static constexpr std::string_view TableName = "VlnAutomezziNote";
    TOrbAutomezziNote() { BindColumns(*this); }
    void Describe(Columns& columns);

    StringValue Targa;                                             // the vehicle
    LongValue Riga;                                                // row number
    StringValue Annotazioni;                                       // notes
    EnumOf<ReferredDocument> TipoDocRif{ReferredDocument::Other};  // DocRif: the referred document
    DateValue DataDocRif;
    StringValue NrDocRif;
    LongValue IdDocRif;
    EnumOf<PartyKind> TipoCliFor;
    StringValue CliFor;  // its customer or supplier
    MoneyValue Importo;  // amount

    StringValue RagSoc;  // that party's name
};

}  // namespace velonte
