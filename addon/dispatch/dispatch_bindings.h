#pragma once

#include <optional>

#include "addon/tables/dispatch_list.h"
#include "addon/tables/dispatch_row.h"
#include "addon/tables/enumerations.h"
#include "addon/tables/waybill.h"
#include "host/forms/buffered_binding.h"

// A dispatch list and its rows, as the dispatch-list form and the delivery outcome read and write them.
// The two differ only in what the clerk may no longer change.
namespace velonte {

class COrbDistinteDoc;

// The driver has been paid for the list, by a purchase invoice or by an agents' movement, as reckoned from
// its waybills, its date, its driver and its odometer readings.
bool IsPaidToDriver(const TOrbDistinte& list);

class DBTOrbDistinte : public DBTMaster<TOrbDistinte> {
public:
    explicit DBTOrbDistinte(bool isDeliveryOutcome) : isDeliveryOutcome_(isDeliveryOutcome) {}

private:
    void SetFindableFields() override;
    void LockFieldsForNew() override;
    void LockFieldsForEdit() override;
    bool IsKeyComplete() override;
    // The lists of the working year.
    void DefineFindQuery(TableCursor& query, TOrbDistinte& row) override;

    const bool isDeliveryOutcome_;
};

class DBTOrbDistinteRighe : public DBTSlaveBuffered<TOrbDistinteRighe> {
public:
    // The document outlives the binding.
    DBTOrbDistinteRighe(COrbDistinteDoc& document, bool isDeliveryOutcome);

    bool IsDeliveryOutcome() const { return isDeliveryOutcome_; }

    // Shows what the row's waybill carries; a row whose waybill does not exist shows nothing.
    void FillFromWaybill(TOrbDistinteRighe& row);

private:
    void PrepareRow(TOrbDistinteRighe& row) override { FillFromWaybill(row); }
    void InitNewRow(TOrbDistinteRighe& row) override;
    void LockRowFieldsForEdit(TOrbDistinteRighe& row) override;
    std::optional<RowError> CheckRow(const TOrbDistinteRighe& row) override;
    void OnCurrentRowChanged() override;
    void RenumberAfterInsert(int index) override;
    void RenumberAfterDelete(int index) override;
    void RefuseChangingRows() const override;
    void BeforeDelete(int index) override;

    COrbDistinteDoc& document_;
    const bool isDeliveryOutcome_;
};

}  // namespace velonte
