/*
 * Keeps the options and the progress fields of an invoicing run on a batch form. The trial option
 * governs the rest: it fixes the other options, skips the date check and has the invoices saved as
 * not stored. ShowStarted displays an invoice when it is begun and SaveInvoice when it is saved,
 * and both pass the host's problems on to the form.
 */
#include "addon/invoicing/invoice_run.h"

#include "host/forms/user_interface.h"

namespace velonte {

InvoiceRunForm::InvoiceRunForm(CBatchDoc& form) : form_(form) {
    Emesse = true;
    Contabilizzate = true;
    Stampate = true;
    SetReadOnly(true, NumeroFattura, DataFattura, TotaleFattureGenerate);
}

bool InvoiceRunForm::ConfirmTrial(const StringResource& question) const {
    return !FatturazioneDiProva || HostConfirm(question, BoxType::StopYesNoDefaultNo);
}

bool InvoiceRunForm::MayNumberInvoices(PartyKind kind) {
    // Outside a trial, a refused date arrives as an exception and ends up among the form's
    // messages.
    if (FatturazioneDiProva) return true;
    try {
        CheckNewInvoiceDate(kind);
        return true;
    } catch (const Error& refusal) {
        form_.Messages.AddMessage(refusal.what());
        return false;
    }
}

void InvoiceRunForm::FollowTrial() {
    if (FatturazioneDiProva) {
        // The earlier choices are not remembered: when the trial is switched off, these two are
        // still false.
        Emesse = false;
        Contabilizzate = false;
        Stampate = true;
    }
    SetReadOnly(FatturazioneDiProva, Emesse, Contabilizzate, Stampate);
    form_.RefreshControls();
}

void InvoiceRunForm::FollowIssued() {
    Contabilizzate.SetReadOnly(!Emesse);
    form_.RefreshControls();
}

void InvoiceRunForm::ShowStarted(const InvoiceObject* invoice, MessageCollector& messages,
                                 const StringResource& fatal) {
    if (!invoice) {
        form_.Messages.AddProblemsOf(messages);
        form_.Messages.AddMessage(std::string(fatal));
        return;
    }
    const InvoiceRecord& header = invoice->GetHeader();
    NumeroFattura = header.Number;
    DataFattura = header.Date;
    TotaleFattureGenerate += 1;
    IdFatturaCorrente = header.Id;
    form_.RefreshControls();
}

bool InvoiceRunForm::SaveInvoice(InvoiceObject& invoice, MessageCollector& messages,
                                 const StringResource& fatal) {
    invoice.SetSaveOptions({.issued = Emesse, .posted = Contabilizzate, .stored = !FatturazioneDiProva});
    const bool saved = invoice.SaveDocument();
    // Added before the collector is handed to the form, so that this text goes along with the
    // host's reasons.
    if (!saved) messages.AddMessage(std::string(fatal));
    // Read again after the save, so that the form shows the number the invoice has now.
    NumeroFattura = invoice.GetHeader().Number;
    form_.RefreshControls();
    form_.Messages.AddProblemsOf(messages);
    return saved;
}

}  // namespace velonte
