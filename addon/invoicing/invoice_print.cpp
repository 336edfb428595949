#include "addon/invoicing/invoice_print.h"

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

// A VAT row's amounts in the invoice's currency, or in the company's.
struct VatAmounts {
    double taxable = 0;
    double tax = 0;
    double total = 0;

    VatAmounts(const InvoiceVatRecord& row, bool inCompanyCurrency)
        : taxable(inCompanyCurrency ? row.CompanyTaxable : row.Taxable),
          tax(inCompanyCurrency ? row.CompanyTax : row.Tax),
          total(inCompanyCurrency ? row.CompanyTotal : row.Total) {}
    VatAmounts() = default;

    VatAmounts& operator+=(const VatAmounts& other) {
        taxable += other.taxable;
        tax += other.tax;
        total += other.total;
        return *this;
    }
};

std::vector<InvoiceVatRecord> VatRowsOf(int invoice) {
    InvoiceVatRecord row;
    return ReadAll(TableCursor(row).Where(row.Id, invoice).OrderBy(row.VatCode), row);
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
            const InvoiceVatRecord& row = rows[position];
            VatCodeReader vatCode;
            vatCode.Find(row.VatCode);
            PutAmounts(request, VatAmounts(row, request.id == CompanyVatRow), row.VatCode,
                       vatCode.Record.Description);
            if (request.id == VatRowWithNote) request.Argument(6) = vatCode.Record.LegalText;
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
                sum += VatAmounts(rows[position], request.id == CompanyVatTotalAfter);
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
