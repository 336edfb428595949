#pragma once

#include "addon/tables/enumerations.h"
#include "host/database/record.h"

namespace velonte {

// A pickup or delivery waybill. The two kinds are numbered apart, so both may have the same year and number.
struct TOrbBollette : SqlRecord {
    static constexpr std::string_view TableName = "VlnBollette";
    TOrbBollette() { BindColumns(*this); }
    void Describe(Columns& columns);

    IntValue Anno;              // year
    LongValue IdBolletta;       // number within the year
    BoolValue Ritiro;           // a pickup, not a delivery
    DateValue Data;             // date
    StringValue Porto;          // freight term
    StringValue Bollettario;    // receipt book
    BoolValue SegueFattura;     // billed later, by the invoicing run
    StringValue RegistroIVA;    // VAT register
    StringValue Numero;         // fiscal number
    StringValue CodiceCliente;  // the customer who pays
    StringValue PartitaIVA;     // VAT number
    EnumOf<velonte::TipoContratto> TipoContratto;
    StringValue Zona;
    StringValue CodiceLinea;
    StringValue TargaAutomezzo;  // vehicle

    StringValue MittCodice;     // Mitt: the sender
    StringValue MittSede;       // branch
    StringValue MittRagSoc;     // name
    StringValue MittIndirizzo;  // address
    StringValue MittCitta;      // town
    StringValue MittCAP;        // postal code
    StringValue MittProvincia;

    StringValue DestCodice;  // Dest: the recipient
    StringValue DestSede;
    StringValue DestRagSoc;
    StringValue DestIndirizzo;
    StringValue DestCitta;
    StringValue DestCAP;
    StringValue DestProvincia;

    StringValue VsRif;        // the customer's reference
    StringValue ChiusoIl;     // closing day
    DateValue ConsPrevista;   // expected delivery
    DateValue ConsEffettiva;  // actual delivery

    StringValue Merce;     // goods
    IntValue NumeroColli;  // number of parcels
    QuantityValue Peso;    // weight
    QuantityValue Volume;
    QuantityValue Superficie;   // surface
    QuantityValue Metri;        // length in metres
    DoubleValue PesoTassato;    // taxable quantity
    BoolValue PesoTassatoAuto;  // computed, not typed
    BoolValue Inoltro;          // forwarded beyond the usual round

    BoolValue ImportiConcordati;  // amounts agreed by hand
    MoneyValue Nolo;              // freight
    MoneyValue AddGest;           // handling surcharge
    MoneyValue DirFisso;          // fixed fee
    MoneyValue IAC;               // surcharge of PercIAC per cent
    MoneyValue AddebitoRitiro;    // pickup charge
    MoneyValue AddebitoGiacenza;  // storage charge
    MoneyValue TotaleImponibile;  // taxable total
    StringValue CodiceIVA;        // VAT code
    MoneyValue TotaleImposta;     // VAT
    MoneyValue TotaleDocumento;
    MoneyValue Anticipata;  // advanced expenses
    StringValue CodiceIVAAnticipata;
    MoneyValue Bollo;  // stamp duty
    StringValue CodiceIVABollo;
    StringValue PrMittCodice;  // PrMitt: the first sender
    StringValue PrMittRagSoc;
    MoneyValue Contrassegno;    // cash on delivery
    MoneyValue ImportoCTerzi;   // collected for third parties
    MoneyValue TotaleDaPagare;  // total to pay

    BoolValue Emessa;       // issued
    BoolValue Stampata;     // printed
    IntValue AnnoDistinta;  // its dispatch list, or 0
    LongValue IdDistinta;
    BoolValue Incassata;               // cash collected
    BoolValue Giacente;                // in storage, not delivered
    StringValue CodiceCorrispondente;  // partner carrier
    MoneyValue NoloCorrispondente;
    IntValue AnnoBollCons;  // the delivery made from this pickup
    LongValue IdBollCons;
    LongValue IdMovMag;          // its stock movement, or 0
    LongValue IdFattura;         // the document that bills it, or 0
    LongValue IdGiacenza;        // storage number
    StringValue MotivoGiacenza;  // why the goods are in storage
    StringValue GiacentePresso;  // where they are held

    PercentValue PercIAC;
    PercentValue PercProvv;       // commission on cash on delivery, per cent
    MoneyValue ImpProvv;          // that commission
    MoneyValue Tariffa;           // unit tariff
    BoolValue TariffaConcordata;  // tariff agreed by hand
    StringValue Nota;
    StringValue Destinazione;
    StringValue Deposito;         // storage of the stock movement
    StringValue Divisa;           // currency
    BoolValue ContrattoStandard;  // priced on the standard customer's contract
    MoneyValue Valore;            // value of the goods
    StringValue Imballo;          // packaging

    StringValue DescriMagazzino;  // number and date of the stock movement
    StringValue DescriFattura;    // number and date of the billing document
    StringValue DescriZona;       // freight term and zone in words
};

}  // namespace velonte
