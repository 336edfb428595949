/*
 * Lists the fields of a delivery that can no longer change, and words the refusal. FixedFields
 * builds its list in two steps: issue or invoice fixes the numbering, and an invoice adds what it
 * bills. The list holds pointers into the waybill passed in, so it must not outlive that waybill.
 * FixesRows and WhyFixed read the same IdFattura, which keeps fields, rows and message in
 * agreement.
 */
#include "addon/waybills/fixed_fields.h"

#include "addon/tables/freight_term.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/erp/invoice_records.h"
#include "host/forms/strings.h"

namespace velonte {
namespace {

constexpr StringResource InvoiceKeepsWaybill{
    31570,
    "La bolletta %s è fatturata con la fattura %s: per cambiare quanto la fattura addebita, annullare "
    "prima la fattura."};
constexpr StringResource IssueKeepsNumbering{
    31571, "La bolletta %s è emessa con il numero %s: il porto e la numerazione non possono più cambiare."};

// The town of the end of the shipment that is not the customer's gives the zone, and its code or branch
// brings a town.
void AddOtherEnd(TOrbBollette& waybill, std::vector<DataValue*>& kept) {
    const auto term = Find<TOrbPorti>(waybill.Porto);
    // An unknown freight term adds neither end; the rest of the list still stands.
    if (!term) return;
    if (term->AssegnaCliente == AssegnaCliente::Sender) {
        kept.insert(kept.end(),
                    {&waybill.DestCodice, &waybill.DestSede, &waybill.DestCitta, &waybill.DestProvincia});
    } else {
        kept.insert(kept.end(),
                    {&waybill.MittCodice, &waybill.MittSede, &waybill.MittCitta, &waybill.MittProvincia});
    }
}

}  // namespace

std::vector<DataValue*> FixedFields(TOrbBollette& waybill) {
    TOrbBollette& w = waybill;
    // An invoiced delivery gets past this even when Emessa is false, while a pickup never does.
    if (w.Ritiro || (!w.Emessa && w.IdFattura == 0)) return {};
    std::vector<DataValue*> kept{&w.Porto, &w.Bollettario, &w.RegistroIVA, &w.Numero};
    if (w.IdFattura == 0) return kept;
    kept.insert(kept.end(), {&w.SegueFattura, &w.Data, &w.CodiceCliente, &w.TipoContratto,
                             &w.ContrattoStandard, &w.Zona, &w.Divisa});
    kept.insert(kept.end(), {&w.NumeroColli, &w.Peso, &w.Volume, &w.Superficie, &w.Metri, &w.PesoTassato,
                             &w.PesoTassatoAuto, &w.Valore, &w.Tariffa, &w.TariffaConcordata, &w.Inoltro});
    kept.insert(kept.end(),
                {&w.ImportiConcordati, &w.Nolo, &w.AddGest, &w.DirFisso, &w.PercIAC, &w.IAC,
                 &w.AddebitoRitiro, &w.AddebitoGiacenza, &w.CodiceIVA, &w.TotaleImponibile, &w.TotaleImposta,
                 &w.TotaleDocumento, &w.Anticipata, &w.CodiceIVAAnticipata, &w.Bollo, &w.CodiceIVABollo});
    // The cash on delivery gives the commission and the stamp duty, and any change of what is collected
    // prices the delivery again.
    kept.insert(kept.end(),
                {&w.Contrassegno, &w.ImportoCTerzi, &w.TotaleDaPagare, &w.PercProvv, &w.ImpProvv});
    AddOtherEnd(w, kept);
    return kept;
}

bool FixesRows(const TOrbBollette& waybill) { return !waybill.Ritiro && waybill.IdFattura != 0; }

std::string WhyFixed(const TOrbBollette& stored) {
    // A delivery can be both issued and invoiced, so the invoice is tested first: it fixes more.
    // Call this only for a waybill that fixes something, since one neither issued nor invoiced
    // would also get the message about its issue.
    if (stored.IdFattura != 0)
        return HostLoadString(InvoiceKeepsWaybill, WaybillNumber(stored), InvoiceCaptionOf(stored));
    return HostLoadString(IssueKeepsNumbering, WaybillNumber(stored), stored.Numero);
}

std::string InvoiceCaptionOf(const TOrbBollette& waybill) {
    const auto invoice = Find<InvoiceRecord>(waybill.IdFattura.Get());
    // If the invoice record is not found, its bare id stands in for the caption.
    return invoice ? invoice->Caption() : waybill.IdFattura.FormatText();
}

}  // namespace velonte
