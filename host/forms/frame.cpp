#include "host/forms/frame.h"

#include "host/forms/batch_document.h"
#include "host/forms/finder_document.h"
#include "host/forms/host_application.h"
#include "host/forms/layout_chooser.h"

namespace velonte {

void CMasterFrame::Create(const DocumentTemplate& documentTemplate, int handle, CMasterFrame* opener) {
    template_ = &documentTemplate;
    handle_ = handle;
    opener_ = opener;
    document_ = documentTemplate.createDocument();
    document_->frame_ = this;
    document_->ReportName = GetDefaultLayout(documentTemplate.module, document_->GetFincatoKey());
    document_->SetUpDocument();
    view_ = documentTemplate.createView();
    view_->Attach(*document_);

    CreateToolbar();
    toolbar_.AddSeparator();
    AddCommand(
        {commands::Close, "Chiude la scheda\nChiudi"}, Icon::Close,
        [this] { HostApplication::Current().CloseForm(*this); },
        [this] {
            const auto* batch = dynamic_cast<CBatchDoc*>(document_.get());
            return !batch || !batch->IsRunning();
        });
    CreateExtraToolbar(extraToolbar_);
    clients_ = HostApplication::Current().ClientDocumentsFor(*document_);
    for (const auto& client : clients_) client->AddToolbarButtons(extraToolbar_);
}

void CMasterFrame::Open() {
    Perform([this] {
        if (opener_) document_->ReceiveOpenArgument(opener_->GetDocument());
        document_->OnOpened();
    });
}

void CMasterFrame::Reopen() {
    Perform([this] {
        if (opener_) document_->ReceiveOpenArgument(opener_->GetDocument());
    });
}

void CMasterFrame::AddCommand(const StringResource& command, Icon icon, std::function<void()> run,
                              std::function<bool()> isEnabled) {
    toolbar_.AddButton(command, icon);
    OnCommand(command.id, std::move(run), std::move(isEnabled));
}

void CMasterFrame::CreateToolbar() {
    AddEditCommands();
    toolbar_.AddSeparator();
    AddBrowseCommands();
    toolbar_.AddSeparator();
    AddPrintCommands();
}

void CMasterFrame::AddEditCommands() {
    CAbstractFormDoc* form = document_.get();
    const auto browsing = [form] { return form->FormMode() == Mode::Browse; };
    const auto changing = [browsing] { return browsing() && !HostApplication::Current().IsReadOnly(); };
    AddCommand(
        {commands::New, "Inserisce un nuovo record\nNuovo"}, Icon::New, [form] { form->NewRecord(); },
        [=] { return changing() && form->CanAddRecord(); });
    AddCommand(
        {commands::Edit, "Modifica il record corrente\nModifica"}, Icon::Edit, [form] { form->EditRecord(); },
        [=] { return changing() && form->HasRecord() && form->CanEditRecord(); });
    AddCommand(
        {commands::Save, "Salva il record\nSalva"}, Icon::Save, [form] { form->SaveRecord(); },
        [form] { return form->IsEditing(); });
    AddCancelCommand();
    AddCommand(
        {commands::Delete, "Elimina il record corrente\nElimina"}, Icon::Delete,
        [form] { form->DeleteRecord(); },
        [=] { return changing() && form->HasRecord() && form->CanDeleteRecord(); });
}

void CMasterFrame::AddCancelCommand() {
    CAbstractFormDoc* form = document_.get();
    AddCommand(
        {commands::Cancel, "Abbandona le modifiche, o la ricerca\nAnnulla"}, Icon::Cancel,
        [form] { form->CancelRecord(); },
        [form] { return form->FormMode() != Mode::Browse || form->HasSearch(); });
}

void CMasterFrame::AddBrowseCommands() {
    using enum Direction;
    CAbstractFormDoc* form = document_.get();
    const auto browsing = [form] { return form->FormMode() == Mode::Browse; };
    const auto find = [=] {
        if (browsing()) return form->BeginFind();
        if (!form->RunFind()) HostMessageBox("Nessun record corrisponde alla ricerca.");
    };
    AddCommand({commands::Find,
                "Cerca: compilare i campi e premere di nuovo. Un testo trova i valori che iniziano così, "
                "maiuscole o "
                "minuscole; * vale per qualsiasi testo\nCerca"},
               Icon::Find, find, [form] { return !form->IsEditing(); });
    AddCommand(
        {commands::First, "Va al primo record\nPrimo"}, Icon::First, [form] { form->GoToEnd(Ascending); },
        browsing);
    AddCommand(
        {commands::Previous, "Va al record precedente\nPrecedente"}, Icon::Previous,
        [form] { form->GoToNeighbour(Descending); }, browsing);
    AddCommand(
        {commands::Next, "Va al record successivo\nSuccessivo"}, Icon::Next,
        [form] { form->GoToNeighbour(Ascending); }, browsing);
    AddCommand(
        {commands::Last, "Va all'ultimo record\nUltimo"}, Icon::Last, [form] { form->GoToEnd(Descending); },
        browsing);
}

void CMasterFrame::AddPrintCommands() {
    CAbstractFormDoc* form = document_.get();
    const bool choosesLayout = !form->GetFincatoKey().empty();
    if (form->ReportName.empty() && !choosesLayout) return;
    AddCommand(
        {commands::Print, "Mostra l'anteprima di stampa\nStampa"}, Icon::Print,
        [form] { form->PrintRecord(true); },
        [form] {
            return form->FormMode() == Mode::Browse && form->HasRecord() && !form->ReportName.empty();
        });
    if (!choosesLayout) return;
    AddCommand(
        {commands::ChooseLayout, "Sceglie il fincato di stampa\nFincati"}, Icon::Layout,
        [form] { form->OnChooseLayout(); }, nullptr);
}

CommandTarget* CMasterFrame::TargetOf(int command) const {
    if (Handles(command)) return const_cast<CMasterFrame*>(this);
    if (document_->Handles(command)) return document_.get();
    for (const auto& client : clients_) {
        if (client->Handles(command)) return client.get();
    }
    return nullptr;
}

bool CMasterFrame::IsCommandEnabled(int command) const {
    const CommandTarget* target = TargetOf(command);
    return target && target->Enables(command);
}

void CMasterFrame::Press(int command) {
    if (IsCommandEnabled(command)) Perform([&] { TargetOf(command)->Execute(command); });
}

void CMasterFrame::Perform(const std::function<void()>& action) {
    MarkForRepaint();
    HostApplication::Current().Perform([&] { CatchInMessages(action); });
}

void CMasterFrame::CatchInMessages(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        document_->Messages.AddMessage(ExplainFailure(failure));
    }
}

bool CMasterFrame::Settle() {
    if (!document_->Messages.IsEmpty()) {
        document_->ShowMessages();
        return true;
    }
    bool delivered = true;
    CatchInMessages([&] { delivered = view_->DeliverPostedMessage(); });
    if (delivered) MarkForRepaint();
    return delivered;
}

void CMasterFrame::RepaintIfNeeded() {
    if (!std::exchange(needsRepaint_, false)) return;
    document_->FollowChangedCodes();
    document_->ShowMessages();
    HostApplication::Current().GetUserInterface().Repaint(*this);
}

void CBatchFrame::CreateToolbar() {
    auto* batch = &dynamic_cast<CBatchDoc&>(GetDocument());
    AddCommand(
        {commands::Run, "Avvia l'elaborazione\nEsegui"}, Icon::Run, [batch] { batch->Run(); },
        [batch] { return !batch->IsRunning() && !HostApplication::Current().IsReadOnly(); });
    AddCommand(
        {commands::Stop, "Interrompe l'elaborazione\nStop"}, Icon::Stop,
        [batch] { batch->Progress.RequestStop(); }, [batch] { return batch->IsRunning(); });
}

void CFinderFrame::CreateToolbar() {
    auto* finder = &dynamic_cast<FinderSelection&>(GetDocument());
    CAbstractFormDoc* form = &GetDocument();
    const auto pick = [this, finder] {
        HostApplication::Current().CloseForm(*this);
        if (Opener()) Opener()->Perform([finder] { finder->ReturnSelection(); });
    };
    AddCommand({commands::Pick, "Sceglie il record corrente\nSeleziona"}, Icon::Pick, pick,
               [form] { return form->FormMode() == Mode::Browse && form->HasRecord(); });
    AddCancelCommand();
    StandardToolbar().AddSeparator();
    AddBrowseCommands();
}

}  // namespace velonte
