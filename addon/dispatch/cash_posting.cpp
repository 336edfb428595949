#include <algorithm>

#include "addon/dispatch/outcome_document.h"
#include "addon/tables/settings.h"
#include "host/erp/core_application.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "host/erp/parties.h"
#include "host/forms/working_date.h"
#include "host/values/numbers.h"

// The cash that the driver brought back goes into the books, one journal entry per waybill, and pays the
// invoice that billed the waybill where there is one. A waybill is stamped cashed together with its
// entry and payments, so that however often the list is saved its cash is posted once.
namespace velonte {
namespace {

// Paid otherwise than in cash: a bank receipt, a direct debit, a draft or a promissory note.
bool IsSkippedPaymentType(PaymentType type) {
    return type == PaymentType::BankReceipt || type == PaymentType::DirectDebit ||
           type == PaymentType::Draft || type == PaymentType::PromissoryNote;
}

std::string LineText(const TOrbBollette& waybill) {
    return "B.C. Nr." + waybill.Anno.FormatText() + "/" + waybill.IdBolletta.FormatText() + " del " +
           waybill.Data.FormatText();
}

std::string PaymentText(const TOrbDistinte& list) {
    return "Distinta " + list.Anno.FormatText() + "/" + list.IdDistinta.FormatText() + " del " +
           list.Data.FormatText();
}

void FillHeader(JournalEntryRecord& header, const TOrbParametri& settings, const TOrbBollette& waybill,
                const TOrbDistinteRighe& row) {
    header.Template = settings.ModelloIncasso;
    header.Status = EntryStatus::Final;
    header.PostingDate = GetWorkingDate();
    header.DocumentDate = header.PostingDate;
    header.VatDate = header.PostingDate;
    header.DocumentNumber = waybill.Numero;
    header.Currency = row.Divisa;
}

// Returns what the customer is credited with, in the row's currency: the collected amount less what is
// due to others.
double WriteLines(JournalEntryObject& entry, const TOrbParametri& settings, const TOrbBollette& waybill,
                  const TOrbDistinteRighe& row) {
    const std::string text = LineText(waybill);
    const auto post = [&](std::string_view account, Side side, double value) -> JournalLineRecord& {
        JournalLineRecord& line = entry.AddLine(account, side, value);
        line.Reason = settings.CausaleIncasso;
        line.Text = text;
        return line;
    };
    post(settings.ContoIncasso, Side::Debit, row.TotInc);
    const double customerPart = row.TotInc - waybill.Contrassegno - waybill.ImportoCTerzi;
    const auto customer = PartyAccountFinder::Find(PartyKind::Customer, waybill.CodiceCliente.Get());
    JournalLineRecord& customerLine =
        post(customer ? customer->Account.Get() : "", Side::Credit, customerPart);
    customerLine.PartyType = PartyKind::Customer;
    customerLine.Party = waybill.CodiceCliente;
    customerLine.MakePositive();
    if (!IsZero(waybill.Contrassegno)) post(settings.ContoContrassegno, Side::Credit, waybill.Contrassegno);
    if (!IsZero(waybill.ImportoCTerzi)) post(settings.ContoCTerzi, Side::Credit, waybill.ImportoCTerzi);
    return customerPart;
}

bool IsPayable(const OpenItemRowRecord& row) {
    return row.Kind == OpenItemRowKind::Instalment && !row.Closed &&
           !IsSkippedPaymentType(row.Payment.Get()) && row.DebitOrCredit == Side::Debit;
}

// Pays the open instalments in their order, each up to what is still owed on it, until `paid` is used up.
// Returns whether any row was added.
bool PayInstalments(ADMPartiteAttiveObj& item, double paid, int entryId, const TOrbDistinte& list) {
    double remaining = paid;
    bool added = false;
    for (int j = 0; j <= item.GetLastRowIndex() && remaining >= Epsilon; ++j) {
        const OpenItemRowRecord& instalment = item.GetRow(j);
        if (!IsPayable(instalment)) continue;
        double owed = instalment.Amount;
        int k = j + 1;
        for (; k <= item.GetLastRowIndex() && item.GetRow(k).Instalment == instalment.Instalment; ++k)
            owed += item.GetRow(k).Owed();
        if (owed < Epsilon) continue;
        const int number = instalment.Instalment;
        OpenItemRowRecord& payment = item.InsertRow(k);
        payment.EntryId = entryId;
        payment.Instalment = number;
        payment.Kind = OpenItemRowKind::Payment;
        payment.Date = GetWorkingDate();
        payment.Payment = PaymentType::Cash;
        payment.DebitOrCredit = Side::Credit;
        payment.Amount = std::min(owed, remaining);
        payment.Text = PaymentText(list);
        remaining -= payment.Amount;
        added = true;
    }
    return added;
}

}  // namespace

void COrbConsegneDoc::PostCashCollection() {
    const TOrbParametri settings = ReadSettings();
    for (TOrbDistinteRighe& row : RowsBinding.Rows()) {
        if (!row.Incassata) continue;
        const auto waybill = Find<TOrbBollette>(row.AnnoBolletta, row.IdBolletta, row.Ritiro);
        if (!waybill || waybill->Incassata || HasMovedOn(*waybill)) continue;
        if (PostRow(row, *waybill, settings) == RowPosting::Failed) break;
    }
}

// A row that cannot be posted now is told to the clerk and left as it was, for the next save to post.
COrbConsegneDoc::RowPosting COrbConsegneDoc::PostRow(TOrbDistinteRighe& row, const TOrbBollette& waybill,
                                                     const TOrbParametri& settings) {
    const std::string caption = "Incasso della bolletta " + waybill.Anno.FormatText() + "/" +
                                waybill.IdBolletta.FormatText() + " non registrato: ";
    MessageCollector refusal;
    const auto tell = [&](RowPosting outcome) {
        for (const auto& message : refusal.Messages()) Messages.AddMessage(caption + message.text);
        return outcome;
    };
    Transaction transaction;
    try {
        const auto entry = HostStartDocument<ADMDocPrimaNotaPuroObj>(refusal);
        if (!entry) return tell(RowPosting::Passed);
        FillHeader(entry->GetHeader(), settings, waybill, row);
        const double customerPart = WriteLines(*entry, settings, waybill, row);
        if (!entry->SaveDocument()) return tell(RowPosting::Failed);
        const int entryId = entry->GetHeader().Id;

        const auto invoice = Find<InvoiceRecord>(waybill.IdFattura);
        if (invoice && invoice->OpenItemId != 0 && customerPart >= Epsilon) {
            const auto item = HostLoadDocument<ADMPartiteAttiveObj>(invoice->OpenItemId, refusal);
            if (!item) return tell(RowPosting::Passed);
            const double paid = CoreApplication::ConvertAmount(row.Divisa, customerPart, GetWorkingDate(),
                                                               item->GetMaster().Currency);
            if (PayInstalments(*item, paid, entryId, MasterBinding.Record) && !item->SaveDocument())
                return tell(RowPosting::Failed);
        }
        Change(waybill, [](TOrbBollette& stored) { stored.Incassata = true; });
        transaction.Commit();
        // The list keeps the entry in its row, which the save writes next, and stays while it does.
        row.IdIncasso = entryId;
        return RowPosting::Posted;
    } catch (const Error& error) {
        refusal.AddMessage(error.what());
        return tell(RowPosting::Failed);
    }
}

}  // namespace velonte
