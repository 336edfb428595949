#pragma once

#include "host/database/record.h"

namespace velonte {

// The module's settings: a single row.
struct TOrbParametri : SqlRecord {
    static constexpr std::string_view TableName = "VlnParametri";
    TOrbParametri() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Id;
    StringValue CliContrStd;  // the customer who holds the standard contracts
    StringValue CliOccas;     // occasional customer

    StringValue Nolo;              // item for the freight
    StringValue NoloConcordato;    // item for freight agreed by hand
    StringValue AddGest;           // item for the handling surcharge
    StringValue DirFisso;          // item for a waybill's fixed fee
    StringValue DirFissoFattura;   // item for an invoice's fixed fee
    StringValue IAC;               // item for the IAC surcharge
    StringValue Provvigioni;       // item for the commission on cash on delivery
    StringValue AddebitoRitiro;    // item for the pickup charge
    StringValue AddebitoGiacenza;  // item for the storage charge
    StringValue SpAnticipate;      // item for advanced expenses

    StringValue CodiceIVAAnticipata;  // VAT code of advanced expenses
    StringValue CodiceIVABollo;       // VAT code of the stamp duty
    MoneyValue ImportoBollo;          // stamp duty
    MoneyValue LimiteContrassegno;    // cash on delivery from which it is due; 0 for never
    StringValue DepositoSede;         // storage of new waybills
    StringValue CausaleRitiro;        // stock reason of a pickup
    StringValue CausaleConsegna;      // stock reason of a delivery
    StringValue ModelloIncasso;       // accounting template of collected cash
    StringValue CausaleIncasso;       // its accounting reason
    StringValue ContoIncasso;         // account debited with the total
    StringValue ContoContrassegno;    // account credited with cash on delivery
    StringValue ContoCTerzi;          // account credited with third parties' amounts
    StringValue ContoUtiliCambi;      // account credited with what a collection's rate gained
    StringValue ContoPerditeCambi;    // account debited with what a collection's rate lost

    BoolValue RotOrizzontale;  // what new parcels start with
    BoolValue RotVerticale;
    StringValue ImpFissoFattAcq;  // item for a driver's fixed amount
    StringValue ProvvPass;        // item for a driver's fee
    BoolValue IACSuImp;           // IAC is on the taxable total, not on the freight
    BoolValue ZoneInCStd;         // a zone that a contract lacks is sought in the standard one
    BoolValue NoPropDati;         // a new waybill does not start with the last customer

    IntValue Com_Linea;  // Com: priorities for the job order; 0 for unused
    IntValue Com_Automezzo;
    IntValue Com_Autista;
    IntValue Com_Articolo;
    IntValue Com_Cliente;
    IntValue CdC_Linea;  // CdC: the same for the cost centre
    IntValue CdC_Automezzo;
    IntValue CdC_Autista;
    IntValue CdC_Articolo;
    IntValue CdC_Cliente;
};

// Read afresh at every call. Without a row, every setting has its initial value.
TOrbParametri ReadSettings();

}  // namespace velonte
