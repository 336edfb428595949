/*
 * Pays drivers' dispatch lists by making commission movements for their agents. RunBatch gives
 * PayLists a factory for DriverCommissions, whose overrides open a movement, add its lines, save
 * it and drop it. The open movement lives in movement_, while the form holds its id and the agent
 * on display. AddList and SaveDocument use movement_ unchecked, so they may run only after
 * StartDocument has returned true and before DocumentClosed.
 */
#include "addon/dispatch/driver_commissions_form.h"

#include "addon/dispatch/driver_pay_texts.h"
#include "addon/resources/driver_pay_dialogs.h"
#include "host/erp/movements.h"
#include "host/values/numbers.h"

namespace velonte {
namespace {

// The movement being filled.
struct OpenMovement {
    std::unique_ptr<ADMMovimentiAgentiObj> object;
    MessageCollector messages;
    // Starts false with each new movement, which is what limits the agent's fixed amount to one
    // line per movement.
    bool hasFixedAmount = false;
};

class DriverCommissions : public DriverPayBatch {
public:
    // The member pointer picks the list field this kind of payment goes by. RunBatch passes the
    // same one to PayLists, and the two must agree.
    explicit DriverCommissions(COrbProvvigioniAutistiDoc& form)
        : DriverPayBatch(form, &TOrbDistinte::IdMovAgente), form_(form) {}

private:
    bool StartDocument(const SqlRecord& first) override;
    void AddList(const TOrbDistinte& list, const DriverFee& fee) override;
    int DocumentId() const override { return form_.IdMovAgenteCorrente; }
    bool SaveDocument() override;
    bool IsTrial() const override { return false; }
    void DocumentClosed() override;

    COrbProvvigioniAutistiDoc& form_;
    std::optional<OpenMovement> movement_;
};

bool DriverCommissions::StartDocument(const SqlRecord& first) {
    const TOrbDistinte& list = AsList(first);
    const AgentRecord& agent = PayeeOf(list).agent;
    form_.CodiceAutistaCorrente = list.CodiceAutista;
    form_.AgenteCorrente = agent.Code;
    form_.DescrizioneAgente = agent.Description;
    form_.RefreshControls();

    // Put in place before the document is started, so the collector handed to the host already has
    // the address it keeps until the movement is dropped.
    OpenMovement& movement = movement_.emplace();
    movement.object = HostStartDocument<ADMMovimentiAgentiObj>(movement.messages);
    if (!movement.object) {
        // The collected problems are copied to the form before reset destroys the collector. The
        // count and the id are set only further down, so a movement that failed to start is not
        // counted.
        form_.Messages.AddProblemsOf(movement.messages);
        form_.Messages.AddMessage(std::string(texts::CommissionsFatalError));
        movement_.reset();
        return false;
    }
    AgentMovementRecord& header = movement.object->GetHeader();
    form_.TotaleMovimentiGenerati += 1;
    form_.IdMovAgenteCorrente = header.Id;
    form_.RefreshControls();
    movement.object->ApplyAgent(agent);
    header.Date = list.Data;
    return true;
}

// A line says whether the list is on a purchase invoice too.
void DriverCommissions::AddList(const TOrbDistinte& list, const DriverFee& fee) {
    OpenMovement& movement = *movement_;
    const bool invoiced = list.IdFattura != 0;
    const AgentRecord& agent = PayeeOf(list).agent;
    // With a fixed amount of 50 and two lists whose fees are 30 and 0, the movement gets a line of
    // 50 and one of 30, both with the first list's date. A fixed amount below Epsilon adds no line
    // and leaves the flag unset.
    if (!movement.hasFixedAmount && agent.FixedAmount >= Epsilon) {
        movement.object->AddCommission(list.Data, agent.FixedAmount, invoiced);
        movement.hasFixedAmount = true;
    }
    if (!IsZero(fee.fee)) movement.object->AddCommission(list.Data, fee.fee, invoiced);
}

bool DriverCommissions::SaveDocument() {
    OpenMovement& movement = *movement_;
    const bool saved = movement.object->SaveDocument();
    if (!saved) movement.messages.AddMessage(std::string(texts::CommissionsFatalError));
    // Passed on after a successful save too, so what the host reported along the way still reaches
    // the user.
    form_.Messages.AddProblemsOf(movement.messages);
    return saved;
}

void DriverCommissions::DocumentClosed() {
    // The base runs first, while DocumentId() still gives the id of the movement being closed;
    // after the lines below it gives 0.
    DriverPayBatch::DocumentClosed();
    movement_.reset();
    form_.IdMovAgenteCorrente = 0;
}

}  // namespace

void COrbProvvigioniAutistiDoc::SetUpDocument() {
    namespace id = ids::driver_commissions;
    SetTitle("Generazione Provvigioni Autisti");
    SetUpSelection(id::SelezioneAutisti, id::SelezioneDistinte);
    SetReadOnly(true, AgenteCorrente, DescrizioneAgente, TotaleMovimentiGenerati);
}

void COrbProvvigioniAutistiDoc::RunBatch() {
    PayLists({texts::CommissionsNoDrivers, texts::CommissionsNoLists, texts::CommissionsNothingToDo},
             &TOrbDistinte::IdMovAgente, TotaleMovimentiGenerati,
             [this] { return std::make_unique<DriverCommissions>(*this); });
}

COrbProvvigioniAutistiView::COrbProvvigioniAutistiView() : CMasterFormView(DriverCommissionsDialog()) {}

void COrbProvvigioniAutistiView::BuildControlLinks() {
    using namespace ids::driver_commissions;
    auto& document = Document<COrbProvvigioniAutistiDoc>();
    AddControlLink(DallaData, document.DallaData);
    AddControlLink(AllaData, document.AllaData);
    AddControlLink(SelezioneAutisti, document.SelezioneAutisti);
    AddControlLink(AutistaDa, document.AutistaDa);
    AddControlLink(AutistaA, document.AutistaA);
    AddControlLink(SelezioneDistinte, document.SelezioneDistinte);
    AddControlLink(DistintaDa, document.DistintaDa);
    AddControlLink(DistintaA, document.DistintaA);
    AddControlLink(AgenteCorrente, document.AgenteCorrente);
    AddControlLink(DescrizioneAgente, document.DescrizioneAgente);
    AddControlLink(NumeroDistinta, document.NumeroDistinta);
    AddControlLink(DataDistinta, document.DataDistinta);
    AddControlLink(TotaleDistinteFatturate, document.TotaleDistinteFatturate);
    AddControlLink(TotaleMovimentiGenerati, document.TotaleMovimentiGenerati);
}

}  // namespace velonte
