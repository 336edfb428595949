#include "addon/invoicing/invoice_print.h"

#include <algorithm>

#include "host/erp/currencies.h"
#include "host/erp/invoice_records.h"
#include "host/forms/strings.h"
#include "host/values/format.h"
#include "host/values/text.h"

namespace velonte {
namespace {

enum Function : int {
    InvoiceId = 0x6C04001,
    VatRowCount = 0x6C04002,
    VatRow = 0x6C04003,
    VatRowWithNote = 0x6C04004,
    CompanyVatRow = 0x6C0406E,
    VatTotalAfter = 0x6C04007,
    CompanyVatTotalAfter = 0x6C0406F,
    LastReference = 0x6C04005,
    ReferenceLine = 0x6C04006,
    LastInstalment = 0x6C04009,
    Instalment = 0x6C0400A,
    CustomerNote = 0x660C079,
};

// The first name that matches wins.
constexpr Function Functions[] = {
    InvoiceId,     LastReference, ReferenceLine, Instalment,           LastInstalment, VatRow,
    CompanyVatRow, VatRowCount,   VatTotalAfter, CompanyVatTotalAfter, CustomerNote,   VatRowWithNote};

// "%s n. %s del %s", for the document, its number and its date.
constexpr int ReferenceFormat = 0x6C04024;
constexpr int TotalLabel = 0x6C04043;

// "Bollo", the description of the stamp duty's row of the VAT summary.
constexpr int StampDutyLabel = 0x6C04044;

// A VAT row's amounts in one currency.
struct VatAmounts {
    double taxable = 0;
    double tax = 0;
    double total = 0;

    VatAmounts& operator+=(const VatAmounts& other) {
        taxable += other.taxable;
        tax += other.tax;
        total += other.total;
        return *this;
    }
};

// A row of the VAT summary as the invoice shows it, in the invoice's currency and in the company's.
struct PrintedVatRow {
    std::string code;
    VatAmounts own;
    VatAmounts company;
    bool isStampDuty = false;
    // The code's legal note is printed once, under its first row.
    bool hasNote = true;

    const VatAmounts& In(bool companyCurrency) const { return companyCurrency ? company : own; }
};

void TakeOut(VatAmounts& amounts, const VatAmounts& part, const CurrencyRounder& currency) {
    amounts.taxable = currency.Round(amounts.taxable - part.taxable);
    amounts.tax = currency.Round(amounts.tax - part.tax);
    amounts.total = currency.Round(amounts.total - part.total);
}

bool IsNil(const PrintedVatRow& row) {
    return IsZero(row.own.taxable) && IsZero(row.own.tax) && IsZero(row.company.taxable) &&
           IsZero(row.company.tax);
}

// The VAT summary in the order of the codes. The save adds the stamp duty to the row of its code, as the
// VAT register wants it; on paper it has a row of its own after that code's, so that the rows add up to
// the taxable amount and the stamp duty that the totals show apart. The stamp duty bears no VAT of its
// own: whatever VAT its code charges stays in that code's row, where the save worked it out on the whole.
// A code that has only the stamp duty has no other row.
std::vector<PrintedVatRow> VatRowsOf(int invoiceId) {
    InvoiceVatRecord stored;
    std::vector<PrintedVatRow> rows;
    for (const InvoiceVatRecord& row :
         ReadAll(TableCursor(stored).Where(stored.Id, invoiceId).OrderBy(stored.VatCode), stored)) {
        rows.push_back({.code = row.VatCode.Get(),
                        .own = {row.Taxable, row.Tax, row.Total},
                        .company = {row.CompanyTaxable, row.CompanyTax, row.CompanyTotal}});
    }
    const auto invoice = Find<InvoiceRecord>(invoiceId);
    if (!invoice || invoice->Totals.StampDuty.IsBlank()) return rows;
    const InvoiceTotals& totals = invoice->Totals;
    const auto ofItsCode = std::ranges::find(rows, totals.StampDutyVatCode.Get(), &PrintedVatRow::code);
    if (ofItsCode == rows.end()) return rows;

    PrintedVatRow stampDuty{.code = ofItsCode->code,
                            .own = {totals.StampDuty, 0, totals.StampDuty},
                            .company = {totals.CompanyStampDuty, 0, totals.CompanyStampDuty},
                            .isStampDuty = true,
                            .hasNote = false};
    TakeOut(ofItsCode->own, stampDuty.own, CurrencyRounder(invoice->Currency));
    TakeOut(ofItsCode->company, stampDuty.company, CurrencyRounder(CompanyCurrency));
    if (IsNil(*ofItsCode)) {
        stampDuty.hasNote = true;
        *ofItsCode = stampDuty;
    } else {
        rows.insert(std::next(ofItsCode), stampDuty);
    }
    return rows;
}

template <class Record>
std::optional<Record> NumberedRow(int invoice, std::int64_t line) {
    return Find<Record>(invoice, line);
}

template <class Record>
int LastLineOf(int invoice) {
    Record row;
    TableCursor query(row);
    query.Select(row.Line).Where(row.Id, invoice).OrderBy(row.Line, Direction::Descending);
    return query.ReadFirst() ? row.Line.Get() : 0;
}

// The layout counts rows from 0.
std::int64_t IndexOf(const Operand& argument) {
    const Cell cell = argument.ToCell();
    const auto* number = std::get_if<std::int64_t>(&cell);
    return number ? *number : 0;
}

// A position below the first stands for the first.
std::size_t PositionOf(const Operand& argument) {
    return static_cast<std::size_t>(std::max<std::int64_t>(IndexOf(argument), 0));
}

void PutAmounts(ReportRequest& request, const VatAmounts& amounts, Operand code, Operand description) {
    request.Argument(1) = amounts.taxable;
    request.Argument(2) = amounts.tax;
    request.Argument(3) = std::move(code);
    request.Argument(4) = std::move(description);
    request.Argument(5) = amounts.total;
}

}  // namespace

int InvoicePrintFunctions::Find(const ReportRequest& request) {
    for (const Function function : Functions) {
        if (EqualsIgnoringCase(HostLoadString(function), request.name)) return function;
    }
    return 0;
}

bool InvoicePrintFunctions::Answer(ReportRequest& request, int invoice, std::string_view customer) {
    switch (request.id) {
        case InvoiceId:
            request.result = invoice;
            return true;
        case VatRowCount:
            request.result = static_cast<std::int64_t>(VatRowsOf(invoice).size());
            return true;
        case VatRow:
        case VatRowWithNote:
        case CompanyVatRow: {
            const auto rows = VatRowsOf(invoice);
            const std::size_t position = PositionOf(request.Argument(0));
            request.result = position < rows.size();
            if (position >= rows.size()) return true;
            const PrintedVatRow& row = rows[position];
            VatCodeReader vatCode;
            vatCode.Find(row.code);
            PutAmounts(request, row.In(request.id == CompanyVatRow), row.code,
                       row.isStampDuty ? HostLoadString(StampDutyLabel) : vatCode.Record.Description.Get());
            if (request.id == VatRowWithNote)
                request.Argument(6) = row.hasNote ? vatCode.Record.LegalText.Get() : "";
            return true;
        }
        case VatTotalAfter:
        case CompanyVatTotalAfter: {
            const auto rows = VatRowsOf(invoice);
            // -1 totals every row.
            const auto first =
                static_cast<std::size_t>(std::max<std::int64_t>(IndexOf(request.Argument(0)) + 1, 0));
            request.result = first < rows.size();
            if (first >= rows.size()) return true;
            VatAmounts sum;
            for (std::size_t position = first; position < rows.size(); ++position)
                sum += rows[position].In(request.id == CompanyVatTotalAfter);
            PutAmounts(request, sum, "", HostLoadString(TotalLabel));
            return true;
        }
        case LastReference:
            request.result = LastLineOf<InvoiceReferenceRecord>(invoice);
            return true;
        case ReferenceLine: {
            const auto row = NumberedRow<InvoiceReferenceRecord>(invoice, IndexOf(request.Argument(0)) + 1);
            request.result =
                row ? HostFormatText(HostLoadString(ReferenceFormat), row->Document, row->Number, row->Date)
                    : "";
            return true;
        }
        case LastInstalment:
            request.result = LastLineOf<InvoiceInstalmentRecord>(invoice);
            return true;
        case Instalment: {
            const auto row = NumberedRow<InvoiceInstalmentRecord>(invoice, IndexOf(request.Argument(0)) + 1);
            request.result = row.has_value();
            if (row) {
                request.Argument(1) = row->Taxable + row->Tax;
                request.Argument(2) = row->DueDate;
            }
            return true;
        }
        case CustomerNote: {
            CustomerDocumentRecord note;
            TableCursor notes(note);
            notes.Where(note.Kind, PartyKind::Customer)
                .Where(note.Code, customer)
                .Where(note.Printed, true)
                .OrderBy(note.Line);
            const auto all = ReadAll(notes, note);
            const auto position = static_cast<std::size_t>(nextCustomerNote_);
            request.result = position < all.size();
            if (position >= all.size()) {
                nextCustomerNote_ = 0;
                return true;
            }
            request.Argument(0) = all[position].Text;
            ++nextCustomerNote_;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace velonte
