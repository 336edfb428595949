#pragma once

#include "addon/dispatch/dispatch_document.h"

namespace velonte {

struct TOrbParametri;

// The dispatch list after the trip: what was delivered, what stayed in storage and why, what cash the
// driver brought back, and the odometer on return. Its save turns that into storage numbers, delivery
// dates, journal entries and payments of the customers' open items.
class COrbConsegneDoc : public COrbDistinteDoc {
public:
    COrbConsegneDoc() : COrbDistinteDoc(true) {}

    std::string GetFincatoKey() const override { return "OrbCon"; }
    OwnerMode SaveMode() const override { return OwnerMode::DeliveryOutcome; }

    // The same outcome for every row.
    void OnAllDelivered();
    void OnNoneDelivered();
    void OnAllCashed();
    void OnNoneCashed();
    // Only an existing list has a trip behind it.
    bool CanSetWholeList() const { return FormMode() == Mode::Edit; }

    // Delivered waybills get their delivery date; the others a storage number of their kind, a new one
    // unless they are in storage already.
    void UpdateWaybillStorage();
    // Brings the books to the rows: posts the cash of every row marked cashed whose waybill is not, and
    // takes back the cash that this list posted for a row no longer marked cashed.
    void PostCashCollection();

protected:
    void SetUpDocument() override;
    void RefreshDerivedData() override;
    bool PrepareSave() override;

private:
    enum class RowPosting { Posted, Passed, Failed };

    // A row is cashed only when delivered and with something to collect.
    static bool CanBeCashed(const TOrbDistinteRighe& row);
    void OnConsegnataChanged();
    void OnIncassataChanged();
    template <class Change>
    void ChangeEveryRow(Change change);

    // Whether the waybill has gone on since with another list or with a delivery loaded from it. Its
    // storage, delivery date and cash are then no longer this list's.
    bool HasMovedOn(const TOrbBollette& waybill) const;
    // The clerk is told which rows the save leaves as they were, and with what their waybills went on.
    void TellRowsLeftAlone();
    void RaiseOdometer();
    // The entry, the payments and the stamp of one row, all or nothing; the row keeps the entry's id.
    RowPosting PostRow(TOrbDistinteRighe& row, const TOrbBollette& waybill, const TOrbParametri& settings);
    // The counter-entry, the counter-payments and the stamp taken off, all or nothing; the row no longer
    // names an entry.
    RowPosting ReverseRow(TOrbDistinteRighe& row, const TOrbBollette& waybill);
    // Takes back the entry that `postedBy`'s outcome posted for the waybill, with the payments it made.
    RowPosting Reverse(int entryId, const TOrbBollette& waybill, const TOrbDistinte& postedBy,
                       MessageCollector& refusal);
    void TellRefusal(const std::string& caption, const MessageCollector& refusal);
};

}  // namespace velonte
