#include <array>
#include <bit>
#include <map>
#include <set>
#include <tuple>

#include "addon/invoicing/document_batch.h"
#include "addon/invoicing/invoicing_form.h"
#include "addon/invoicing/invoicing_texts.h"
#include "addon/tables/freight_term.h"
#include "addon/waybills/billed_vat.h"
#include "addon/waybills/contracts.h"
#include "addon/waybills/priced_lines.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/erp/core_application.h"
#include "host/forms/host_application.h"
#include "host/values/numbers.h"
#include "host/values/text.h"

namespace velonte {
namespace {

constexpr std::array<std::string_view, 12> Months{"Gennaio",   "Febbraio", "Marzo",    "Aprile",
                                                  "Maggio",    "Giugno",   "Luglio",   "Agosto",
                                                  "Settembre", "Ottobre",  "Novembre", "Dicembre"};

std::string MonthOf(const DateValue& date) {
    const auto day = date.Get();
    return day ? std::string(Months[static_cast<unsigned>(day->month()) - 1]) : "";
}

const TOrbBollette& AsWaybill(const SqlRecord& row) { return static_cast<const TOrbBollette&>(row); }

// A waybill's key: year, number and whether it is a pickup.
using WaybillKey = std::tuple<std::int64_t, std::int64_t, std::int64_t>;
WaybillKey KeyOf(Cells key) {
    return {std::get<std::int64_t>(key[0]), std::get<std::int64_t>(key[1]), std::get<std::int64_t>(key[2])};
}

// The stamp rewrites the whole row: SQLite makes every column of a row anew for any update, and given them
// all it reads none of the stored ones.
std::string StampStatement() {
    const TableSchema& table = SchemaOf<TOrbBollette>();
    std::vector<std::string> assignments;
    for (const Column& column : table.Stored().subspan(table.keyCount))
        assignments.push_back(column.quotedName + " = ?");
    return "UPDATE " + table.quotedName + " SET " + Join(assignments, ", ") + " WHERE " + table.keyCondition;
}

std::size_t StampColumn() {
    const TOrbBollette waybill;
    return static_cast<std::size_t>(&waybill.ColumnOf(waybill.IdFattura) - waybill.Schema().columns.data());
}

// The most waybills whose charges are read together.
constexpr std::size_t MostWaybillsRead = 512;

// The invoice being filled, with what it has gathered so far.
struct OpenInvoice {
    std::unique_ptr<ADMDocVenObj> object;
    MessageCollector messages;
    std::optional<CustomerRecord> customer;
    std::optional<PricedLines> pricedLines;
    std::optional<LineAllocation> allocation;
    bool hasContractFee = false;
    // The invoice's waybills mostly share their contract and freight term: each is read once.
    std::set<std::pair<std::string, TipoContratto>> contractsWithoutFee;
    std::map<std::string, std::optional<TOrbPorti>> freightTerms;
    // The charges of the waybills read so far.
    std::map<WaybillKey, std::vector<TOrbBolletteSpese>> charges;
    // Without detail: what the lines would have billed under each VAT code.
    std::map<std::string, double> summary;
    // Without detail, for the job order and cost centre of the summary lines.
    TOrbBollette lastWaybill;
    int waybills = 0;
};

class WaybillInvoicing : public DocumentBatch {
public:
    explicit WaybillInvoicing(COrbFatturazioneBolletteDoc& form)
        : DocumentBatch(form), form_(form), month_(MonthOf(form.DallaData)) {}

    int InvoicesDone() const { return invoicesDone_; }
    int WaybillsDone() const { return waybillsDone_; }

private:
    void DocumentKeyOf(const SqlRecord& row, std::vector<std::string>& key) const override;
    bool IsDue(const SqlRecord& row) const override;
    void ReportLocked(const SqlRecord& row) override;
    bool StartDocument(const SqlRecord& first) override;
    void AddRow(SqlRecord& row) override;
    bool SaveDocument() override;
    bool IsTrial() const override { return form_.FatturazioneDiProva; }
    void DocumentSaved() override;
    void DocumentClosed() override;

    void AddContractFee(const TOrbBollette& waybill, const std::string& vatCode);
    // The freight town: that of the party who is not the customer.
    std::string AddFreightTerm(const TOrbBollette& waybill);
    void Bill(const PricedLine& line, const TOrbBollette& waybill, std::string_view town);
    void AddSummaryLines();
    const std::vector<TOrbBolletteSpese>& ChargesOf(const TOrbBollette& waybill);

    COrbFatturazioneBolletteDoc& form_;
    const std::string month_;
    // Written for each waybill: its invoice, by its key.
    const std::string stamp_ = StampStatement();
    const std::size_t stampColumn_ = StampColumn();
    std::vector<Cell> stampCells_;
    std::optional<OpenInvoice> invoice_;
    int invoicesDone_ = 0;
    int waybillsDone_ = 0;
};

void WaybillInvoicing::DocumentKeyOf(const SqlRecord& row, std::vector<std::string>& key) const {
    const TOrbBollette& waybill = AsWaybill(row);
    const auto unlessGrouped = [](const BoolValue& grouped, const StringValue& column) {
        return grouped ? std::string_view() : std::string_view(column);
    };
    const std::string_view parts[] = {
        waybill.CodiceCliente,
        waybill.Divisa,
        unlessGrouped(form_.RaggruppamentoBollettari, waybill.Bollettario),
        unlessGrouped(form_.RaggruppamentoPorti, waybill.Porto),
        unlessGrouped(form_.RaggruppamentoLinee, waybill.CodiceLinea),
        unlessGrouped(form_.RaggruppamentoAutomezzi, waybill.TargaAutomezzo),
        unlessGrouped(form_.RaggruppamentoCodiciIVA, waybill.CodiceIVA),
    };
    key.resize(std::size(parts));
    for (std::size_t part = 0; part < key.size(); ++part) key[part].assign(parts[part]);
}

bool WaybillInvoicing::IsDue(const SqlRecord& row) const {
    const TOrbBollette& waybill = AsWaybill(row);
    return waybill.IdFattura == 0 && !waybill.Ritiro && waybill.Emessa && waybill.SegueFattura &&
           !waybill.Bollettario.IsBlank() && (form_.FatturaBolletteGiacenti || !waybill.Giacente);
}

void WaybillInvoicing::ReportLocked(const SqlRecord& row) {
    const TOrbBollette& waybill = AsWaybill(row);
    form_.Messages.AddMessage(HostLoadString(texts::WaybillLocked, WaybillNumber(waybill), waybill.Data));
}

bool WaybillInvoicing::StartDocument(const SqlRecord& first) {
    const TOrbBollette& waybill = AsWaybill(first);
    form_.ClienteCorrente = waybill.CodiceCliente;
    OpenInvoice& invoice = invoice_.emplace();
    invoice.customer = FindCustomer(waybill.CodiceCliente);
    form_.DescriClienteCorrente = invoice.customer ? invoice.customer->Name.Get() : "";
    form_.RefreshControls();

    invoice.object = form_.StartInvoice<ADMDocVenObj>(invoice.messages, texts::FatalError);
    if (!invoice.object) {
        invoice_.reset();
        return false;
    }
    InvoiceRecord& header = invoice.object->GetHeader();
    invoice.object->ApplyCustomer(waybill.CodiceCliente);
    invoice.object->ApplyCurrency(waybill.Divisa);
    header.CustomerReference = waybill.VsRif;
    const TOrbParametri settings = ReadSettings();
    invoice.pricedLines.emplace(settings);
    invoice.allocation.emplace(settings);
    return true;
}

void WaybillInvoicing::AddRow(SqlRecord& row) {
    auto& waybill = static_cast<TOrbBollette&>(row);
    OpenInvoice& invoice = *invoice_;
    form_.DataBolletta = waybill.Data;
    form_.NumeroBolletta = WaybillNumber(waybill);
    form_.TotaleBolletteFatturate += 1;
    form_.RefreshControls();

    const std::string vatCode = BilledVatCode(waybill, invoice.customer);
    if (!invoice.hasContractFee) AddContractFee(waybill, vatCode);
    invoice.object->AddDescriptionLine("B.C." + waybill.Anno.FormatText() + "/" + waybill.Numero.Get() +
                                       " del " + waybill.Data.FormatText());
    const std::string town = AddFreightTerm(waybill);
    const auto& charges = ChargesOf(waybill);
    for (const PricedLine& line : invoice.pricedLines->Of(waybill, charges, vatCode))
        Bill(line, waybill, town);
    if (!waybill.Bollo.IsBlank()) {
        InvoiceTotals& totals = invoice.object->GetTotals();
        totals.StampDutyVatCode = waybill.CodiceIVABollo;
        totals.StampDuty += waybill.Bollo;
    }

    // The stamp is the only change: the other columns go back as they were read in this transaction, in
    // which nobody else writes.
    if (!IsTrial()) {
        const Cells stored = RowAsRead();
        const auto keyEnd = stored.begin() + static_cast<std::ptrdiff_t>(waybill.Schema().keyCount);
        std::vector<Cell>& cells = stampCells_;
        cells.assign(keyEnd, stored.end());
        cells.insert(cells.end(), stored.begin(), keyEnd);
        cells[stampColumn_ - waybill.Schema().keyCount] = std::int64_t{form_.IdFatturaCorrente};
        if (Database::Current().Write(stamp_, cells) == 0) throw MissingRow(waybill);
        waybill.IdFattura = form_.IdFatturaCorrente;
    }
    if (!form_.DettaglioBollette) invoice.lastWaybill = waybill;
    ++invoice.waybills;
}

// The charges of a waybill are read with those of the waybills selected after it for the same invoice, up
// to 512 of them: an invoice reads its charges in one query, and one of a single waybill reads no others.
// Nobody else writes while the invoice's transaction is open, and what was read ahead goes with the
// invoice.
const std::vector<TOrbBolletteSpese>& WaybillInvoicing::ChargesOf(const TOrbBollette& waybill) {
    OpenInvoice& invoice = *invoice_;
    const WaybillKey key = KeyOf(waybill.KeyCells());
    if (const auto read = invoice.charges.find(key); read != invoice.charges.end()) return read->second;

    const SelectedRows& rows = Rows();
    std::set<WaybillKey> keys{key};
    for (std::size_t row = CurrentRow() + 1; row < DocumentEnd() && keys.size() < MostWaybillsRead; ++row)
        keys.insert(KeyOf(rows.KeyOf(row)));
    std::set<std::int64_t> years;
    std::vector<Operand> numbers;
    for (const auto& [year, number, pickup] : keys) {
        years.insert(year);
        numbers.emplace_back(number);
        invoice.charges.try_emplace({year, number, pickup});
    }
    // So that the statements differ only by the power of two that they read.
    while (!std::has_single_bit(numbers.size())) numbers.push_back(numbers.back());

    TOrbBolletteSpese charge;
    TableCursor query(charge);
    query.WhereIn(charge.Anno, std::vector<Operand>(years.begin(), years.end()))
        .WhereIn(charge.IdBolletta, numbers)
        .OrderByKey(Direction::Ascending);
    while (query.Next()) {
        const auto of = invoice.charges.find(KeyOf(charge.KeyCells()));
        if (of != invoice.charges.end() && keys.contains(of->first)) of->second.push_back(charge);
    }
    return invoice.charges.at(key);
}

// Once for each invoice, from the first of its waybills whose contract has a fee. The fee is in the
// contract's currency, the invoice in the waybill's.
void WaybillInvoicing::AddContractFee(const TOrbBollette& waybill, const std::string& vatCode) {
    OpenInvoice& invoice = *invoice_;
    const TOrbParametri& settings = invoice.pricedLines->Settings();
    const ContractKey key = ContractOf(waybill, settings);
    if (invoice.contractsWithoutFee.contains({key.customer, key.type})) return;
    const auto contract = FindContract(key);
    if (!contract || contract->DirittoFissoFattura < Epsilon) {
        invoice.contractsWithoutFee.emplace(key.customer, key.type);
        return;
    }
    const double fee = CoreApplication::ConvertAmount(contract->Divisa, contract->DirittoFissoFattura,
                                                      waybill.Data, waybill.Divisa);
    Bill({.item = settings.DirFissoFattura.Get(), .unitPrice = fee, .vatCode = vatCode}, waybill, "");
    invoice.hasContractFee = true;
}

std::string WaybillInvoicing::AddFreightTerm(const TOrbBollette& waybill) {
    auto [known, unread] = invoice_->freightTerms.try_emplace(waybill.Porto.Get());
    if (unread) known->second = Find<TOrbPorti>(waybill.Porto);
    const std::optional<TOrbPorti>& term = known->second;
    if (!term) return "";
    const bool customerSends = term->AssegnaCliente == AssegnaCliente::Sender;
    const StringValue& name = customerSends ? waybill.DestRagSoc : waybill.MittRagSoc;
    invoice_->object->AddDescriptionLine(waybill.Porto.Get() + ": " + name.Get());
    return customerSends ? waybill.DestCitta.Get() : waybill.MittCitta.Get();
}

void WaybillInvoicing::Bill(const PricedLine& line, const TOrbBollette& waybill, std::string_view town) {
    OpenInvoice& invoice = *invoice_;
    if (form_.DettaglioBollette) {
        AddPricedLine(*invoice.object, line, waybill, *invoice.allocation, town);
    } else {
        invoice.summary[line.vatCode] += line.unitPrice;
    }
}

// The job order and cost centre come from the invoice's last waybill.
void WaybillInvoicing::AddSummaryLines() {
    OpenInvoice& invoice = *invoice_;
    for (const auto& [vatCode, total] : invoice.summary) {
        const PricedLine line{
            .description = std::string(texts::SummaryLine) + month_, .unitPrice = total, .vatCode = vatCode};
        AddPricedLine(*invoice.object, line, invoice.lastWaybill, *invoice.allocation);
    }
}

bool WaybillInvoicing::SaveDocument() {
    OpenInvoice& invoice = *invoice_;
    if (!form_.DettaglioBollette) AddSummaryLines();
    return form_.SaveInvoice(*invoice.object, invoice.messages, texts::FatalError);
}

void WaybillInvoicing::DocumentSaved() {
    ++invoicesDone_;
    waybillsDone_ += invoice_->waybills;
    if (form_.Stampate) form_.PrintInvoice();
}

void WaybillInvoicing::DocumentClosed() {
    invoice_.reset();
    form_.IdFatturaCorrente = 0;
}

// In the order of the invoices, and within each by date and number.
SelectedRows SelectWaybills(const COrbFatturazioneBolletteDoc& form) {
    TOrbBollette waybill;
    TableCursor query(waybill);
    query.Where(waybill.IdFattura, 0)
        .Where(waybill.Ritiro, false)
        .Where(waybill.Emessa, true)
        .Where(waybill.SegueFattura, true)
        .Where(waybill.Bollettario, Comparison::NotEqual, "")
        .WhereBetween(waybill.Data, form.DallaData, form.AllaData);
    if (!form.FatturaBolletteGiacenti) query.Where(waybill.Giacente, false);
    if (form.SelezioneClienti) query.WhereBetween(waybill.CodiceCliente, form.ClienteDa, form.ClienteA);
    // Years and numbers are two ranges, not one over the pair.
    if (form.SelezioneBollette) {
        query.WhereBetween(waybill.Anno, form.DallaData.Year(), form.AllaData.Year())
            .WhereBetween(waybill.IdBolletta, form.BollettaDa, form.BollettaA);
    }
    query.OrderBy(waybill.CodiceCliente);
    const std::pair<const BoolValue&, const StringValue&> groupings[] = {
        {form.RaggruppamentoBollettari, waybill.Bollettario},
        {form.RaggruppamentoLinee, waybill.CodiceLinea},
        {form.RaggruppamentoAutomezzi, waybill.TargaAutomezzo},
        {form.RaggruppamentoPorti, waybill.Porto},
        {form.RaggruppamentoCodiciIVA, waybill.CodiceIVA},
    };
    // The document key, and the date for a waybill that somebody else holds: all that is read of each.
    std::vector<const DataValue*> kept{&waybill.CodiceCliente, &waybill.Divisa, &waybill.Data};
    for (const auto& [grouped, column] : groupings) {
        if (grouped) continue;
        query.OrderBy(column);
        kept.push_back(&column);
    }
    query.OrderBy(waybill.Divisa).OrderBy(waybill.Data);
    query.Select(kept);
    SelectedRows rows(waybill, kept);
    query.Each([&](Cells row) { rows.Add(row); });
    return rows;
}

}  // namespace

void COrbFatturazioneBolletteDoc::RunBatch() {
    if (!ConfirmTrial(texts::TrialQuestion) || !CheckSelection() || !MayNumberInvoices(PartyKind::Customer))
        return;
    TotaleBolletteFatturate = 0;
    TotaleFattureGenerate = 0;
    const SelectedRows waybills = SelectWaybills(*this);
    if (waybills.empty()) {
        HostMessageBox(texts::NothingToInvoice);
        return;
    }
    Progress.SetTotal(waybills.size());
    WaybillInvoicing run(*this);
    run.Run(waybills);
    TotaleBolletteFatturate = run.WaybillsDone();
    TotaleFattureGenerate = run.InvoicesDone();
    RefreshControls();
}

void COrbFatturazioneBolletteDoc::PrintInvoice() {
    printFunctions_.StartPrint();
    RunReport(Anteprima);
}

}  // namespace velonte
