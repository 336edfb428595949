#pragma once

#include <map>

#include "host/erp/adm_object.h"
#include "host/erp/currencies.h"
#include "host/erp/invoice_records.h"

namespace velonte {

struct SaveOptions {
    bool issued = true;
    // Counts only for an issued invoice.
    bool posted = true;
    // False for a trial invoice, which uses no number.
    bool stored = true;
};

// An invoice starts with the working date, the company's currency, register and template, and that
// register's next number. Whoever sets another register sets the number too. Until save options are given
// it is stored, and neither issued nor posted.
//
// A save works out the lines' amounts, the VAT summary, the totals and the instalments; moves the
// register's counter past the numbers in use; and posts. It is refused for an unknown party, VAT code,
// template or account, a missing rate, and a number that is blank or already used in that register and year.
// A stored invoice holds its register's year, and one that takes the register's next number is dated no
// earlier than the last: a save that would break either is refused too.
//
// A deletion takes the journal entry and the open item along and gives the counter's last number back, with
// the date of the invoice before. Only that last number can be deleted, so that the register has no holes.
// A deletion is refused, as is a change, once the open item has a payment.
class InvoiceObject : public AdmDocument<InvoiceRecord, InvoiceLineRecord> {
public:
    InvoiceTotals& GetTotals() const { return GetHeader().Totals; }

    // The empty code stands for the company's currency.
    void ApplyCurrency(std::string_view code);
    // A blank code leaves the company's template.
    void ApplyAccountingTemplate(std::string_view code);
    void SetSaveOptions(SaveOptions options);

    InvoiceLineRecord& AddDescriptionLine(std::string_view text);
    // A service line of quantity 1 with the item's description and unit. An unknown item has its code for
    // description, and a blank one nothing.
    InvoiceLineRecord& AddPricedLine(std::string_view item, double unitPrice, std::string_view vatCode);
    // Read once for each document. An unknown code gives an empty record.
    const ItemRecord& FindItem(std::string_view code);

    // On a new invoice, before its first save.
    void AddReference(std::string_view document, std::string_view number, const DateValue& date);

protected:
    InvoiceObject(AdmObjectId id, PartyKind partyKind) : AdmDocument(id), partyKind_(partyKind) {}

    // Copies the party's name, address, VAT number and payment terms, but not its currency.
    void ApplyParty(std::string_view code);

private:
    void OnNew() override;
    bool IsOwnKind() const override { return GetHeader().PartyType == partyKind_; }
    void BeforeWrite() override;
    void AfterWrite() override;
    void BeforeDelete() override;
    void AfterDelete() override;

    void CompleteHeader();
    void CheckNumber() const;
    std::map<std::string, double> PriceLines(const CurrencyRounder& currency);

    PartyKind partyKind_;
    std::map<std::string, ItemRecord, std::less<>> items_;
    std::vector<InvoiceReferenceRecord> newReferences_;
};

// Throws Error, naming the register's year or the date of its last number, when a stored invoice of that
// kind of party, started on the working date, could not take its register's next number. A run that makes
// many asks before it makes any.
void CheckNewInvoiceDate(PartyKind kind);

class ADMDocVenObj : public InvoiceObject {
public:
    static constexpr AdmObjectId ObjectId = AdmObjectId::SalesDocument;
    ADMDocVenObj() : InvoiceObject(ObjectId, PartyKind::Customer) {}

    void ApplyCustomer(std::string_view code) { ApplyParty(code); }
};

class ADMDocAcqObj : public InvoiceObject {
public:
    static constexpr AdmObjectId ObjectId = AdmObjectId::PurchaseDocument;
    ADMDocAcqObj() : InvoiceObject(ObjectId, PartyKind::Supplier) {}

    void ApplySupplier(std::string_view code) { ApplyParty(code); }
};

}  // namespace velonte
