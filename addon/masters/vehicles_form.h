#pragma once

#include "addon/lookups/master_lookups.h"
#include "addon/tables/vehicle_note.h"
#include "host/erp/forms/invoice_form.h"
#include "host/erp/masters.h"
#include "host/erp/parties.h"
#include "host/forms/buffered_binding.h"
#include "host/forms/document.h"
#include "host/forms/view.h"

namespace velonte {

class DBTOrbAutomezzi : public DBTMaster<TOrbAutomezzi> {
    void SetFindableFields() override { SetFindable(Record.Targa, Record.Descrizione); }
};

// The notes of a vehicle, numbered by `Riga` in the order of the grid. Each shows the name of its party,
// which the lookup finds among the customers or among the suppliers, as the note says.
class DBTOrbAutomezziNote : public DBTSlaveBuffered<TOrbAutomezziNote> {
public:
    // The lookup must outlive the binding.
    explicit DBTOrbAutomezziNote(CustomerSupplierLink& parties) : parties_(parties) {
        NumberRowsBy(Prototype().Riga);
    }

    void PrepareRow(TOrbAutomezziNote& note) override;

    // Whether a note, stored or not yet, refers to the host document with that id.
    bool RefersTo(int documentId) const;

private:
    // A code typed into the current row is sought among the parties of its kind.
    void OnCurrentRowChanged() override;

    CustomerSupplierLink& parties_;
};

// A vehicle of the fleet with its notes.
//
// Opened from a host invoice, the form adds to the vehicle that the clerk starts or edits one note that
// refers to the invoice, unless a note of the vehicle refers to it already. The note is stored when the
// clerk saves the vehicle.
class COrbAutomezziDoc : public CAbstractFormDoc {
public:
    HKLOrbAutisti AutistaLink;
    CustomerSupplierLink CliForLink;
    JobOrderLink CommessaLink;
    CostCentreLink CentroLink;
    DBTOrbAutomezzi MasterBinding;
    DBTOrbAutomezziNote NotesBinding{CliForLink};

private:
    void SetUpDocument() override;
    void ReceiveOpenArgument(CAbstractFormDoc& caller) override;
    void RefreshDerivedData() override { AddInvoiceNote(); }

    void AddInvoiceNote();

    // The form of the invoice that opened this one, which closes this one before it closes itself.
    const CInvoiceDoc* callingInvoice_ = nullptr;
};

class COrbAutomezziView : public CMasterFormView {
public:
    COrbAutomezziView();

private:
    void BuildControlLinks() override;
};

}  // namespace velonte
