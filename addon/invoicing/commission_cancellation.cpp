/*
 * Cancels the agents' movements of a period and makes due again the dispatch lists that refer to
 * them. The form holds the period and the progress; RunBatch lends it to a CommissionCancellation,
 * which selects the movements and writes the latest movement and list back into the form's fields.
 * The view ties those fields to the dialog's controls.
 */
#include "addon/controls/date_edit.h"
#include "addon/invoicing/cancellation_forms.h"
#include "addon/resources/cancellation_dialogs.h"
#include "addon/tables/dispatch_list.h"
#include "host/erp/movements.h"
#include "host/forms/working_date.h"

namespace velonte {
namespace {

// The dispatch lists that the drivers' agents' movements paid.
class CommissionCancellation : public CancellationThrough<ADMMovimentiAgentiObj, TOrbDistinte> {
public:
    explicit CommissionCancellation(COrbAnnullaProvvigioniDoc& form)
        : CancellationThrough(form, form.TotaleMovimentiAnnullati, form.TotaleDistinteRiaperte,
                              &TOrbDistinte::IdMovAgente),
          form_(form) {}

private:
    // From the highest number of each year down, so that the numbers come back.
    std::vector<DocumentToCancel> Select() const override {
        AgentMovementRecord movement;
        TableCursor query(movement);
        // Movements 2005/7, 2006/1 and 2006/2 come out as 2006/2, 2006/1, 2005/7.
        query.WhereBetween(movement.Date, form_.DallaData, form_.AllaData)
            .OrderBy(movement.Year, Direction::Descending)
            .OrderBy(movement.Number, Direction::Descending);
        // The selection is read to its end before it is returned, so the cursor is done by the
        // time the movements are worked on.
        std::vector<DocumentToCancel> movements;
        for (query.Run(); query.HasRow(); query.Next())
            movements.push_back({.id = movement.Id, .shownAs = movement.Agent.Get(), .date = movement.Date});
        return movements;
    }

    // Select filters by date alone, so movements that no list refers to are among those it
    // returns; this answer keeps them.
    bool CancelsUnmarked() const override { return false; }

    void ShowDocument(const DocumentToCancel& movement) override {
        // Select put the agent in shownAs, not the movement's number.
        form_.CodiceAgente = movement.shownAs;
        form_.DataMovimento = movement.date;
    }

    void Show(const TOrbDistinte& list) override {
        form_.NumeroDistinta = list.IdDistinta;
        form_.DataDistinta = list.Data;
    }

    COrbAnnullaProvvigioniDoc& form_;
};

}  // namespace

void COrbAnnullaProvvigioniDoc::SetUpDocument() {
    SetTitle("Annullamento Provvigioni Autisti");
    // The two dates are left out, since the clerk enters the period there.
    SetReadOnly(true, CodiceAgente, DataMovimento, TotaleMovimentiAnnullati, NumeroDistinta, DataDistinta,
                TotaleDistinteRiaperte);
}

void COrbAnnullaProvvigioniDoc::InitDefaults() {
    const Date today = GetWorkingDate();
    // With a working date of 17 May the period is 1 to 17 May; on the first of a month it is that
    // single day.
    DallaData = Date(today.year(), today.month(), std::chrono::day(1));
    AllaData = today;
}

void COrbAnnullaProvvigioniDoc::RunBatch() { CommissionCancellation(*this).Run(); }

COrbAnnullaProvvigioniView::COrbAnnullaProvvigioniView() : CMasterFormView(CommissionCancellationDialog()) {}

void COrbAnnullaProvvigioniView::BuildControlLinks() {
    using namespace ids::commission_cancellation;
    auto& document = Document<COrbAnnullaProvvigioniDoc>();
    AddControlLink<COrbDateEdit>(DallaData, document.DallaData);
    AddControlLink<COrbDateEdit>(AllaData, document.AllaData);
    AddControlLink(CodiceAgente, document.CodiceAgente);
    AddControlLink(DataMovimento, document.DataMovimento);
    AddControlLink(TotaleMovimentiAnnullati, document.TotaleMovimentiAnnullati);
    AddControlLink(NumeroDistinta, document.NumeroDistinta);
    AddControlLink(DataDistinta, document.DataDistinta);
    AddControlLink(TotaleDistinteRiaperte, document.TotaleDistinteRiaperte);
}

}  // namespace velonte
