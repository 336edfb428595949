#pragma once

#include "addon/dispatch/outcome_form.h"
#include "addon/tables/vehicle.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/erp/open_items.h"
#include "tests/addon/dispatch/dispatch_office.h"

namespace velonte {

// An open instalment row, or a payment already made.
struct ItemRow {
    int instalment;
    OpenItemRowKind kind;
    double amount;
    PaymentType payment = PaymentType::BankTransfer;
    bool closed = false;
};

// The van FA123BC went out on 15 March with three deliveries: 15, on which the driver collects 244 euro,
// then 13 and 14, which collect nothing. The clerk now has the list at the delivery outcome.
class OutcomeOffice : public DispatchOffice {
protected:
    OutcomeOffice() {
        TOrbBollette collecting = Delivery(15, "L01", 3, 1);
        // Carriage forward: the recipient pays the whole invoice, cash on delivery and what is due to
        // others included.
        collecting.Porto = "ASSEGN";
        collecting.Numero = "F15";
        collecting.TotaleDaPagare = 244;
        collecting.TotaleDocumento = 244;
        collecting.Contrassegno = 100;
        collecting.ImportoCTerzi = 20;
        Put(collecting);
        list = SaveList({"0200515", "0200513", "0200514"});
        clerk.Open("RunFormConsegne");
    }

    Clerk& EditList() { return clerk.Find({{IdDistinta, list}}).Edit(); }
    Clerk& SaveOutcome() { return clerk.Save().Set(ids::confirm_operations::Stampa, false).Ok(); }

    // Delivered and cashed 15, left 13 with the recipient away, delivered 14; back with the odometer at
    // 84.350.
    void RecordTheTrip() {
        EditList().Set(KmFinali, 84350.0);
        clerk.Set(Consegnata, 0, true).Set(Incassata, 0, true);
        clerk.Set(MotivoGiacenza, 1, "Destinatario assente").Set(GiacentePresso, 1, "Magazzino Milano");
        clerk.Set(Consegnata, 2, true);
    }

    // Those that the outcome posted: all but the invoice's and its earlier payments', which Bill posts.
    static std::vector<JournalEntryRecord> Entries() {
        JournalEntryRecord entry;
        auto entries = ReadAll(TableCursor(entry).OrderByKey(Direction::Ascending), entry);
        std::erase_if(entries,
                      [](const JournalEntryRecord& posted) { return posted.Id == 701 || posted.Id == 702; });
        return entries;
    }
    static std::vector<JournalLineRecord> LinesOf(const JournalEntryRecord& entry) {
        return DetailsOf<JournalLineRecord>(entry);
    }

    // Waybill 15 was billed by invoice 501, posted with the entry 701 and the open item 601; the payments
    // already made were posted by the entry 702.
    static void Bill(const std::vector<ItemRow>& rows) {
        auto waybill = Stored(2005, 15);
        Change(waybill, [](TOrbBollette& stored) { stored.IdFattura = 501; });
        auto invoice = WithKey<InvoiceRecord>(501);
        invoice.PartyType = PartyKind::Customer;
        invoice.Party = "C001";
        invoice.EntryId = 701;
        invoice.OpenItemId = 601;
        Insert(invoice);
        double billed = 0;
        double paid = 0;
        for (const ItemRow& row : rows)
            (row.kind == OpenItemRowKind::Instalment ? billed : paid) += row.amount;
        PostOnCustomer(701, "RICAVI", billed);
        if (paid > 0) PostOnCustomer(702, "CASSA", -paid);
        auto item = WithKey<OpenItemRecord>(601);
        item.InvoiceId = 501;
        item.Party = "C001";
        Insert(item);
        int line = 0;
        for (const ItemRow& row : rows) {
            OpenItemRowRecord stored;
            stored.Id = 601;
            stored.Line = ++line;
            stored.Instalment = row.instalment;
            stored.Kind = row.kind;
            stored.Party = "C001";
            stored.Payment = row.payment;
            stored.DebitOrCredit = row.kind == OpenItemRowKind::Instalment ? Side::Debit : Side::Credit;
            stored.Amount = row.amount;
            stored.Closed = row.closed;
            stored.EntryId = row.kind == OpenItemRowKind::Instalment ? 701 : 702;
            Insert(stored);
        }
    }

    // The customer C001 debited with the amount, or credited with a negative one, against the other account.
    static void PostOnCustomer(int entryId, std::string_view other, double amount) {
        Insert(WithKey<JournalEntryRecord>(entryId));
        const Side customerSide = amount > 0 ? Side::Debit : Side::Credit;
        auto customer = WithKey<JournalLineRecord>(entryId, 1);
        customer.Account = "CLIENTI";
        customer.PartyType = PartyKind::Customer;
        customer.Party = "C001";
        customer.DebitOrCredit = customerSide;
        customer.Amount = std::abs(amount);
        Insert(customer);
        auto counterpart = WithKey<JournalLineRecord>(entryId, 2);
        counterpart.Account = other;
        counterpart.DebitOrCredit = Opposite(customerSide);
        counterpart.Amount = std::abs(amount);
        Insert(counterpart);
    }

    int list = 0;
};

}  // namespace velonte
