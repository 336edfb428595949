#pragma once

#include "addon/tables/dispatch_list.h"
#include "addon/tables/waybill.h"
#include "host/forms/dialog.h"
#include "host/forms/document.h"

namespace velonte {

// The kinds of document whose save asks what to do next. Each opens the dialog in its own way.
enum class OwnerMode { PickupWaybill = 1, DeliveryWaybill, DispatchList, DeliveryOutcome };

// What a save goes on to do, as the clerk chose it.
struct SaveChoices {
    // "Emetti": issue the waybill. For a delivery outcome, "Apri Giacenze": put what was not delivered
    // into storage.
    bool issue = false;
    bool moveStock = false;
    bool post = false;
    bool print = false;
    bool preview = false;
};

// What the saved document says about the operations that can follow.
struct SavedFacts {
    bool isIssued = false;
    bool hasStockMovement = false;
    // Only a fiscal waybill becomes a sales document that can be posted.
    bool isFiscal = false;
    bool isPrinted = false;
};

struct SaveBox {
    bool ticked = false;
    bool enabled = true;
    bool operator==(const SaveBox&) const = default;
};

// The five boxes of the dialog, in the order of SaveChoices.
struct SaveBoxes {
    SaveBox issue, moveStock, post, print, preview;
    bool operator==(const SaveBoxes&) const = default;
};

// How the dialog opens for that kind of document. An issued waybill is not issued again, a stock movement
// is not made twice, and the outcome of a trip is printed every time.
SaveBoxes OpeningBoxes(OwnerMode mode, const SavedFacts& facts);

// The document whose save the dialog confirms. From the moment the dialog opens until it closes, the
// owner's choices hold what its boxes show; the owner's save and print hooks read them afterwards, also
// after a cancel.
class SaveDialogOwner {
public:
    virtual OwnerMode SaveMode() const = 0;
    virtual SaveChoices& Choices() = 0;
    // The form, whose layout "&Fincati" chooses among those of its document type.
    virtual CAbstractFormDoc& Form() = 0;
    // The waybill being saved, for the two waybill modes; the list, for the other two.
    virtual const TOrbBollette* SavedWaybill() const { return nullptr; }
    virtual const TOrbDistinte* SavedList() const { return nullptr; }

protected:
    SaveDialogOwner() = default;
    ~SaveDialogOwner() = default;
};

// "Registrazione documento". It writes nothing to the database, so it can be asked before the save's
// first write. DoModal is true when the clerk confirmed with OK.
class COrbConfermaOperazioniDlg : public CParsedDialog {
public:
    // The owner outlives the dialog.
    explicit COrbConfermaOperazioniDlg(SaveDialogOwner& owner);

private:
    void OnInitDialog() override;
    // Refuses to close while printing is chosen without a layout.
    void OnOK() override;

    void OnEmettiClicked();
    void OnMovimentaClicked();
    void OnContabilizzaClicked();
    void OnStampaClicked();
    void OnAnteprimaClicked();
    void OnFincati();

    SavedFacts Facts() const;
    void Enable(int box, bool enabled);

    BoolValue Emetti;
    BoolValue Movimenta;
    BoolValue Contabilizza;
    BoolValue Stampa;
    BoolValue Anteprima;

    SaveDialogOwner& owner_;
    SavedFacts facts_;
};

}  // namespace velonte
