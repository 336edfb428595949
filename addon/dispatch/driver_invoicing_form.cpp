/*
 * Pays drivers by purchase invoice. RunBatch asks for the go-ahead and gives PayLists a factory
 * for DriverInvoicing, whose overrides open an invoice, add the lines of each list, save it and
 * clear up. The invoice in progress lives in invoice_, which StartDocument fills and
 * DocumentClosed empties, so AddList, VatCode and SaveDocument need a StartDocument that returned
 * true. IdFatturaCorrente ties the parts together: it is the id stamped on the lists and the
 * answer given to the printed layout.
 */
#include "addon/dispatch/driver_invoicing_form.h"

#include "addon/controls/text_to_number.h"
#include "addon/dispatch/driver_pay_texts.h"
#include "addon/resources/driver_pay_dialogs.h"
#include "addon/tables/settings.h"
#include "host/database/cursor.h"
#include "host/erp/core_application.h"
#include "host/erp/invoices.h"
#include "host/forms/host_application.h"
#include "host/forms/working_date.h"
#include "host/values/numbers.h"
#include "host/values/text.h"

namespace velonte {
namespace {

// FindReportFunction loads the function's name by this id and returns the id, and
// AnswerReportFunction knows the request by it, so both must use the same value.
constexpr int InvoiceIdFunction = 0x6C04001;

// The highest number that the supplier gave his documents of the working year, plus 1.
std::string NextSupplierNumber(std::string_view supplier) {
    const int year = WorkingYear();
    PurchaseDocumentRecord invoice;
    TableCursor query(invoice);
    query.Where(invoice.PartyType, PartyKind::Supplier)
        .Where(invoice.Party, supplier)
        .WhereBetween(invoice.Date, MakeDate(year, 1, 1), MakeDate(year, 12, 31));
    // Compared as numbers, since as text "9" would beat "10". With 7, 12 and 9 on file the result
    // is "13"; with no invoice in the year it is "1".
    std::int32_t highest = 0;
    while (query.Next()) highest = std::max(highest, CStringToLong(invoice.SupplierNumber.Get()));
    return std::to_string(highest + 1);
}

// The invoice being filled.
struct OpenInvoice {
    std::unique_ptr<ADMDocAcqObj> object;
    MessageCollector messages;
    // Empty when the code finds no supplier: the description is then blank and the VAT code comes
    // from the purchase settings.
    std::optional<CustomerSupplierRecord> supplier;
    // Kept per invoice, so that a driver with several lists gets the fixed amount on the first of
    // them and not again.
    bool hasFixedAmount = false;
};

class DriverInvoicing : public DriverPayBatch {
public:
    // The column must be the one that RunBatch gives to PayLists: lists are selected by it there,
    // and checked and stamped by it here.
    explicit DriverInvoicing(COrbFatturazioneDistinteDoc& form)
        : DriverPayBatch(form, &TOrbDistinte::IdFattura), form_(form) {}

private:
    bool MayBePaid(const Payee& payee) const override { return !payee.agent.IsEmployee; }
    bool StartDocument(const SqlRecord& first) override;
    void AddList(const TOrbDistinte& list, const DriverFee& fee) override;
    int DocumentId() const override { return form_.IdFatturaCorrente; }
    bool SaveDocument() override;
    bool IsTrial() const override { return form_.FatturazioneDiProva; }
    void DocumentSaved() override;
    void DocumentClosed() override;

    std::string VatCode() const;

    // The same object as the base's private form_, held again by its own type to reach the invoice
    // fields.
    COrbFatturazioneDistinteDoc& form_;
    // Read once, when the run is made, so all its invoices use the same settings.
    const TOrbParametri settings_ = ReadSettings();
    std::optional<OpenInvoice> invoice_;
};

bool DriverInvoicing::StartDocument(const SqlRecord& first) {
    const TOrbDistinte& list = AsList(first);
    // Needs a list that IsDue has accepted, because that is where the payee is looked up and
    // stored.
    const Payee& payee = PayeeOf(list);
    // Starts with fresh messages and no fixed amount, whatever the invoice before left.
    OpenInvoice& invoice = invoice_.emplace();
    form_.CodiceAutistaCorrente = list.CodiceAutista;
    form_.Fornitore = payee.agent.Supplier;
    invoice.supplier = FindSupplier(payee.agent.Supplier);
    form_.DescrizioneFornitore = invoice.supplier ? invoice.supplier->Name.Get() : "";
    form_.RefreshControls();

    invoice.object = form_.StartInvoice<ADMDocAcqObj>(invoice.messages, texts::InvoicingFatalError);
    if (!invoice.object) {
        // Leaves no half-opened invoice behind when the start fails.
        invoice_.reset();
        return false;
    }
    InvoiceRecord& header = invoice.object->GetHeader();
    header.SupplierNumber = NextSupplierNumber(payee.agent.Supplier.Get());
    header.SupplierDate = header.Date;
    invoice.object->ApplySupplier(payee.agent.Supplier.Get());
    return true;
}

// The supplier's own, or else that of the purchases, as it stands now.
std::string DriverInvoicing::VatCode() const {
    const auto& supplier = invoice_->supplier;
    if (supplier && !supplier->VatCode.IsBlank()) return supplier->VatCode.Get();
    return CoreApplication::GetPurchaseSettings().DefaultVatCode.Get();
}

// For a fixed amount of 100 and three lists with a fee, the invoice gets one fixed line and then a
// description and a fee line for each list, 7 in all. If one of the fees is zero, it gets 6.
void DriverInvoicing::AddList(const TOrbDistinte& list, const DriverFee& fee) {
    OpenInvoice& invoice = *invoice_;
    const std::string vatCode = VatCode();
    const AgentRecord& agent = PayeeOf(list).agent;
    // An amount below Epsilon, zero and negative ones included, adds no line.
    if (!invoice.hasFixedAmount && agent.FixedAmount >= Epsilon) {
        invoice.object->AddPricedLine(settings_.ImpFissoFattAcq.Get(), agent.FixedAmount, vatCode);
        invoice.hasFixedAmount = true;
    }
    // Comes before the test of the fee, so that a list that earned nothing is still named on the
    // invoice.
    invoice.object->AddDescriptionLine("Dist." + ListNumber(list) + " del " + list.Data.FormatText());
    if (IsZero(fee.fee)) return;
    InvoiceLineRecord& line = invoice.object->AddPricedLine(settings_.ProvvPass.Get(), fee.fee, vatCode);
    line.Parcels = fee.parcels;
    line.TaxedWeight = fee.taxedWeight;
    line.Weight = fee.weight;
    line.Volume = fee.volume;
    line.Kilometres = fee.kilometres;
    line.Pickups = fee.pickups;
    line.Deliveries = fee.deliveries;
    // Here the list's number stands without its year, unlike in ListNumber.
    line.Reference = list.Data.FormatText() + " " + list.IdDistinta.FormatText();
}

bool DriverInvoicing::SaveDocument() {
    return form_.SaveInvoice(*invoice_->object, invoice_->messages, texts::InvoicingFatalError);
}

void DriverInvoicing::DocumentSaved() {
    DriverPayBatch::DocumentSaved();
    // The layout asks for IdFatturaCorrente, so it has to run before DocumentClosed sets that to
    // 0.
    if (form_.Stampate) form_.RunReport(false);
}

void DriverInvoicing::DocumentClosed() {
    DriverPayBatch::DocumentClosed();
    invoice_.reset();
    form_.IdFatturaCorrente = 0;
}

}  // namespace

void COrbFatturazioneDistinteDoc::SetUpDocument() {
    namespace id = ids::driver_invoicing;
    SetTitle("Fatturazione Distinte");
    SetUpSelection(id::SelezioneAutisti, id::SelezioneDistinte);
    SetReadOnly(true, Fornitore, DescrizioneFornitore);
    OnChanged(id::FatturazioneDiProva, [this] { FollowTrial(); });
    OnChanged(id::Emesse, [this] { FollowIssued(); });
    OnCommand(id::Fincati, &COrbFatturazioneDistinteDoc::OnChooseLayout, [this] { return Stampate.Get(); });
}

void COrbFatturazioneDistinteDoc::RunBatch() {
    // The trial question comes first, and a refusal ends the run before the numbering is checked.
    if (!ConfirmTrial(texts::DriverTrialQuestion) || !MayNumberInvoices(PartyKind::Supplier)) return;
    // The factory is called once the selection has proved complete and not empty, so the settings
    // are not read for a run with nothing to do.
    PayLists({texts::InvoicingNoDrivers, texts::InvoicingNoLists, texts::InvoicingNothingToDo},
             &TOrbDistinte::IdFattura, TotaleFattureGenerate,
             [this] { return std::make_unique<DriverInvoicing>(*this); });
}

int COrbFatturazioneDistinteDoc::FindReportFunction(const ReportRequest& request) const {
    // 0 says that the name is not one this form answers.
    return EqualsIgnoringCase(HostLoadString(InvoiceIdFunction), request.name) ? InvoiceIdFunction : 0;
}

bool COrbFatturazioneDistinteDoc::AnswerReportFunction(ReportRequest& request) {
    if (request.id != InvoiceIdFunction) return false;
    request.result = IdFatturaCorrente;
    return true;
}

COrbFatturazioneDistinteView::COrbFatturazioneDistinteView() : CMasterFormView(DriverInvoicingDialog()) {}

void COrbFatturazioneDistinteView::BuildControlLinks() {
    using namespace ids::driver_invoicing;
    // The bare names below are control ids from the namespace, and those after the dot are the
    // document's values of the same name.
    auto& document = Document<COrbFatturazioneDistinteDoc>();
    AddControlLink(DallaData, document.DallaData);
    AddControlLink(AllaData, document.AllaData);
    AddControlLink(SelezioneAutisti, document.SelezioneAutisti);
    AddControlLink(AutistaDa, document.AutistaDa);
    AddControlLink(AutistaA, document.AutistaA);
    AddControlLink(SelezioneDistinte, document.SelezioneDistinte);
    AddControlLink(DistintaDa, document.DistintaDa);
    AddControlLink(DistintaA, document.DistintaA);
    AddControlLink(FatturazioneDiProva, document.FatturazioneDiProva);
    AddControlLink(Emesse, document.Emesse);
    AddControlLink(Contabilizzate, document.Contabilizzate);
    AddControlLink(Stampate, document.Stampate);
    AddControlLink(Fornitore, document.Fornitore);
    AddControlLink(DescrizioneFornitore, document.DescrizioneFornitore);
    AddControlLink(NumeroDistinta, document.NumeroDistinta);
    AddControlLink(DataDistinta, document.DataDistinta);
    AddControlLink(NumeroFattura, document.NumeroFattura);
    AddControlLink(DataFattura, document.DataFattura);
    AddControlLink(TotaleDistinteFatturate, document.TotaleDistinteFatturate);
    AddControlLink(TotaleFattureGenerate, document.TotaleFattureGenerate);
}

}  // namespace velonte
