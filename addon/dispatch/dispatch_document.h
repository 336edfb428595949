#pragma once

#include <deque>
#include <map>
#include <optional>
#include <tuple>

#include "addon/dispatch/dispatch_bindings.h"
#include "addon/dispatch/waybill_whereabouts.h"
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
    // Delivered already, or gone on as a delivery loaded from it.
    UM_WAYBILL_GONE_OUT = 31699,
};

// A dispatch list: the waybills that go out with one driver, one vehicle and one line. Its save numbers a
// new list and writes the list's key on every waybill of it, so that no other list takes them unasked;
// after the save, each waybill of its rows carries its key but those whose earlier trip a row recorded.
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
    // Which rows a save takes the waybills of: every row, or only those entered in the form since the list
    // was read.
    enum class Taking { EveryRow, EnteredRows };
    // Writes the list's key on the waybills of the rows that carry it, none, or another list's that the
    // clerk agreed to take them from; with `release`, frees those that carry it. Runs inside the save's
    // transaction: a waybill that another list or a delivery took after the clerk was asked refuses the
    // save, for the next one to ask about.
    void StampWaybills(bool release, Taking taking = Taking::EveryRow);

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
    void OnWaybillGoneOut(int index);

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
    // Remembers which list holds each waybill of the rows as an edit begins, so that the save knows one
    // that another list took meanwhile.
    void RememberHolders();
    // Before the save writes anything: a row entered whose waybill has gone out meanwhile is dropped, with a
    // box that says where it went, and for each waybill that another list took since it came into the
    // form the clerk is asked, as at its entry, whether this list takes it over, or drops the row.
    void SettleTakenWaybills(Taking taking);
    // "La consegna N.2005/12", "Il ritiro N.2005/3".
    std::string Caption(const TOrbDistinteRighe& row) const;

private:
    using WaybillKey = std::tuple<int, int, bool>;
    static WaybillKey KeyOf(const TOrbDistinteRighe& row);

    // What the form knows of a waybill among its rows since the list was read.
    struct Sighting {
        // The list that held it when it came into the form: none for one on no list.
        ListKey holder;
        // Typed, scanned or loaded here, not read with the list.
        bool entered = true;
        // The list that the clerk agreed to take it from.
        std::optional<ListKey> takenFrom;
    };
    Sighting& SightingOf(const TOrbDistinteRighe& row);
    // The waybill comes into the form; `agreed`, the clerk takes it from the list that holds it.
    void NoteEntry(const TOrbDistinteRighe& row, const TOrbBollette& waybill, bool agreed);
    // Whether it has a trip left to go out on, as the row entry checks it: delivered already, or gone on
    // as a delivery loaded from it, it has none, and the text says so.
    std::optional<std::string> WhyGoneOut(const TOrbDistinteRighe& row, const TOrbBollette& waybill) const;
    std::string OtherListQuestion(const TOrbDistinteRighe& row) const;
    // The row comes off the list before the save writes anything.
    void DropRow(int index);
    // Tells the clerk once the entry is over.
    void RefuseEntry(int index, std::string why);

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
    void ForgetWaybill(int index);

    SaveChoices choices_;
    // By waybill, as the rows move about.
    std::map<WaybillKey, Sighting> sightings_;
    // The texts of the refusals posted and not yet shown.
    std::deque<std::string> refusals_;
};

}  // namespace velonte
