/*
 * Selects the dispatch lists still to be paid and turns them into documents, whichever way of
 * paying is used. PayLists checks the selection, collects the lists with SelectLists and hands
 * them to a DriverPayBatch. That batch groups them by driver, decides in IsDue whether a list can
 * be paid, and in AddRow has the derived class write the lines before it stamps the list. The
 * paidBy member pointer tells both halves which column holds the paying document.
 */
#include "addon/dispatch/driver_pay_form.h"

#include "addon/dispatch/driver_pay_texts.h"
#include "host/database/cursor.h"
#include "host/database/rows.h"
#include "host/forms/working_date.h"
#include "host/values/numbers.h"

namespace velonte {

namespace {
constexpr int DriverCodeLength = 10;

// The odometer read on return, which only the delivery outcome takes, says that the trip is over and
// recorded. Until then what the driver did is not known, and the list waits for a later run.
bool HasOutcome(const TOrbDistinte& list) { return !IsZero(list.KmFinali); }
}  // namespace

std::string ListNumber(const TOrbDistinte& list) {
    return list.Anno.FormatText() + "/" + list.IdDistinta.FormatText();
}

void DriverPayDoc::SetUpSelection(int driverSelection, int listSelection) {
    for (StringValue* driver : {&AutistaDa, &AutistaA}) {
        driver->SetLength(DriverCodeLength);
        driver->SetCodeMark();
    }
    AddHotLink(AutistaDaLink, AutistaDa);
    AddHotLink(AutistaALink, AutistaA);
    // Lists of the working year, whatever the period.
    for (HKLOrbDistinte* list : {&DistintaDaLink, &DistintaALink}) list->SetYearFilter(WorkingYear());
    AddHotLink(DistintaDaLink, DistintaDa);
    AddHotLink(DistintaALink, DistintaA);
    SetReadOnly(true, NumeroDistinta, DataDistinta, TotaleDistinteFatturate);
    OnChanged(driverSelection, [this] { Drivers().Follow(); });
    OnChanged(listSelection, [this] { Lists().Follow(); });
}

// With a working date of 17 March the period runs from 1 to 17 March.
void DriverPayDoc::InitDefaults() {
    const Date today = GetWorkingDate();
    DallaData = Date(today.year(), today.month(), std::chrono::day(1));
    AllaData = today;
}

void DriverPayDoc::ApplyFieldStates() {
    Drivers().ApplyState();
    Lists().ApplyState();
}

bool DriverPayDoc::CheckSelection(const StringResource& noDrivers, const StringResource& noLists) {
    // Both ranges are checked before returning, so the clerk hears of both gaps at once.
    if (Drivers().IsIncomplete()) Messages.AddMessage(std::string(noDrivers));
    if (Lists().IsIncomplete()) Messages.AddMessage(std::string(noLists));
    return !Messages.HasErrors();
}

void DriverPayDoc::PayLists(const RunTexts& texts, LongValue TOrbDistinte::*paidBy, LongValue& documentsMade,
                            const std::function<std::unique_ptr<DriverPayBatch>()>& makeRun) {
    if (!CheckSelection(texts.noDrivers, texts.noLists)) return;
    // Cleared before the selection, so that a run that finds nothing does not show the totals of
    // the last one.
    TotaleDistinteFatturate = 0;
    documentsMade = 0;
    const SelectedRows lists = SelectLists(paidBy);
    if (lists.empty()) {
        HostMessageBox(texts.nothingToDo);
        return;
    }
    Progress.SetTotal(lists.size());
    const std::unique_ptr<DriverPayBatch> run = makeRun();
    run->Run(lists);
    // Replaces the count that AddRow raised list by list. If 5 lists went on two documents and the
    // one with 2 was not saved, the field goes from 5 to 3.
    TotaleDistinteFatturate = run->ListsDone();
    documentsMade = run->DocumentsDone();
    RefreshControls();
}

SelectedRows DriverPayDoc::SelectLists(LongValue TOrbDistinte::*paidBy) {
    TOrbDistinte list;
    TableCursor query(list);
    query.Where(list.*paidBy, 0).WhereBetween(list.Data, DallaData, AllaData);
    if (SelezioneAutisti) query.WhereBetween(list.CodiceAutista, AutistaDa, AutistaA);
    // Years and numbers are two ranges, not one over the pair.
    if (SelezioneDistinte) {
        // For December 2004 to January 2005 and numbers 5 to 20, this takes 5 to 20 of either
        // year. One range from 2004/5 to 2005/20 would let in 2004/900 too.
        query.WhereBetween(list.Anno, DallaData.Year(), AllaData.Year())
            .WhereBetween(list.IdDistinta, DistintaDa, DistintaA);
    }
    // The driver comes first because DocumentKeyOf groups by him, and his lists must stand
    // together.
    query.OrderBy(list.CodiceAutista).OrderBy(list.Data).OrderBy(list.Anno).OrderBy(list.IdDistinta);
    // The driver, and the date for a list that somebody else holds.
    SelectedRows rows(list, {&list.CodiceAutista, &list.Data});
    while (query.Next()) {
        if (HasOutcome(list))
            rows.Add(list);
        else
            Messages.AddMessage(HostLoadString(texts::ListAwaitsOutcome, ListNumber(list), list.Data),
                                Severity::Information);
    }
    return rows;
}

void DriverPayBatch::DocumentKeyOf(const SqlRecord& row, std::vector<std::string>& key) const {
    key.resize(1);
    key[0] = AsList(row).CodiceAutista.Get();
}

bool DriverPayBatch::IsDue(const SqlRecord& row) const {
    const TOrbDistinte& list = AsList(row);
    // Repeats the tests of SelectLists on the row as it is now handed over.
    if (list.*paidBy_ != 0 || !HasOutcome(list)) return false;
    auto known = payees_.find(list.CodiceAutista.Get());
    // A refusal is remembered as well, as an empty entry, so a driver with 20 lists is looked up
    // once in the run.
    if (known == payees_.end()) {
        std::optional<Payee> payee;
        if (const auto driver = Find<TOrbAutisti>(list.CodiceAutista)) {
            if (const auto agent = velonte::Find<AgentRecord>(driver->Agente)) payee = Payee{*driver, *agent};
        }
        if (payee && !MayBePaid(*payee)) payee.reset();
        known = payees_.emplace(list.CodiceAutista.Get(), std::move(payee)).first;
    }
    return known->second.has_value();
}

void DriverPayBatch::ReportLocked(const SqlRecord& row) {
    const TOrbDistinte& list = AsList(row);
    form_.Messages.AddMessage(HostLoadString(texts::ListLocked, ListNumber(list), list.Data));
}

void DriverPayBatch::AddRow(SqlRecord& row) {
    auto& list = static_cast<TOrbDistinte&>(row);
    form_.DataDistinta = list.Data;
    form_.NumeroDistinta = ListNumber(list);
    form_.TotaleDistinteFatturate += 1;
    form_.RefreshControls();

    AddList(list, DriverFeeOf(list, PayeeOf(list).driver));
    ++listsInDocument_;
    // A trial stamps nothing, so its lists stay due for the real run.
    if (!IsTrial()) {
        // Copied before the stamp, or Update would be given two equal rows.
        const TOrbDistinte asRead = list;
        list.*paidBy_ = DocumentId();
        Update(list, asRead);
    }
}

void DriverPayBatch::DocumentSaved() {
    ++documentsDone_;
    // Lists count as done here, when their document is saved. DocumentClosed then has to clear
    // listsInDocument_, or the next document would count them again.
    listsDone_ += listsInDocument_;
}

}  // namespace velonte
