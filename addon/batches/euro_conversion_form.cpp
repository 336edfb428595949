/*
 * Starts the conversion groups that the clerk ticked, one after the other, and shows the progress.
 * The view ties each box to a document field, RunBatch reads those fields, and the converter
 * reports back through a callback that refreshes Stato.
 */
#include "addon/batches/euro_conversion_form.h"

#include "addon/batches/euro_conversion.h"
#include "addon/resources/euro_conversion_dialog.h"

namespace velonte {

void COrbConvEURODoc::SetUpDocument() { SetTitle("Conversione EURO"); }

void COrbConvEURODoc::RunBatch() {
    const bool anyWaybills = ConvRitiro || ConvConsegna;
    // With nothing ticked the run ends without a message and before the company is read.
    if (!ConvParametri && !ConvAutisti && !ConvSpese && !ConvDistinte && !ConvContratti && !anyWaybills)
        return;
    // The callback captures this, which is sound because the converter lives no longer than this
    // call.
    EuroConversion conversion(Messages, [this](const std::string& item) {
        Stato = item;
        RefreshControls();
    });
    if (!conversion.CanStart()) return;
    if (ConvParametri) conversion.ConvertSettings();
    if (ConvAutisti) conversion.ConvertDrivers();
    if (ConvSpese) conversion.ConvertCharges();
    if (ConvDistinte) conversion.StampDispatchLists();
    if (ConvContratti) conversion.ConvertContracts();
    if (anyWaybills) {
        // Pickups alone pass true. Deliveries alone pass false, the value of the unticked
        // ConvRitiro. Both together pass no value, and so no filter.
        conversion.StampWaybills(ConvRitiro && ConvConsegna ? std::nullopt : std::optional<bool>(ConvRitiro));
    }
    RefreshControls();
}

COrbConvEUROView::COrbConvEUROView() : CMasterFormView(EuroConversionDialog()) {}

void COrbConvEUROView::BuildControlLinks() {
    using namespace ids::euro_conversion;
    auto& document = Document<COrbConvEURODoc>();
    AddControlLink(ConvParametri, document.ConvParametri);
    AddControlLink(ConvAutisti, document.ConvAutisti);
    AddControlLink(ConvSpese, document.ConvSpese);
    AddControlLink(ConvContratti, document.ConvContratti);
    AddControlLink(ConvRitiro, document.ConvRitiro);
    AddControlLink(ConvConsegna, document.ConvConsegna);
    AddControlLink(ConvDistinte, document.ConvDistinte);
    AddControlLink(Stato, document.Stato);
}

}  // namespace velonte
