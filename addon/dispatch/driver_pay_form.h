#pragma once

#include <functional>
#include <map>
#include <memory>

#include "addon/controls/range_selection.h"
#include "addon/dispatch/driver_fee.h"
#include "addon/invoicing/document_batch.h"
#include "addon/lookups/document_lookups.h"
#include "addon/lookups/master_lookups.h"
#include "host/erp/masters.h"
#include "host/forms/batch_document.h"

namespace velonte {

class DriverPayBatch;

// What the two ways of paying the drivers share: the choice of the dispatch lists of a period that are
// not paid that way yet, narrowed to some drivers and some list numbers, and the progress over them.
class DriverPayDoc : public CBatchDoc {
public:
    HKLOrbAutisti AutistaDaLink;
    HKLOrbAutisti AutistaALink;
    HKLOrbDistinte DistintaDaLink;
    HKLOrbDistinte DistintaALink;

    // Both bounds of a range are included. The list numbers hold within each year of the period.
    DateValue DallaData;
    DateValue AllaData;
    BoolValue SelezioneAutisti;
    StringValue AutistaDa;
    StringValue AutistaA;
    BoolValue SelezioneDistinte;
    LongValue DistintaDa;
    LongValue DistintaA;

    // The progress of the run. At its end the total counts the lists on saved documents.
    StringValue CodiceAutistaCorrente;
    StringValue NumeroDistinta;
    DateValue DataDistinta;
    LongValue TotaleDistinteFatturate;

protected:
    // The two check boxes that open the ranges.
    void SetUpSelection(int driverSelection, int listSelection);
    void InitDefaults() override;
    void ApplyFieldStates() override;

    // What a run tells the clerk whose selection lacks drivers or lists, or finds none due.
    struct RunTexts {
        const StringResource& noDrivers;
        const StringResource& noLists;
        const StringResource& nothingToDo;
    };

    // Pays the selected lists that the column does not name a document on yet, with the run that `makeRun`
    // gives. At the end the totals count the lists and the documents that were saved.
    void PayLists(const RunTexts& texts, LongValue TOrbDistinte::*paidBy, LongValue& documentsMade,
                  const std::function<std::unique_ptr<DriverPayBatch>()>& makeRun);

private:
    // False, with the messages that say what the selection lacks.
    bool CheckSelection(const StringResource& noDrivers, const StringResource& noLists);
    // The lists that the column does not name a document on yet and whose outcome is recorded, by driver,
    // date and number. The messages name those that wait for their outcome.
    SelectedRows SelectLists(LongValue TOrbDistinte::*paidBy);

    RangeSelection Drivers() { return {SelezioneAutisti, AutistaDa, AutistaA}; }
    RangeSelection Lists() { return {SelezioneDistinte, DistintaDa, DistintaA}; }
};

// Pays each driver with one document for his lists, stamping each list with it. A list whose driver or
// whose driver's agent is unknown is passed over, and stays due.
class DriverPayBatch : public DocumentBatch {
public:
    int DocumentsDone() const { return documentsDone_; }
    int ListsDone() const { return listsDone_; }

protected:
    struct Payee {
        TOrbAutisti driver;
        AgentRecord agent;
    };

    DriverPayBatch(DriverPayDoc& form, LongValue TOrbDistinte::*paidBy)
        : DocumentBatch(form), form_(form), paidBy_(paidBy) {}

    // Of a list that is due.
    const Payee& PayeeOf(const TOrbDistinte& list) const { return *payees_.at(list.CodiceAutista.Get()); }
    // The lines of one list, on the document being filled.
    virtual void AddList(const TOrbDistinte& list, const DriverFee& fee) = 0;
    // Of the document being filled.
    virtual int DocumentId() const = 0;
    // Beyond being known.
    virtual bool MayBePaid(const Payee& /*payee*/) const { return true; }

    void DocumentSaved() override;
    void DocumentClosed() override { listsInDocument_ = 0; }

    static const TOrbDistinte& AsList(const SqlRecord& row) { return static_cast<const TOrbDistinte&>(row); }

private:
    void DocumentKeyOf(const SqlRecord& row, std::vector<std::string>& key) const override;
    bool IsDue(const SqlRecord& row) const override;
    void ReportLocked(const SqlRecord& row) override;
    void AddRow(SqlRecord& row) override;

    DriverPayDoc& form_;
    LongValue TOrbDistinte::*paidBy_;
    // By driver code; null for one who cannot be paid.
    mutable std::map<std::string, std::optional<Payee>, std::less<>> payees_;
    int listsInDocument_ = 0;
    int listsDone_ = 0;
    int documentsDone_ = 0;
};

// "2005/12"
std::string ListNumber(const TOrbDistinte& list);

}  // namespace velonte
