#pragma once

#include <optional>

#include "addon/lookups/master_lookups.h"
#include "addon/tables/contract.h"
#include "addon/tables/contract_queries.h"
#include "addon/tables/freight_term.h"
#include "addon/tables/settings.h"
#include "addon/waybills/confirm_operations.h"
#include "addon/waybills/waybill_bindings.h"
#include "host/erp/currencies.h"
#include "host/erp/parties.h"
#include "host/forms/document.h"

// The document behind both waybill forms. Whether it holds pickups or deliveries is fixed when it is
// made, and decides its bindings, its tabs and all that only a delivery has: amounts, charges, the fiscal
// number and the documents made when it is issued.
//
// Its members are spread over files by subject: set-up and prints here, the refresh after each change
// of record in waybill_refresh.cpp, the amounts in waybill_freight.cpp, the save in waybill_save.cpp,
// the documents that it issues in waybill_emission.cpp, the parcels and the header quantities in
// waybill_parcels.cpp, the charges in waybill_charges.cpp, the header's cascade in header_cascade.cpp
// and the sender's and recipient's blocks in party_fields.cpp.
namespace velonte {

// What the document leaves for the form to ask once the clerk's change has been dealt with.
enum WaybillMessage : int {
    // The waybill's zone is missing from its contract, and PendingValue holds the nearest zone above it
    // that the contract prices.
    ZoneReplacedMessage = 31524,
    // The parameter is the parcel row whose item the clerk changed; PendingValue holds its previous item.
    ParcelArticleChangedMessage = 31525,
    // The contract has charges that go on a delivery only if the clerk wants them.
    AskContractChargesMessage = 31526,
};

class COrbBolletteDoc : public CAbstractFormDoc, public SaveDialogOwner {
public:
    explicit COrbBolletteDoc(bool isPickup = false);

    TOrbBollette& Waybill() { return MasterBinding.Record; }
    const TOrbBollette& Waybill() const { return MasterBinding.Record; }

    // Prices a delivery again from its contract, unless its amounts were agreed by hand, and totals it.
    // The commission on cash on delivery and the stamp duty follow only when asked for. A pickup is never
    // priced.
    void ComputeFreight(bool alsoCommission);

    // Parcels and charges.
    //
    // The parcel rows follow NumeroColli: rows are added, or those past the count deleted, until their
    // quantities cover it, and each is numbered in turn. A row that was not measured (no width, no height,
    // no depth typed) takes the header's share of weight, volume, surface and length, and a new one the
    // settings' rotation flags and the freight item. The labels that the program made, and blank ones,
    // become the default labels of the rows in order; a label typed by hand stays.
    void RebuildParcels();
    // Appends a charge, described as the table of charges describes its code, if it knows it.
    TOrbBolletteSpese& AddCharge(const std::string& code, double percentage, double amount);
    // Appends the charge as the contract offers it, marked as the contract's.
    void AddContractCharge(const TOrbContrattiSpese& offered);
    // The header's figure becomes the sum over the rows of theirs, each by its quantity.
    void SumParcels(QuantityValue TOrbBollette::*total, QuantityValue TOrbBolletteColli::*figure);
    // The totals of a delivery as its charges and amounts stand, without pricing its freight again.
    void ComputeTotals(bool alsoCommission);

    // The number and date of the stock movement and of the invoice that the waybill points to.
    void DescribeStockMovement();
    void DescribeInvoice();

    std::string GetFincatoKey() const override { return ""; }

    // The layout asks for the key of the waybill it prints: the year comes in the first argument, the
    // number as the result.
    int FindReportFunction(const ReportRequest& request) const override;
    bool AnswerReportFunction(ReportRequest& request) override;

    const bool IsPickup;

    DBTOrbBollette MasterBinding;
    DBTOrbBolletteSpese ChargesBinding;
    DBTOrbBolletteColli ParcelsBinding;
    // A pickup has one too, though it has no tab for it.
    DBTOrbBolletteInternazionale InternationalBinding;

    HKLOrbPorti PortoLink;
    ReceiptBookLink BollettarioLink;
    VatRegisterLink RegistroIVALink;
    CustomerSupplierLink ClienteLink;
    CustomerSupplierLink MittCodiceLink;
    CustomerBranchLink MittSedeLink;
    CustomerSupplierLink DestCodiceLink;
    CustomerBranchLink DestSedeLink;
    HKLOrbZone ZonaLink;
    HKLOrbLinee LineaLink;
    HKLOrbAutomezzi AutomezzoLink;
    CustomerSupplierLink PrMittLink;
    CustomerSupplierLink CorrispondenteLink{PartyKind::Supplier};
    // Serves the code of whichever charge row is current.
    HKLOrbSpese SpesaLink;
    VatCodeLink CodiceIVALink;
    VatCodeLink CodiceIVAAnticipataLink;
    VatCodeLink CodiceIVABolloLink;
    CarrierLink VettoreLink;
    CurrencyLink DivisaInoltroLink;
    CurrencyLink DivisaValoreLink;
    // Serves the item of whichever parcel row is current.
    ItemLink ArticoloLink;
    StorageLink DepositoLink;
    PackagingLink ImballoLink;
    CurrencyLink DivisaLink;

    // Handed to the form with a message.
    std::string PendingValue;

    // The amount controls show the decimals of the waybill's currency.
    CurrencyContext WaybillCurrency;
    // A currency left blank is the customer's, and is written out; the amounts follow the currency.
    void FillBlankCurrency();
    void KeepCurrency();

    // The clerk typed the fiscal number of a new delivery, so the save keeps it. Forgotten at every
    // change of record.
    bool FiscalNumberTyped = false;

protected:
    void SetUpDocument() override;
    void RefreshDerivedData() override;
    bool PrepareSave() override;
    // Its invoice, stock movement and linked sources are saved with it or not at all.
    bool SavesWhole() const override { return true; }
    // A waybill stays while anything rests on it: a dispatch list, an outcome, an invoice, a delivery
    // loaded from it, or a later number of its receipt book.
    void RefuseDeletion() const override;
    std::string DeletionSubject() const override;
    // A deleted delivery gives its receipt-book number back, and the waybill it was loaded from, so that
    // its picker offers it again.
    bool OnDeleteRecord() override;

private:
    void AddHotLinks();
    void OnNumeroChanged();

    // After a new count of parcels, the parcels not measured share what the measured ones leave of each
    // header figure; where that cannot make them add up to the header, the header takes their sum.
    void ShareHeaderAmongParcels();
    // A parcel stored before parcels kept the mark does not say whether its depth was typed. On a waybill
    // none of whose parcels has the mark, among the parcels that have a depth and neither width nor
    // height, a depth is taken for a share of the length when it is the plain share, or when it is the
    // depth that most of them have, two at least; any other was typed.
    void MarkTypedDepths();
    using ParcelShare = std::function<void(TOrbBolletteColli& parcel, double share)>;
    void AddQuantityHandlers();
    void OnNumeroColliChanged();
    // The header's figure, shared out by the number of parcels, into as many of the first rows.
    void ShareIntoParcels(const QuantityValue& total, const ParcelShare& apply);
    void OnPesoChanged();
    void OnVolumeChanged();
    void OnSuperficieChanged();
    void OnMetriChanged();
    void OnTariffaChanged();
    void OnTariffaConcordataChanged();

    void ShowDescriptions();
    void ApplyNewWaybillDefaults();
    void ResumeUnissuedWaybill();
    void RecheckContract();

    // The save and what it issues. It is all or nothing: a save refused at any step leaves the numbers,
    // the host documents, the source waybills and the waybill on screen as they were.
public:
    OwnerMode SaveMode() const override {
        return IsPickup ? OwnerMode::PickupWaybill : OwnerMode::DeliveryWaybill;
    }
    SaveChoices& Choices() override { return Operations; }
    CAbstractFormDoc& Form() override { return *this; }
    const TOrbBollette* SavedWaybill() const override { return &Waybill(); }

    // What the clerk chose in the save's dialog. Issuing takes the fiscal number. After the save,
    // `moveStock` tells whether any parcel had goods of an item still to move.
    SaveChoices Operations;
    // The pickup or the stored waybill that a new delivery was made from: the save points it to the
    // delivery, once. A number of 0 is none.
    int SourcePickupAnno = 0;
    long SourcePickupIdBolletta = 0;
    int SourceStoredAnno = 0;
    long SourceStoredIdBolletta = 0;

protected:
    void AfterSaveNewRecord() override { PrintAfterSave(); }
    void AfterSaveEditedRecord() override { PrintAfterSave(); }

private:
    // Each says why when it fails, and then the save is refused.
    // Both take the settings from the save's one reading of them, read by whichever comes first.
    bool IssueSalesDocument(const TOrbPorti& term, std::optional<TOrbParametri>& held);
    bool PostStockMovement(std::optional<TOrbParametri>& held);
    std::optional<TOrbBollette> StoredDeliveryTakenOut() const;
    bool LinkSourceWaybills();
    // False, with the reason among the messages, when the edit changed what the stored waybill fixes.
    bool LeavesFixedFieldsAlone();
    // False when the clerk would rather not store a delivery that its contract priced at nothing.
    bool AcceptsUnpricedFreight();
    void PrintAfterSave();

    // The header cascade, from the freight term down to the zone, and the sender's and recipient's
    // blocks.
public:
    // The zone's description, its check against the contract, the line, the contract's charges when the
    // contract has just changed, and the freight.
    void ApplyZone();
    // One of the two address blocks of the header, sender's or recipient's.
    struct Party {
        StringValue& code;
        StringValue& branch;
        StringValue& name;
        StringValue& address;
        StringValue& town;
        StringValue& postalCode;
        StringValue& province;
        CustomerSupplierLink& customerLink;
        CustomerBranchLink& branchLink;
        // Where a freight term puts the waybill's customer for this block to be the other end of the
        // shipment, whose town gives the zone and the forwarding.
        AssegnaCliente otherPartyWhenCustomerIs;
    };
    Party Sender();
    Party Recipient();
    // The customer that the cascade last applied, which a new waybill repeats, for the document's life.
    std::string LastCliente;
    // Raised by each change of contract; the next zone stage of a delivery puts the contract's charges
    // on it and lowers it, as does a new customer's contract that puts its charges on at once. Forgotten
    // at every change of record.
    bool ContractChanged = false;
    // The contract whose charges a delivery carries, and the customer they were put on for. None until
    // the contract first puts them on, nor on a stored delivery without a customer or a zone.
    struct ChargedContract {
        std::string customer;
        ContractKey contract;
    };
    std::optional<ChargedContract> Charged;
    // Raised when a contract brings its commission terms to a delivery; the next pricing with a customer
    // and a zone works the commission on the cash out again and lowers it.
    bool CommissionTermsChanged = false;

private:
    void ConnectHeaderFields();
    void OnPortoChanged();
    void OnFiscalSeriesChanged();
    void OnClienteChanged();
    void OnTipoContrattoChanged();
    void ApplyCustomerSide(const TOrbPorti& freightTerm);
    void ApplyNumbering(const TOrbPorti& freightTerm);
    void LockNumberingFields(const TOrbPorti& freightTerm);
    void ApplyCustomerVatCode();
    void ApplyCustomerContractType();
    void ApplyContract(const TOrbContratti& contract);
    void CheckZoneInContract();
    void ApplyLine();
    // A new contract's charges replace every charge on the delivery; those of a contract that the zone
    // brings in replace only those that the contract left behind had put on as it offered them.
    enum class ChargesKept { None, Clerks };
    void PutContractCharges(ChargesKept kept);
    void RecallChargedContract();
    void DescribeZone();
    void Tell(std::string text);

    void ApplyCustomer(Party party);
    void ApplyBranch(Party party);
    void ApplyTown(Party party);
    void ApplyProvince(Party party);
    // The block is the other end of the shipment under the waybill's freight term.
    bool IsOtherParty(const Party& party) const;
    std::optional<TOrbPaesi> TownOf(const Party& party) const;

    // A new delivery loaded from a pickup or from a delivery in storage, which the two pickers offer.
public:
    // Each fills the new delivery on screen from that waybill as if the clerk had typed its fields, and
    // remembers the waybill for the save to link. A pickup, a delivery that is not new, and a source
    // that is gone are left as they are.
    void LoadFromPickup(long idBolletta, int anno);
    void LoadFromStorage(long idBolletta, int anno);

private:
    void ConnectLoadCommands();
    bool CanLoad() const;
    void OnCaricaRitiro();
    void OnCaricaGiacenza();
    // Each assigns the field, looks its code up and runs what typing it sets off, in the order typing
    // them would.
    void LoadFreightTermAndCustomer(const TOrbBollette& source);
    void LoadZone(const TOrbBollette& source);
    void LoadParties(const TOrbBollette& source);
    void LoadQuantities(const TOrbBollette& source);
    void LoadParcels(const TOrbBollette& source);
    void LoadCharges(const TOrbBollette& source);
    // What the customer's contract, or the standard one, charges for the days the source lay in storage.
    void ChargeStorage(const TOrbBollette& source);
};

class COrbBolletteConsegnaDoc : public COrbBolletteDoc {
public:
    COrbBolletteConsegnaDoc() : COrbBolletteDoc(false) {}
    std::string GetFincatoKey() const override { return "OrbBoC"; }
};

class COrbBolletteRitiroDoc : public COrbBolletteDoc {
public:
    COrbBolletteRitiroDoc() : COrbBolletteDoc(true) {}
    std::string GetFincatoKey() const override { return "OrbBoR"; }
};

}  // namespace velonte
