/*
 * Adds printing and the choice of a layout to the host's invoice form. The constructor ties each
 * toolbar command to its handler and to the condition that enables it. OnPrint renders the chosen
 * layout with this object as the source of its functions, and AnswerReportFunction answers from
 * the invoice that the form shows.
 */
#include "addon/invoicing/invoice_reprint.h"

#include "addon/tables/identity.h"
#include "host/database/module_files.h"
#include "host/forms/frame.h"
#include "host/forms/host_application.h"
#include "host/forms/layout_chooser.h"
#include "host/forms/working_date.h"

namespace velonte {

// Key reads invoice_, so that member has to stay declared ahead of layout_.
COrbStampaFatturaClDoc::COrbStampaFatturaClDoc(CInvoiceDoc& invoice)
    : invoice_(invoice), layout_(GetDefaultLayout(LibraryName, Key())) {
    OnCommand(commands::Print, &COrbStampaFatturaClDoc::OnPrint, &COrbStampaFatturaClDoc::CanPrint);
    OnCommand(commands::ChooseLayout, &COrbStampaFatturaClDoc::OnChooseLayout,
              [this] { return !invoice_.IsBlocked(); });
}

void COrbStampaFatturaClDoc::AddToolbarButtons(CFrameToolBar& toolbar) {
    toolbar.AddButton({commands::Print, "Stampa la fattura\nStampa"}, Icon::Print);
    toolbar.AddButton({commands::ChooseLayout, "Sceglie il fincato di stampa\nFincati"}, Icon::Layout);
}

std::string COrbStampaFatturaClDoc::Key() const { return invoice_.ShowsPurchases() ? "FatAcq" : "FatImm"; }

bool COrbStampaFatturaClDoc::CanPrint() const {
    return invoice_.FormMode() == Mode::Browse && invoice_.HasRecord() && !layout_.empty();
}

void COrbStampaFatturaClDoc::OnPrint() {
    // Without this, a print could begin at the note where an earlier, unfinished one stopped.
    functions_.StartPrint();
    HostApplication::Current().Print(
        {RenderReport(ModuleFolder(LibraryName), layout_, *this, GetWorkingDate()),
         /*preview=*/true, invoice_.GetFrame().Handle()});
}

void COrbStampaFatturaClDoc::OnChooseLayout() { CLayoutChooserDlg(layout_, LibraryName, Key()).DoModal(); }

bool COrbStampaFatturaClDoc::AnswerReportFunction(ReportRequest& request) {
    const InvoiceRecord& invoice = invoice_.Invoice();
    return functions_.Answer(request, invoice.Id, invoice.Party.Get());
}

}  // namespace velonte
