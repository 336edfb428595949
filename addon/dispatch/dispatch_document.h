#pragma once

#include <set>
#include <tuple>

#include "addon/dispatch/dispatch_bindings.h"
#include "addon/lookups/document_lookups.h"
#include "addon/lookups/master_lookups.h"
#include "addon/waybills/confirm_operations.h"
#include "host/erp/currencies.h"
#include "host/forms/document.h"

namespace velonte {

// Messages that the row entry posts to the view, so that the clerk is told once the entry is over. The
// parameter is the row concerned, or FromBarcode.
enum DispatchMessage : int {
    UM_WAYBILL_IN_OTHER_LIST = 31691,
    UM_WAYBILL_IN_THIS_LIST = 31692,
    UM_WAYBILL_MISSING = 31693,
};

// A dispatch list: the waybills that go out with one driver, one vehicle and one line. Its save numbers a
// new list and writes the list's key on every waybill of it, so that no other list takes them unasked.
class COrbDistinteDoc : public CAbstractFormDoc, public SaveDialogOwner {
public:
    static constexpr int FromBarcode = -1;

    explicit COrbDistinteDoc(bool isDeliveryOutcome = false);

    DBTOrbDistinte MasterBinding;
    DBTOrbDistinteRighe RowsBinding;
    HKLOrbLinee LineaLink;
    HKLOrbAutomezzi AutomezzoLink;
    HKLOrbAutisti AutistaLink;
    // Offers only the waybills that are on no list, of the current row's year and kind.
    HKLOrbBollette BollettaLink;
    CurrencyLink DivisaLink;
    // The list's currency, in which each row's countervalue and the total are.
    CurrencyContext Currency;
    // What the barcode reader typed.
    StringValue BarCode;

    std::string GetFincatoKey() const override { return "OrbDis"; }

    // Gives the list the working year and the next number of its series; `reserve` takes the number.
    void AssignListNumber(bool reserve);
    void UpdateTotals();
    // Writes the list's key on the waybills of the rows that carry it, none, or another list's that the
    // clerk agreed to take them from; with `release`, frees those that carry it.
    void StampWaybills(bool release);

    // The waybill lookup searches among the row's year and kind.
    void FollowRow(const TOrbDistinteRighe& row);

    // Throws Error while the driver is paid for the list, saying how and what to cancel first.
    void RefuseIfPaid() const;
    // Throws Error while the books hold the cash that this list's outcome posted for the row's waybill: the
    // row goes once the outcome has taken that cash back.
    void RefuseIfCashPosted(const TOrbDistinteRighe& row) const;

    // The row entry, whose answers come by posted message.
    void OnReadBarcode();
    void OnCaricaLinea();
    bool CanCaricaLinea() const;
    void MoveWaybill(int step);
    bool CanMoveWaybill(int step) const;
    void OnWaybillInOtherList(int index);
    void OnWaybillInThisList(int index);
    void OnWaybillMissing(int index);

    // SaveDialogOwner
    OwnerMode SaveMode() const override { return OwnerMode::DispatchList; }
    SaveChoices& Choices() override { return choices_; }
    CAbstractFormDoc& Form() override { return *this; }
    const TOrbDistinte* SavedList() const override { return &MasterBinding.Record; }

    int FindReportFunction(const ReportRequest& request) const override;
    bool AnswerReportFunction(ReportRequest& request) override;

protected:
    void SetUpDocument() override;
    // Attaches the bindings and the lookups and registers the handlers that the delivery outcome shares.
    void SetUpList();
    void RefreshDerivedData() override;
    // Asks what to do after the save; numbers a new list and stamps its waybills.
    bool PrepareSave() override;
    void AfterSaveNewRecord() override { PrintAfterSave(); }
    void AfterSaveEditedRecord() override { PrintAfterSave(); }
    // Offers to free the waybills of the list.
    bool OnDeleteRecord() override;
    // A list that the driver is paid for, or whose cash is posted, stays.
    void RefuseDeletion() const override;
    std::string DeletionSubject() const override;
    // Refuses a save that would change what the driver is paid for, as the list is stored now.
    void KeepWhatWasPaid() const;
    // The waybills of rows removed since the list was read, that nobody else has taken meanwhile. Both
    // the list's save and the outcome's run it.
    void FreeRemovedWaybills();

private:
    using WaybillKey = std::tuple<int, int, bool>;
    static WaybillKey KeyOf(const TOrbDistinteRighe& row);

    void PrintAfterSave();
    static void RefuseIfPaid(const TOrbDistinte& list);
    // Unless another list carries it by now.
    void FreeWaybill(const TOrbDistinteRighe& row);

    // Whether the waybill is on a list other than this one. A new list has no key of its own yet.
    bool IsInOtherList(const TOrbBollette& waybill) const;
    // The same waybill in another row than `except`.
    bool IsInRows(const TOrbDistinteRighe& waybill, int except) const;
    void CheckTypedWaybill();
    void OnRowKindOrYearChanged();
    void OnTargaAutomezzoChanged();
    void OnCodiceAutistaChanged();
    void OnDivisaChanged();
    // The purchase invoice and the agents' movement that paid the driver for the list.
    void ShowDriverDocuments();
    void RefillRows();
    TOrbDistinteRighe* RowAt(int index);
    std::string Caption(const TOrbDistinteRighe& row) const;
    void ForgetWaybill(int index);

    SaveChoices choices_;
    // The waybills of other lists that the clerk has taken into this one since the record was read:
    // only these take the list's key away from another list.
    std::set<WaybillKey> takenOver_;
};

}  // namespace velonte
