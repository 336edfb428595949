/*
 * Gives the Italian label under which a form shows a column. Two fixed tables hold the labels: one
 * keyed by table and column name, for columns with a sense of their own, and one keyed by column
 * name alone. ColumnLabel tries the first, falls back to the second, and throws when neither has
 * the column. The lookup is by exact name, so a column that is renamed in its record must be
 * renamed here too.
 */
#include "host/erp/forms/column_labels.h"

#include <map>
#include <stdexcept>

namespace velonte {
namespace {

// The labels of the columns that a table names in its own sense, under that table's name.
const std::map<std::pair<std::string_view, std::string_view>, std::string_view>& TableLabels() {
    // An entry here hides the general label for that table only. `Rate` is "Aliquota %" in
    // VatCodes, while a table without an entry shows "Cambio". Some entries repeat the general
    // label, as CurrencyRates does for `Rate`; such a table keeps its wording if the general one
    // is changed. The table name must be spelled as the schema has it, since an entry that matches
    // no table is passed over without an error.
    static const std::map<std::pair<std::string_view, std::string_view>, std::string_view> labels{
        {{"VatCodes", "Rate"}, "Aliquota %"},
        {{"CurrencyRates", "Rate"}, "Cambio"},
        {{"Agents", "Description"}, "Nome"},
        {{"Agents", "Supplier"}, "Fornitore"},
        {{"Company", "Name"}, "Ragione sociale"},
        {{"Company", "DefaultVatCode"}, "Codice IVA per i clienti"},
        {{"PurchaseSettings", "DefaultVatCode"}, "Codice IVA per i fornitori"},
        {{"PurchaseSettings", "Register"}, "Registro IVA degli acquisti"},
        {{"PurchaseSettings", "Template"}, "Modello contabile degli acquisti"},
        {{"Invoices", "Kind"}, "Tipo documento"},
        {{"InvoiceLines", "Kind"}, "Tipo riga"},
        {{"JournalEntries", "Kind"}, "Tipo registrazione"},
        {{"OpenItemRows", "Kind"}, "Tipo riga"},
        {{"StockMovements", "Customer"}, "Cliente"},
    };
    return labels;
}

// The label that a column gets in every table without an entry of its own, so a change here
// reaches all of those forms at once. When a new column would read wrongly under the general
// label, it needs an entry in TableLabels instead: `Kind` is "Tipo" here, but "Tipo riga" for
// InvoiceLines and "Tipo registrazione" for JournalEntries.
const std::map<std::string_view, std::string_view>& Labels() {
    // Built once, at the first call. The map sorts its own keys, so the alphabetical order of the
    // list only helps the reader. If a name is listed twice, the map keeps the first label and
    // drops the second without a word.
    static const std::map<std::string_view, std::string_view> labels{
        {"Account", "Conto"},
        {"AccrualDate", "Data di competenza"},
        {"Address", "Indirizzo"},
        {"Agent", "Agente"},
        {"AgentName", "Nome dell'agente"},
        {"AllowStatusFieldEdit", "Stati dei documenti modificabili"},
        {"AlternativeVatCode", "Codice IVA alternativo"},
        {"AlternativeVatUntil", "IVA alternativa fino al"},
        {"Amount", "Importo"},
        {"Balance", "Saldo"},
        {"Base", "Imponibile provvigione"},
        {"Branch", "Sede"},
        {"Closed", "Chiuso"},
        {"Code", "Codice"},
        {"Commission", "Provvigione"},
        {"CompanyStampDuty", "Bolli in valuta aziendale"},
        {"CompanyTax", "Imposta in valuta aziendale"},
        {"CompanyTaxable", "Imponibile in valuta aziendale"},
        {"CompanyTotal", "Totale in valuta aziendale"},
        {"ConvertedIntoEuro", "Convertita in euro"},
        {"CostCentre", "Centro di costo"},
        {"Currency", "Divisa"},
        {"CurrencyAmount", "Importo in divisa"},
        {"Customer", "Cliente"},
        {"CustomerReference", "Riferimento del cliente"},
        {"CustomersAccount", "Conto dei clienti"},
        {"Date", "Data"},
        {"DebitOrCredit", "Dare/Avere"},
        {"Decimals", "Decimali"},
        {"DefaultVatCode", "Codice IVA predefinito"},
        {"Deliveries", "Consegne"},
        {"Description", "Descrizione"},
        {"Document", "Documento"},
        {"DocumentDate", "Data documento"},
        {"DocumentNumber", "Numero documento"},
        {"DocumentType", "Tipo documento"},
        {"DueDate", "Scadenza"},
        {"EntryId", "Registrazione contabile"},
        {"Excluded", "Escluso"},
        {"FixedAmount", "Importo fisso"},
        {"FixedRate", "Cambio fisso"},
        {"HasAlternativeVat", "IVA alternativa"},
        {"Id", "Id"},
        {"Instalment", "Rata"},
        {"Instalments", "Numero rate"},
        {"InvoiceId", "Fattura"},
        {"Invoiced", "Fatturato"},
        {"IsEmployee", "Dipendente"},
        {"IsStock", "Gestito a magazzino"},
        {"Issued", "Emesso"},
        {"Item", "Articolo"},
        {"JobOrder", "Commessa"},
        {"Kilometres", "Chilometri"},
        {"Kind", "Tipo"},
        {"LastDate", "Data ultimo numero"},
        {"LastNumber", "Ultimo numero"},
        {"LegacyCurrency", "Divisa precedente l'euro"},
        {"LegalText", "Dicitura di legge"},
        {"Line", "Riga"},
        {"LinesAccount", "Conto delle righe"},
        {"Name", "Ragione sociale"},
        {"Number", "Numero"},
        {"OpenItemId", "Partita"},
        {"ParcelLabel", "Segnacollo"},
        {"Parcels", "Colli"},
        {"Party", "Cliente/Fornitore"},
        {"PartyType", "Tipo cliente/fornitore"},
        {"Payment", "Pagamento"},
        {"PaymentDays", "Giorni tra le rate"},
        {"Pickups", "Ritiri"},
        {"PostalCode", "CAP"},
        {"Posted", "Contabilizzato"},
        {"PostingDate", "Data di registrazione"},
        {"Printed", "Stampata in fattura"},
        {"Province", "Provincia"},
        {"Quantity", "Quantità"},
        {"Rate", "Cambio"},
        {"Reason", "Causale"},
        {"Reference", "Riferimento"},
        {"Register", "Registro IVA"},
        {"SalesRegister", "Registro IVA delle vendite"},
        {"SalesTemplate", "Modello contabile delle vendite"},
        {"StampDuty", "Bolli"},
        {"StampDutyAccount", "Conto dei bolli"},
        {"StampDutyVatCode", "Codice IVA dei bolli"},
        {"Status", "Stato"},
        {"Storage", "Deposito"},
        {"Stored", "Definitivo"},
        {"Suffix", "Suffisso"},
        {"Supplier", "Fornitore"},
        {"SupplierDate", "Data del fornitore"},
        {"SupplierNumber", "Numero del fornitore"},
        {"SuppliersAccount", "Conto dei fornitori"},
        {"Tax", "Imposta"},
        {"Taxable", "Imponibile"},
        {"TaxedWeight", "Peso tassato"},
        {"Template", "Modello contabile"},
        {"Text", "Testo"},
        {"Total", "Totale"},
        {"Town", "Località"},
        {"UnitOfMeasure", "Unità di misura"},
        {"UnitPrice", "Prezzo unitario"},
        {"ValidFrom", "Valido dal"},
        {"VatAccount", "Conto IVA"},
        {"VatCode", "Codice IVA"},
        {"VatDate", "Data competenza IVA"},
        {"VatNumber", "Partita IVA"},
        {"Volume", "Volume"},
        {"Weight", "Peso"},
        {"Year", "Anno"},
    };
    return labels;
}

}  // namespace

// The view returned points at a literal, so it stays valid for the whole run and a caller may keep
// it without a copy.
std::string_view ColumnLabel(const TableSchema& table, const Column& column) {
    // The specific table has to be asked first, because most of its column names are in the
    // general one too, and would be found there with the wrong sense. For Company and `Name` both
    // tables answer; for Agents and `Description` the answer is "Nome" and not "Descrizione".
    if (const auto own = TableLabels().find({table.name, column.name}); own != TableLabels().end())
        return own->second;
    // Reached only when the table has no label of its own for the column. A missing name is a
    // mistake in the program and not in the data, hence a logic_error that names both table and
    // column: whoever adds a column to a form adds its label here.
    const auto label = Labels().find(column.name);
    if (label == Labels().end())
        throw std::logic_error("the column " + table.name + "." + column.name + " has no label");
    return label->second;
}

}  // namespace velonte
