/*
 * Describes the core's forms as data and registers each with the application. Small helpers fill
 * in a RecordForm for each family: masters, parties, settings and documents. DescribeForms lists
 * them in menu order and numbers them, and CoreForms keeps that list for the whole run.
 * RegisterCoreForms then turns each description into a document template and a menu command,
 * joined by the form's id. The templates refer back to the descriptions, so the list must not
 * change once built.
 */
#include "host/erp/forms/core_forms.h"

#include "host/erp/core_application.h"
#include "host/erp/currencies.h"
#include "host/erp/fiscal_counters.h"
#include "host/erp/forms/invoice_form.h"
#include "host/erp/journal.h"
#include "host/erp/movements.h"
#include "host/erp/open_items.h"
#include "host/forms/host_application.h"

namespace velonte {
namespace {

// A form's id is this plus its place in the list: Clienti, at 0, has 0x10C00001 and Fornitori has
// 0x10C00002.
constexpr int FirstDocumentId = 0x10C00001;
constexpr std::string_view Masters = "&Anagrafiche";
constexpr std::string_view Documents = "&Documenti";

// The record type must declare its own RunForm command. A table shown by more than one form, or a
// type without that constant, needs a helper that is given the command.
template <class Record>
RecordForm Master(std::string_view title, std::vector<DetailTable> details = {}) {
    return {.command = std::string(Record::RunForm),
            .menu = std::string(Masters),
            .title = std::string(title),
            .table = &SchemaOf<Record>(),
            .details = std::move(details)};
}

// Customers and suppliers share one table, so the fixed `Kind` is what sets the two forms apart.
RecordForm Parties(PartyKind kind, std::string_view command, std::string_view title) {
    return {.command = std::string(command),
            .menu = std::string(Masters),
            .title = std::string(title),
            .table = &SchemaOf<CustomerSupplierRecord>(),
            .fixed = {{"Kind", kind}},
            .details = {{&SchemaOf<CustomerBranchRecord>(), "Sedi"},
                        {&SchemaOf<CustomerDocumentRecord>(), "Note per i documenti"}}};
}

// Settings live in a single row, whose fixed `Id` is OnlyRow.
template <class Record>
RecordForm Settings(std::string_view command, std::string_view title) {
    return {.command = std::string(command),
            .menu = std::string(Masters),
            .title = std::string(title),
            .table = &SchemaOf<Record>(),
            .fixed = {{"Id", OnlyRow}},
            .singleRow = true};
}

// The lines are the first detail, and the callers count on it: Invoices appends its tables after
// them, and JournalEntries changes details[0].
template <class Header, class Line>
RecordForm Document(std::string_view command, std::string_view title) {
    return {.command = std::string(command),
            .menu = std::string(Documents),
            .title = std::string(title),
            .table = &SchemaOf<Header>(),
            .details = {{&SchemaOf<Line>(), "Righe"}},
            .readOnly = true,
            .opensOnLast = true};
}

RecordForm Invoices(PartyKind kind, std::string_view command, std::string_view title) {
    RecordForm form = Document<InvoiceRecord, InvoiceLineRecord>(command, title);
    // Sales and purchases share the invoice table, so the party type separates them as `Kind` does
    // for the parties.
    form.fixed = {{"PartyType", kind}};
    form.details.push_back({&SchemaOf<InvoiceVatRecord>(), "Riepilogo IVA"});
    // A customer's invoice thus has four details, in the order Righe, Riepilogo IVA, Rate,
    // Riferimenti; a supplier's has the first two.
    if (kind == PartyKind::Customer) {
        form.details.push_back({&SchemaOf<InvoiceInstalmentRecord>(), "Rate"});
        form.details.push_back({&SchemaOf<InvoiceReferenceRecord>(), "Riferimenti"});
    }
    // Of a stored invoice, the clerk may post what was saved unposted.
    form.editable = {"Posted"};
    return form;
}

// The account, its side and the amount come before the party, so that the figures are on the screen.
RecordForm JournalEntries() {
    RecordForm form = Document<JournalEntryRecord, JournalLineRecord>(RunFormPrimaNota, "Prima Nota");
    // details[0] is the table of lines that Document has put there. The names must be columns of
    // JournalLineRecord.
    form.details[0].shownFirst = {"Reason", "Date",     "Account",       "DebitOrCredit",
                                  "Amount", "Currency", "CurrencyAmount"};
    return form;
}

// The order matters twice, for the menus and for the ids. A form inserted between Clienti and
// Fornitori would move Fornitori from 0x10C00002 to 0x10C00003, and each later form by one as
// well.
std::vector<RecordForm> DescribeForms() {
    using enum PartyKind;
    std::vector<RecordForm> forms{
        Parties(Customer, RunFormClienti, "Clienti"),
        Parties(Supplier, RunFormFornitori, "Fornitori"),
        Master<ItemRecord>("Articoli"),
        Master<VatCodeRecord>("Codici IVA"),
        Master<CurrencyRecord>("Divise", {{&SchemaOf<CurrencyRateRecord>(), "Cambi"}}),
        Master<AccountRecord>("Piano dei Conti"),
        Master<AccountingTemplateRecord>("Modelli Contabili"),
        Master<AccountingReasonRecord>("Causali Contabili"),
        Master<StockReasonRecord>("Causali di Magazzino"),
        Master<StorageRecord>("Depositi"),
        Master<PackagingRecord>("Imballi"),
        Master<CarrierRecord>("Vettori"),
        Master<AgentRecord>("Agenti"),
        Master<JobOrderRecord>("Commesse"),
        Master<CostCentreRecord>("Centri di Costo"),
        Master<ReceiptBookRecord>("Bollettari", {{&SchemaOf<ReceiptBookNumberRecord>(), "Numerazioni"}}),
        Master<VatRegisterRecord>("Registri IVA", {{&SchemaOf<VatRegisterNumberRecord>(), "Numerazioni"}}),
        Settings<CompanyRecord>(RunFormDatiAzienda, "Dati Azienda"),
        Settings<PurchaseSettings>(RunFormParametriAcquisti, "Parametri Acquisti"),
        Invoices(Customer, RunFormFattureVendita, "Fatture di Vendita"),
        Invoices(Supplier, RunFormFattureAcquisto, "Fatture di Acquisto"),
        Document<StockMovementRecord, StockMovementLineRecord>(RunFormMovimentiMagazzino,
                                                               "Movimenti di Magazzino"),
        JournalEntries(),
        Document<OpenItemRecord, OpenItemRowRecord>(RunFormPartite, "Partite"),
        Document<AgentMovementRecord, AgentMovementLineRecord>(RunFormMovimentiAgenti, "Movimenti Agenti"),
    };
    // Numbered after the list is complete, so that no helper has to know its place in it.
    for (std::size_t index = 0; index < forms.size(); ++index)
        forms[index].documentId = FirstDocumentId + static_cast<int>(index);
    return forms;
}

// The lambdas hold the form by reference and run later, whenever a document or view is made. The
// form must therefore outlive the template, as those of CoreForms do; a temporary would not.
DocumentTemplate TemplateOf(const RecordForm& form) {
    // Schemas are compared by address. Sales and purchases both match, as they share the table.
    const bool isInvoice = form.table == &SchemaOf<InvoiceRecord>();
    return {.id = form.documentId,
            .guid = "",
            .view = typeid(CRecordFormView),
            .createDocument = [&form, isInvoice]() -> std::unique_ptr<CAbstractFormDoc> {
                // An invoice form lets the clerk change `Posted`, and CInvoiceDoc is what has the
                // invoice's own object carry out the posting when the form is saved.
                if (isInvoice) return std::make_unique<CInvoiceDoc>(form);
                return std::make_unique<CRecordFormDoc>(form);
            },
            .createFrame = [] { return std::make_unique<CMasterFrame>(); },
            .createView = [&form] { return std::make_unique<CRecordFormView>(form); }};
}

}  // namespace

const std::vector<RecordForm>& CoreForms() {
    // Built at the first call and constant from then on, which keeps the references held by the
    // templates valid.
    static const std::vector<RecordForm> forms = DescribeForms();
    return forms;
}

void RegisterCoreForms(HostApplication& application) {
    for (const RecordForm& form : CoreForms()) {
        // The template and the command below share the id, by which OpenForm is asked for the
        // form.
        application.RegisterDocTemplate(TemplateOf(form));
        const int id = form.documentId;
        // The command copies the id and asks for the current application when it runs, so it holds
        // no reference to the parameter or to the loop's variables.
        application.RegisterCommand(
            {form.command, form.menu, form.title, [id] { HostApplication::Current().OpenForm(id); }});
    }
}

}  // namespace velonte
