/*
 * Ties the fields of a contract to their table columns and names the masters that its codes refer
 * to.
 */
#include "addon/tables/contract.h"

#include "host/erp/currencies.h"
#include "host/erp/parties.h"

namespace velonte {

// Customer and type form the key together, so a customer has at most one contract of each type.
// The bands and charges refer to a contract by these two columns in this order. The Since numbers
// do not rise down the list (UnMis has 45, PercIAC has 4), so do not infer one from a column's
// position.
void TOrbContratti::Describe(Columns& columns) {
    columns.Key("CodiceCliente", CodiceCliente, 12).Code();
    columns.Key("TipoContratto", TipoContratto);
    columns.Stored("Descrizione", Descrizione, 50);
    columns.Stored("UnMis", UnMis, 25).Since(45);
    columns.Stored("RapportoKG", RapportoKG);
    columns.Stored("RapportoPesoVolume", RapportoPesoVolume);
    columns.Stored("RapportoPesoSuperficie", RapportoPesoSuperficie);
    columns.Stored("RapportoPesoMetri", RapportoPesoMetri);
    columns.Stored("DirittoFisso", DirittoFisso);
    columns.Stored("DirittoFissoFattura", DirittoFissoFattura).Since(12);
    columns.Stored("PercProvAss", PercProvAss);
    columns.Stored("MinProvAss", MinProvAss);
    columns.Stored("MaxProvAss", MaxProvAss);
    columns.Stored("FissoGiacenza", FissoGiacenza);
    columns.Stored("GGFranchiGiac", GGFranchiGiac);
    columns.Stored("GiacGiornaliera", GiacGiornaliera);
    columns.Stored("GiacPeso", GiacPeso).Since(44);
    columns.Stored("PercIAC", PercIAC).Since(4);
    columns.Stored("Divisa", Divisa, 8).Code().Since(30);
    columns.Stored("Merce", Merce, 30).Since(51);
    columns.Stored("Imballo", Imballo, 8).Since(51);
    columns.Names<CustomerSupplierRecord>(PartyKind::Customer, CodiceCliente);
    columns.Names<CurrencyRecord>(Divisa);
    columns.Names<PackagingRecord>(Imballo);
    columns.Caption("contratti");
}

}  // namespace velonte
