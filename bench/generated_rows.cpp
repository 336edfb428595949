/*
 * Adds repeatable volumes of waybills and contract bands to a company database, numbering them in
 * loops so that equal arguments give equal rows. Each function works in one transaction of its
 * own, and both need customer C001 to be there already: one copies it, the other replaces its
 * bands.
 */
#include "bench/generated_rows.h"

#include <fmt/format.h>

#include "addon/tables/contract_band.h"
#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "host/database/cursor.h"
#include "host/database/rows.h"
#include "host/erp/parties.h"

namespace velonte::bench {

void AddDueWaybills(int waybills, int customers) {
    Transaction transaction;
    transaction.Begin();
    const CustomerRecord model = FindCustomer("C001").value();
    std::vector<std::string> codes;
    for (int number = 1; number <= customers; ++number) {
        CustomerRecord customer = model;
        customer.Code = fmt::format("K{:04}", number);
        Insert(customer);
        codes.push_back(customer.Code.Get());
    }
    for (int number = 1; number <= waybills; ++number) {
        TOrbBollette waybill;
        waybill.Anno = 2005;
        waybill.IdBolletta = number;
        waybill.Ritiro = false;
        // The remainder runs from 0 to 14, so number 14 falls on 15 March and number 15 on 1
        // March.
        waybill.Data = MakeDate(2005, 3, 1 + number % 15);
        waybill.Numero = fmt::format("{:06}", number);
        waybill.Porto = "FRANCO";
        waybill.Bollettario = "B1";
        waybill.SegueFattura = true;
        waybill.Emessa = true;
        // Waybills go round the customers: with 3 of them, number 1 takes K0002 and number 3 takes
        // K0001. `customers` is the divisor and must be at least 1.
        waybill.CodiceCliente = codes[static_cast<std::size_t>(number % customers)];
        waybill.CodiceIVA = "22";
        waybill.Divisa = "EUR";
        waybill.DestRagSoc = "Ferramenta Rossi";
        waybill.DestCitta = "Monza";
        waybill.CodiceLinea = "L01";
        waybill.Nolo = 100;
        waybill.AddGest = 5;
        Insert(waybill);
        TOrbBolletteSpese charge;
        charge.Anno = 2005;
        charge.IdBolletta = number;
        charge.Ritiro = false;
        charge.Riga = 1;
        charge.CodiceSpesa = "PIANO";
        charge.Importo = 8;
        Insert(charge);
    }
    transaction.Commit();
}

void PriceMilanoInTenBands() {
    Transaction transaction;
    transaction.Begin();
    TOrbContrattiZone band;
    const auto deleted = TableCursor(band).Where(band.CodiceCliente, "C001").DeleteAll();
    if (deleted == 0) throw std::runtime_error("C001 has no bands");
    for (int row = 1; row <= 10; ++row) {
        auto priced = WithKey<TOrbContrattiZone>("C001", 0, "MI", row);
        priced.Descrizione = "Milano";
        // Each band starts where the one before ends: row 1 runs from 0 to 10 at price 8, row 9
        // from 80 to 90 at 32, and row 10 from 90 to 1000 at 35.
        priced.DaQta = 10 * (row - 1);
        priced.AQta = row == 10 ? 1000 : 10 * row;
        priced.Prezzo = 5 + 3 * row;
        Insert(priced);
    }
    transaction.Commit();
}

}  // namespace velonte::bench
