/*
 * Prepares the waybill invoicing form before a run and ties it to its dialog. The document sets up
 * lookups, defaults and handlers that keep dependent fields in step with the clerk's ticks; the
 * view then links the controls to the document's values. The two ranges are not stored as objects:
 * Customers() and Waybills() build a RangeSelection over the document's fields at each call.
 * RunBatch reads those same fields, after CheckSelection has passed them.
 */
#include "addon/invoicing/invoicing_form.h"

#include "addon/invoicing/invoicing_texts.h"
#include "addon/resources/invoicing_dialog.h"
#include "host/erp/masters.h"
#include "host/forms/working_date.h"

namespace velonte {

void COrbFatturazioneBolletteDoc::SetUpDocument() {
    namespace id = ids::invoicing;
    SetTitle("Fatturazione Bollette");
    for (StringValue* customer : {&ClienteDa, &ClienteA}) {
        customer->SetLength(PartyLength);
        customer->SetCodeMark();
    }
    AddHotLink(ClienteDaLink, ClienteDa);
    AddHotLink(ClienteALink, ClienteA);
    // Delivery waybills of the working year, whatever the period.
    for (HKLOrbBollette* waybill : {&BollettaDaLink, &BollettaALink}) {
        // Both filters belong to the lookup alone. The run applies the chosen numbers to the years
        // of the period instead, so 10 to 20 over a period from December to January takes those
        // numbers in both years.
        waybill->SetYearFilter(WorkingYear());
        waybill->SetPickupFilter(false);
    }
    AddHotLink(BollettaDaLink, BollettaDa);
    AddHotLink(BollettaALink, BollettaA);
    // The run writes these. TotaleBolletteFatturate rises as each waybill is added, then RunBatch
    // replaces it with the waybills of saved invoices: after ten waybills it drops to 7 if an
    // invoice of three was not saved.
    SetReadOnly(true, ClienteCorrente, DescriClienteCorrente, NumeroBolletta, DataBolletta,
                TotaleBolletteFatturate);
    OnChanged(id::FatturazioneDiProva, [this] { FollowTrial(); });
    OnChanged(id::SelezioneClienti, [this] { Customers().Follow(); });
    OnChanged(id::SelezioneBollette, [this] { Waybills().Follow(); });
    OnChanged(id::Emesse, [this] { FollowIssued(); });
    // The lambda reads Stampate whenever it is asked, so the layout choice follows the current
    // tick and not the one at set-up.
    OnCommand(id::Fincati, &COrbFatturazioneBolletteDoc::OnChooseLayout, [this] { return Stampate.Get(); });
}

void COrbFatturazioneBolletteDoc::InitDefaults() {
    const Date today = GetWorkingDate();
    // A working date of 17 March gives 1 to 17 March. DallaData also supplies the month named on
    // summary lines.
    DallaData = Date(today.year(), today.month(), std::chrono::day(1));
    AllaData = today;
    // With all five ticked, the document key is left with customer and currency, so a customer
    // gets one invoice for each currency.
    for (BoolValue* grouping : {&RaggruppamentoBollettari, &RaggruppamentoLinee, &RaggruppamentoAutomezzi,
                                &RaggruppamentoPorti, &RaggruppamentoCodiciIVA}) {
        *grouping = true;
    }
    FatturaBolletteGiacenti = false;
    DettaglioBollette = true;
}

void COrbFatturazioneBolletteDoc::ApplyFieldStates() {
    Customers().ApplyState();
    Waybills().ApplyState();
}

// Both ranges are tested before returning, so the clerk sees both messages at once. The answer
// comes from the collector, so an error already in Messages stops the run too.
bool COrbFatturazioneBolletteDoc::CheckSelection() {
    if (Customers().IsIncomplete()) Messages.AddMessage(std::string(texts::NoCustomers));
    if (Waybills().IsIncomplete()) Messages.AddMessage(std::string(texts::NoWaybills));
    return !Messages.HasErrors();
}

COrbFatturazioneBolletteView::COrbFatturazioneBolletteView() : CMasterFormView(InvoicingDialog()) {}

void COrbFatturazioneBolletteView::BuildControlLinks() {
    using namespace ids::invoicing;
    // The bare names are control ids from ids::invoicing, and the same names after the dot are the
    // document's values; the two must stay paired.
    auto& document = Document<COrbFatturazioneBolletteDoc>();
    AddControlLink(DallaData, document.DallaData);
    AddControlLink(AllaData, document.AllaData);
    AddControlLink(SelezioneClienti, document.SelezioneClienti);
    AddControlLink(ClienteDa, document.ClienteDa);
    AddControlLink(ClienteA, document.ClienteA);
    AddControlLink(SelezioneBollette, document.SelezioneBollette);
    AddControlLink(BollettaDa, document.BollettaDa);
    AddControlLink(BollettaA, document.BollettaA);
    AddControlLink(RaggruppamentoBollettari, document.RaggruppamentoBollettari);
    AddControlLink(RaggruppamentoPorti, document.RaggruppamentoPorti);
    AddControlLink(RaggruppamentoLinee, document.RaggruppamentoLinee);
    AddControlLink(RaggruppamentoAutomezzi, document.RaggruppamentoAutomezzi);
    AddControlLink(RaggruppamentoCodiciIVA, document.RaggruppamentoCodiciIVA);
    AddControlLink(FatturaBolletteGiacenti, document.FatturaBolletteGiacenti);
    AddControlLink(DettaglioBollette, document.DettaglioBollette);
    AddControlLink(FatturazioneDiProva, document.FatturazioneDiProva);
    AddControlLink(Emesse, document.Emesse);
    AddControlLink(Contabilizzate, document.Contabilizzate);
    AddControlLink(Stampate, document.Stampate);
    AddControlLink(Anteprima, document.Anteprima);
    AddControlLink(ClienteCorrente, document.ClienteCorrente);
    AddControlLink(DescriClienteCorrente, document.DescriClienteCorrente);
    AddControlLink(NumeroBolletta, document.NumeroBolletta);
    AddControlLink(DataBolletta, document.DataBolletta);
    AddControlLink(NumeroFattura, document.NumeroFattura);
    AddControlLink(DataFattura, document.DataFattura);
    AddControlLink(TotaleBolletteFatturate, document.TotaleBolletteFatturate);
    AddControlLink(TotaleFattureGenerate, document.TotaleFattureGenerate);
}

}  // namespace velonte
