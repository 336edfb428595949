/*
 * Works out an invoice's VAT summary, totals and instalments from the sums of its lines per VAT
 * code. Stamp duty first joins the sum of its own code, then each code becomes one summary row,
 * and the totals are added up from the rounded rows so that they agree with the summary. The
 * instalments divide those totals and so come last.
 */
#include "host/erp/invoice_amounts.h"

#include <algorithm>

#include "host/erp/core_application.h"
#include "host/values/format.h"

namespace velonte {
namespace {

// The result is not rounded; the caller does that once per code. A taxable amount of 200 at a rate
// of 22 gives 44, and an excluded code gives 0 whatever its rate.
double TaxOn(double taxable, const std::string& code) {
    if (code.empty()) throw Error("Manca il codice IVA di un importo del documento.");
    const auto vat = Find<VatCodeRecord>(code);
    if (!vat) throw Error(HostFormatText("Il codice IVA '%s' non esiste.", code));
    return vat->Excluded ? 0 : taxable * vat->Rate / 100;
}

// Equal shares; the last takes what rounding left.
std::vector<InvoiceInstalmentRecord> Instalments(const InvoiceRecord& invoice,
                                                 const CurrencyRounder& currency) {
    // A count that is blank or zero means a single payment.
    const int count = std::max(invoice.Instalments.Get(), 1);
    const auto share = [&](double whole, int number) {
        // 100 in 3 with rounding to cents gives 33.33, 33.33 and 100 - 66.66 = 33.34, so the
        // shares add up to the whole.
        const double each = currency.Round(whole / count);
        return number < count ? each : currency.Round(whole - each * (count - 1));
    };
    std::vector<InvoiceInstalmentRecord> instalments;
    for (int number = 1; number <= count; ++number) {
        auto& instalment = instalments.emplace_back(WithKey<InvoiceInstalmentRecord>(invoice.Id, number));
        // With 30 days, the first falls due 30 days after the invoice date and the second after
        // 60. The date is dereferenced, so the invoice must have one.
        instalment.DueDate = AddDays(*invoice.Date.Get(), number * invoice.PaymentDays);
        // Totals.Taxable leaves the stamp duty out, so it is added back; otherwise the instalments
        // would fall short of the total.
        instalment.Taxable = share(invoice.Totals.Taxable + invoice.Totals.StampDuty, number);
        instalment.Tax = share(invoice.Totals.Tax, number);
    }
    return instalments;
}

}  // namespace

InvoiceAmounts ComputeAmounts(InvoiceRecord& invoice, std::map<std::string, double> taxableByCode,
                              const CurrencyRounder& currency) {
    const std::string companyCode = CurrencyOrCompanys(CompanyCurrency);
    const CurrencyRounder company(companyCode);
    const auto inCompanyCurrency = [&](double amount) {
        return company.Round(
            CoreApplication::ConvertAmount(invoice.Currency, amount, invoice.Date, companyCode));
    };

    InvoiceTotals& totals = invoice.Totals;
    totals.StampDuty = currency.Round(totals.StampDuty);
    // The map is the function's own copy, so the caller's sums do not change. A code that no line
    // uses gets its entry here.
    if (!totals.StampDuty.IsBlank()) taxableByCode[totals.StampDutyVatCode.Get()] += totals.StampDuty;

    totals.CompanyStampDuty = inCompanyCurrency(totals.StampDuty);
    InvoiceAmounts amounts;
    double taxable = 0;
    double tax = 0;
    for (const auto& [code, sum] : taxableByCode) {
        auto& row = amounts.vatSummary.emplace_back(WithKey<InvoiceVatRecord>(invoice.Id, code));
        row.Taxable = currency.Round(sum);
        row.Tax = currency.Round(TaxOn(row.Taxable, code));
        row.Total = currency.Round(row.Taxable + row.Tax);
        row.CompanyTaxable = inCompanyCurrency(row.Taxable);
        row.CompanyTax = inCompanyCurrency(row.Tax);
        // Added from the converted parts instead of converting the row's total, which could differ
        // by a rounding unit.
        row.CompanyTotal = company.Round(row.CompanyTaxable + row.CompanyTax);
        taxable += row.Taxable;
        tax += row.Tax;
    }
    // The duty was summed with the rows and is taken out again. Lines of 100 with tax 22 and an
    // untaxed duty of 2 give rows of 102, a Taxable of 100 and a Total of 124.
    totals.Taxable = currency.Round(taxable - totals.StampDuty);
    totals.Tax = currency.Round(tax);
    totals.Total = currency.Round(taxable + tax);
    amounts.instalments = Instalments(invoice, currency);
    return amounts;
}

}  // namespace velonte
