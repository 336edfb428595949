#include <set>
#include <utility>

#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/contracts.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/erp/core_application.h"
#include "host/forms/view.h"

// The header is filled in a chain: the freight term puts the customer on one side of the shipment and
// says how a delivery is numbered; the customer brings his VAT code and, when he has only one, his
// contract; the contract brings its defaults and, when it prices only one zone, the zone; the zone is
// checked against the contract and gives the line, and then the delivery is priced. Each stage ends by
// running the next.
namespace velonte {

void COrbBolletteDoc::ConnectHeaderFields() {
    using namespace ids::waybill;
    OnChanged(Porto, &COrbBolletteDoc::OnPortoChanged);
    OnChanged(Bollettario, &COrbBolletteDoc::OnFiscalSeriesChanged);
    OnChanged(RegistroIVA, &COrbBolletteDoc::OnFiscalSeriesChanged);
    OnChanged(CodiceCliente, &COrbBolletteDoc::OnClienteChanged);
    OnChanged(ids::waybill::TipoContratto, &COrbBolletteDoc::OnTipoContrattoChanged);
    OnChanged(Zona, &COrbBolletteDoc::ApplyZone);

    OnChanged(MittCodice, [this] { ApplyCustomer(Sender()); });
    OnChanged(MittSede, [this] { ApplyBranch(Sender()); });
    OnChanged(MittCitta, [this] { ApplyTown(Sender()); });
    OnChanged(MittProvincia, [this] { ApplyProvince(Sender()); });
    OnChanged(DestCodice, [this] { ApplyCustomer(Recipient()); });
    OnChanged(DestSede, [this] { ApplyBranch(Recipient()); });
    OnChanged(DestCitta, [this] { ApplyTown(Recipient()); });
    OnChanged(DestProvincia, [this] { ApplyProvince(Recipient()); });
}

void COrbBolletteDoc::DescribeZone() {
    Waybill().DescriZona = PortoLink.Record.Descrizione.Get() + " " + ZonaLink.Record.Descrizione.Get();
}

// A stage may run several times for one change of the clerk's; he is told each thing once.
void COrbBolletteDoc::Tell(std::string text) {
    for (const auto& message : Messages.Messages()) {
        if (message.text == text) return;
    }
    Messages.AddMessage(std::move(text));
}

void COrbBolletteDoc::OnPortoChanged() {
    DescribeZone();
    OnClienteChanged();
    RefreshControls();
}

// A new receipt book or register gives its own next number, in place of one that the clerk typed. An
// issued delivery keeps the number it was issued with.
void COrbBolletteDoc::OnFiscalSeriesChanged() {
    if (IsPickup || Waybill().Emessa) return;
    ProposeFiscalNumber(Waybill());
    FiscalNumberTyped = false;
}

void COrbBolletteDoc::OnClienteChanged() {
    TOrbBollette& waybill = Waybill();
    if (waybill.CodiceCliente.IsBlank() || waybill.Porto.IsBlank()) return;
    LastCliente = waybill.CodiceCliente.Get();
    // An unknown freight term leaves the sides, the numbering and the VAT alone.
    if (const auto freightTerm = Find<TOrbPorti>(waybill.Porto)) {
        ApplyCustomerSide(*freightTerm);
        if (!IsPickup) {
            // An issued delivery keeps the receipt book or register that it was numbered from.
            if (!waybill.Emessa) ApplyNumbering(*freightTerm);
            ApplyCustomerVatCode();
        }
        waybill.PartitaIVA = ClienteLink.Record.VatNumber;
    }
    ApplyCustomerContractType();
    OnTipoContrattoChanged();
    RefreshControls();
}

// The customer fills his own side; the other side is the clerk's to fill.
void COrbBolletteDoc::ApplyCustomerSide(const TOrbPorti& freightTerm) {
    const Party side = freightTerm.AssegnaCliente == AssegnaCliente::Sender ? Sender() : Recipient();
    side.code = Waybill().CodiceCliente;
    LookUp(side.code);
    ApplyCustomer(side);
}

// A delivery from a receipt book is billed later by the invoicing run; one in a VAT register is an
// invoice in itself.
void COrbBolletteDoc::LockNumberingFields(const TOrbPorti& freightTerm) {
    TOrbBollette& waybill = Waybill();
    const bool fromReceiptBook = freightTerm.TipoBolletta == TipoBolletta::ReceiptBook;
    waybill.Bollettario.SetReadOnly(!fromReceiptBook);
    waybill.RegistroIVA.SetReadOnly(fromReceiptBook);
    waybill.SegueFattura.SetReadOnly(!fromReceiptBook);
}

void COrbBolletteDoc::ApplyNumbering(const TOrbPorti& freightTerm) {
    TOrbBollette& waybill = Waybill();
    const bool fromReceiptBook = freightTerm.TipoBolletta == TipoBolletta::ReceiptBook;
    LockNumberingFields(freightTerm);
    StringValue& chosen = fromReceiptBook ? waybill.Bollettario : waybill.RegistroIVA;
    chosen = fromReceiptBook ? freightTerm.Bollettario : freightTerm.RegistroIVA;
    LookUp(chosen);
    (fromReceiptBook ? waybill.RegistroIVA : waybill.Bollettario).Clear();
    waybill.SegueFattura = fromReceiptBook;
    OnFiscalSeriesChanged();
}

void COrbBolletteDoc::ApplyCustomerVatCode() {
    TOrbBollette& waybill = Waybill();
    if (const auto customer = FindCustomer(waybill.CodiceCliente.Get()))
        waybill.CodiceIVA = customer->VatCode;
    if (waybill.CodiceIVA.IsBlank()) waybill.CodiceIVA = CoreApplication::DefaultVatCode();
    LookUp(waybill.CodiceIVA);
}

// A customer with one contract is priced on it; one with none, on the standard contract when there is
// only one. Otherwise the clerk chooses the type.
void COrbBolletteDoc::ApplyCustomerContractType() {
    TOrbBollette& waybill = Waybill();
    const std::vector<TipoContratto> own = ContractTypesOf(waybill.CodiceCliente.Get());
    if (own.size() == 1) {
        waybill.TipoContratto = own.front();
        waybill.ContrattoStandard = false;
    } else if (own.empty()) {
        const std::vector<TipoContratto> standard = ContractTypesOf(ReadSettings().CliContrStd.Get());
        if (standard.size() == 1) {
            waybill.TipoContratto = standard.front();
            waybill.ContrattoStandard = true;
        }
    }
}

void COrbBolletteDoc::OnTipoContrattoChanged() {
    ContractChanged = true;
    TOrbBollette& waybill = Waybill();
    if (waybill.CodiceCliente.IsBlank()) return;
    const TOrbParametri settings = ReadSettings();
    std::optional<TOrbContratti> contract = FindContract(OwnContract(waybill));
    if (contract) {
        waybill.ContrattoStandard = false;
    } else if ((contract = FindContract(StandardContract(waybill, settings)))) {
        waybill.ContrattoStandard = true;
    }
    if (contract)
        ApplyContract(*contract);
    else
        KeepCurrency();
    // Only a contract that prices a single zone says where the shipment goes.
    waybill.Zona = OnlyZoneOf(ContractOf(waybill, settings));
    LookUp(waybill.Zona);
    // A delivery that carries the charges of another customer's contract takes its new customer's at
    // once, zone or no zone: it is never stored with what someone else agreed to pay.
    if (!IsPickup && Charged && Charged->customer != waybill.CodiceCliente.Get())
        PutContractCharges(ChargesKept::None);
    ApplyZone();
    RefreshControls();
}

// What the contract leaves empty, the waybill keeps.
void COrbBolletteDoc::ApplyContract(const TOrbContratti& contract) {
    TOrbBollette& waybill = Waybill();
    if (!IsPickup) {
        waybill.PercProvv = contract.PercProvAss;
        waybill.PercIAC = contract.PercIAC;
        CommissionTermsChanged = true;
    }
    waybill.Divisa = contract.Divisa;
    KeepCurrency();
    if (!contract.Merce.IsBlank()) waybill.Merce = contract.Merce;
    if (!contract.Imballo.IsBlank()) {
        waybill.Imballo = contract.Imballo;
        LookUp(waybill.Imballo);
    }
}

// The conversion into euro reads a blank as the currency before the euro, and so meets one only in a
// waybill stored before.
void COrbBolletteDoc::FillBlankCurrency() {
    TOrbBollette& waybill = Waybill();
    if (waybill.Divisa.IsBlank()) waybill.Divisa = CustomerCurrency(waybill.CodiceCliente.Get());
}

void COrbBolletteDoc::KeepCurrency() {
    FillBlankCurrency();
    LookUp(Waybill().Divisa);
    WaybillCurrency.SetCurrency(Waybill().Divisa.Get());
}

// Changing the zone, the customer or the contract always prices a delivery again. The cash on delivery
// that the clerk typed outlives a change of contract, and its commission follows the new contract's terms.
void COrbBolletteDoc::ApplyZone() {
    const TOrbBollette& waybill = Waybill();
    DescribeZone();
    const bool priced = !waybill.CodiceCliente.IsBlank() && !waybill.Zona.IsBlank();
    if (priced) {
        CheckZoneInContract();
        ApplyLine();
        if (!IsPickup) {
            if (ContractChanged)
                PutContractCharges(ChargesKept::None);
            else if (Charged && Charged->contract != ContractOf(waybill, ReadSettings()))
                PutContractCharges(ChargesKept::Clerks);
        }
    }
    ComputeFreight(priced && std::exchange(CommissionTermsChanged, false));
    RefreshControls();
}

// A zone that the contract lacks is priced on the standard contract, where the company wants that, or
// else on the nearest zone above it that the contract prices, once the clerk has been told. The zone
// stays as it is until then, and the freight finds no band for it.
//
// A customer who has a contract of the waybill's type is priced on it again for every zone, as when the
// waybill is taken up in edit: the standard contract stands in only for the zone that his own lacks.
void COrbBolletteDoc::CheckZoneInContract() {
    TOrbBollette& waybill = Waybill();
    const TOrbParametri settings = ReadSettings();
    if (FindContract(OwnContract(waybill))) waybill.ContrattoStandard = false;
    if (PricesZone(ContractOf(waybill, settings), waybill.Zona.Get())) return;
    const std::string missing =
        HostFormatText("La zona '%s' non esiste nel contratto specificato!", waybill.Zona.Get());
    if (settings.ZoneInCStd) {
        if (!waybill.ContrattoStandard && PricesZone(StandardContract(waybill, settings), waybill.Zona.Get()))
            waybill.ContrattoStandard = true;
        else
            Tell(missing);
        return;
    }
    const auto above = PricedZoneAbove(ContractOf(waybill, settings), waybill.Zona.Get());
    if (!above) {
        Tell(missing);
        return;
    }
    PendingValue = *above;
    if (!GetMasterView().IsPosted(ZoneReplacedMessage)) GetMasterView().PostMessage(ZoneReplacedMessage);
}

// The line serves the end of the shipment that is not the office's own: where a pickup is collected,
// where a delivery goes. When that province has no line, the waybill's zone gives it if the zone
// follows that same end.
void COrbBolletteDoc::ApplyLine() {
    TOrbBollette& waybill = Waybill();
    const auto freightTerm = Find<TOrbPorti>(waybill.Porto);
    if (!freightTerm) return;
    std::optional<TOrbZone> zone = Find<TOrbZone>(IsPickup ? waybill.MittProvincia : waybill.DestProvincia);
    const bool zoneFollowsThatEnd = IsPickup ? freightTerm->AssegnaCliente == AssegnaCliente::Recipient
                                             : freightTerm->AssegnaCliente == AssegnaCliente::Sender;
    if ((!zone || zone->CodiceLinea.IsBlank()) && zoneFollowsThatEnd) zone = Find<TOrbZone>(waybill.Zona);
    if (!zone) return;
    waybill.CodiceLinea = zone->CodiceLinea;
    LookUp(waybill.CodiceLinea);
}

// A new customer or contract replaces every charge on the delivery, those typed by hand too. A zone that
// takes the delivery from the customer's own contract to the standard one, or back, takes away only what
// the contract it leaves had put on as it offered it: what the clerk typed or changed stays, and the
// contract it takes puts on no second charge of a kind the clerk already has. The charges put on request
// are asked about once the clerk's change is over, and only once.
void COrbBolletteDoc::PutContractCharges(ChargesKept kept) {
    const TOrbBollette& waybill = Waybill();
    const ContractKey contract = ContractOf(waybill, ReadSettings());
    if (kept == ChargesKept::None) ChargesBinding.RemoveAllRows();
    for (int row = ChargesBinding.RowCount() - 1; row >= 0; --row) {
        if (ChargesBinding.RowAt(row).DaContratto) ChargesBinding.DeleteRow(row);
    }
    std::set<std::string> clerks;
    for (const TOrbBolletteSpese& charge : ChargesBinding.Rows()) clerks.insert(charge.CodiceSpesa.Get());
    for (const TOrbContrattiSpese& offered : ChargesOf(contract)) {
        if (offered.TipoSpesa == TipoSpesa::Never) continue;
        if (offered.TipoSpesa == TipoSpesa::OnRequest) {
            if (!GetMasterView().IsPosted(AskContractChargesMessage))
                GetMasterView().PostMessage(AskContractChargesMessage);
            continue;
        }
        if (!clerks.contains(offered.CodiceSpesa.Get())) AddContractCharge(offered);
    }
    Charged = ChargedContract{waybill.CodiceCliente.Get(), contract};
    ContractChanged = false;
}

// A stored delivery carries the charges of the contract that priced it as it was stored; a new one, none
// yet.
void COrbBolletteDoc::RecallChargedContract() {
    const TOrbBollette& waybill = Waybill();
    ContractChanged = false;
    Charged.reset();
    if (!IsPickup && FormMode() != Mode::New && !waybill.CodiceCliente.IsBlank() && !waybill.Zona.IsBlank())
        Charged = ChargedContract{waybill.CodiceCliente.Get(), ContractOf(waybill, ReadSettings())};
}

}  // namespace velonte
