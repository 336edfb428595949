/*
 * Chooses the pages that a waybill form shows and ties their controls to the records of the open
 * COrbBolletteDoc. BuildTabs picks the pages by the kind of document, and each page's
 * BuildControlLinks links its fields first and sets its change handlers after. The pages keep no
 * state of their own: edits act on the document, whose ComputeFreight prices them again and whose
 * PrepareSave checks them before the waybill is stored.
 */
#include "addon/waybills/waybill_tabs.h"

#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_grids.h"
#include "host/forms/finder_document.h"

namespace velonte {

// The pickers show the same pages as the waybill form, each under a name of its own.
void COrbBolletteTabber::BuildTabs() {
    const auto& document = GetFormView().Document<COrbBolletteDoc>();
    // The cast gives a pointer when the open document also derives from FinderSelection, and null
    // otherwise, which selects the form's own names below.
    const bool picker = dynamic_cast<const FinderSelection*>(&document) != nullptr;
    // A name goes with the kind of waybill as well as with the picker, so COrbBolletteImportiTD
    // alone goes by four: pickup or delivery, in a form or in a picker.
    if (document.IsPickup) {
        AddTab<COrbBolletteImportiTD>(picker ? "{8CEA0C4D-4A90-4f1a-A3EB-5EE745AD2A39}"
                                             : "{FA0BD30C-C0DE-44cf-8654-F13F4AFF4B55}");
        AddTab<COrbBolletteColliTD>(picker ? "{CC100FAF-6F4E-4b41-9037-5B04524998C3}"
                                           : "{542B99E4-21AF-4b6d-A457-C7BB37DD9DBE}");
        AddTab<COrbBolletteManutenzioneTD>(picker ? "{32600F9B-A68E-424c-8ED0-51D810C5662C}"
                                                  : "{9FEA28F9-C9E1-41ec-B43A-757BFDF95D73}");
        return;
    }
    AddTab<COrbBolletteImportiTD>(picker ? "{4DFD0CD0-A88F-48e7-8D31-E8C85E81FC2D}"
                                         : "{9E065201-1448-424f-95F1-34100AB7EE9C}");
    AddTab<COrbBolletteSpeseTD>(picker ? "{9C63D9CC-BA53-4d83-82B0-0267D4B97960}"
                                       : "{93853AE8-104A-41b6-9E41-3682EE190F37}");
    AddTab<COrbBolletteColliTD>(picker ? "{0459ED17-664E-43c0-809C-7C739273788A}"
                                       : "{A7CB5F89-C90D-4daf-8067-E163D1D5B61D}");
    AddTab<COrbBolletteInternazionaleTD>(picker ? "{0982B3A4-A6AD-4ee1-B0CE-E090B549C9DD}"
                                                : "{FF7D64AB-CC57-4223-9277-6E5165485FF9}");
    AddTab<COrbBolletteManutenzioneTD>(picker ? "{CD152DBE-4AED-4bf0-91E5-8AC51D38906D}"
                                              : "{DAA9CBED-CD1C-402c-83FD-47C21AD399DA}");
}

COrbBolletteImportiTD::COrbBolletteImportiTD() : CTabDialog(WaybillAmountsDialog()) {}

void COrbBolletteImportiTD::BuildControlLinks() {
    using namespace ids::waybill;
    auto& document = Document<COrbBolletteDoc>();
    TOrbBollette& waybill = document.Waybill();
    const auto amount = [&](int id, MoneyValue& value) -> BoundControl& {
        return AddControlLink(id, value).AttachCurrencyContext(document.WaybillCurrency);
    };
    // On a pickup the control is linked all the same and merely hidden, so the handlers below can
    // be set without asking which kind of waybill is open.
    const auto deliveryOnly = [&](BoundControl& control) { control.Show(!document.IsPickup); };

    deliveryOnly(AddControlLink(Inoltro, waybill.Inoltro));
    deliveryOnly(AddControlLink(ImportiConcordati, waybill.ImportiConcordati));
    deliveryOnly(amount(Nolo, waybill.Nolo));
    deliveryOnly(amount(AddGest, waybill.AddGest));
    deliveryOnly(amount(DirFisso, waybill.DirFisso));
    deliveryOnly(AddControlLink(PercIAC, waybill.PercIAC));
    deliveryOnly(amount(IAC, waybill.IAC));
    amount(AddebitoRitiro, waybill.AddebitoRitiro);
    deliveryOnly(amount(AddebitoGiacenza, waybill.AddebitoGiacenza));
    deliveryOnly(amount(TotaleImponibile, waybill.TotaleImponibile));
    deliveryOnly(AddControlLink(CodiceIVA, waybill.CodiceIVA));
    deliveryOnly(amount(TotaleImposta, waybill.TotaleImposta));
    deliveryOnly(amount(TotaleDocumento, waybill.TotaleDocumento));
    deliveryOnly(amount(Anticipata, waybill.Anticipata));
    deliveryOnly(AddControlLink(CodiceIVAAnticipata, waybill.CodiceIVAAnticipata));
    deliveryOnly(amount(Bollo, waybill.Bollo));
    deliveryOnly(AddControlLink(CodiceIVABollo, waybill.CodiceIVABollo));
    AddControlLink(PrMittCodice, waybill.PrMittCodice);
    AddControlLink(PrMittRagSoc, waybill.PrMittRagSoc);
    amount(Contrassegno, waybill.Contrassegno);
    amount(ImportoCTerzi, waybill.ImportoCTerzi);
    deliveryOnly(AddControlLink(PercProvv, waybill.PercProvv));
    deliveryOnly(amount(ImpProvv, waybill.ImpProvv));
    deliveryOnly(amount(TotaleDaPagare, waybill.TotaleDaPagare));
    AddControlLink(CodiceCorrispondente, waybill.CodiceCorrispondente);
    // This name comes from the linked record and is no field of the waybill, unlike PrMittRagSoc
    // above, which the waybill holds itself.
    AddControlLink(CorrispondenteRagSoc, document.CorrispondenteLink.Record.Name);
    deliveryOnly(amount(NoloCorrispondente, waybill.NoloCorrispondente));
    AddControlLink(Divisa, waybill.Divisa);

    // The freight engine leaves a pickup alone, so these reprice deliveries only.
    const auto reprice = [&document] { document.ComputeFreight(false); };
    // Both handlers are kept for later edits, so they capture the document alone. The lambdas
    // amount and deliveryOnly refer to locals of this call and must not be used inside a handler.
    const auto repriceWithCommission = [&document] { document.ComputeFreight(true); };
    OnChanged(Divisa, &COrbBolletteImportiTD::OnDivisaChanged);
    OnChanged(Nolo, &COrbBolletteImportiTD::OnNoloChanged);
    OnChanged(Contrassegno, repriceWithCommission);
    OnChanged(PercProvv, repriceWithCommission);
    // Divisa, Nolo, Contrassegno and PercProvv are left out because they have handlers of their
    // own above. The totals have none, so typing in one sets off no pricing.
    for (const int changed :
         {PercIAC, Inoltro, AddGest, DirFisso, IAC, AddebitoRitiro, AddebitoGiacenza, CodiceIVA, Anticipata,
          CodiceIVAAnticipata, Bollo, CodiceIVABollo, ImportoCTerzi, ImpProvv})
        OnChanged(changed, reprice);
    OnChanged(PrMittCodice, &COrbBolletteImportiTD::OnPrMittCodiceChanged);
}

// KeepCurrency comes first, so that the pricing after it works with the currency as the document
// has settled it.
void COrbBolletteImportiTD::OnDivisaChanged() {
    auto& document = Document<COrbBolletteDoc>();
    document.KeepCurrency();
    document.ComputeFreight(true);
}

// A freight typed by hand is agreed: pricing leaves it as it is and only totals the waybill.
void COrbBolletteImportiTD::OnNoloChanged() {
    auto& document = Document<COrbBolletteDoc>();
    // ImportiConcordati is hidden on a pickup, so a flag set here could be neither seen nor
    // cleared on this page.
    if (document.IsPickup) return;
    // Set before ComputeFreight, so that pricing already finds the freight agreed and does not put
    // the contract's price over it. The flag also makes AcceptsUnpricedFreight pass at the save: a
    // freight that the clerk has cleared by hand counts as agreed and raises no question.
    document.Waybill().ImportiConcordati = true;
    document.ComputeFreight(false);
}

// The name is proposed, and stays the clerk's to correct.
void COrbBolletteImportiTD::OnPrMittCodiceChanged() {
    auto& document = Document<COrbBolletteDoc>();
    // Each change of the code replaces the name, even one corrected by hand, so a correction has
    // to come after the code. The field is set here and not through its control, hence the
    // refresh.
    document.Waybill().PrMittRagSoc = document.PrMittLink.GetPartyName();
    document.RefreshControls();
}

COrbBolletteManutenzioneTD::COrbBolletteManutenzioneTD() : CTabDialog(WaybillStatusDialog()) {}

// On a pickup, storage means a pickup that was missed.
void COrbBolletteManutenzioneTD::BuildControlLinks() {
    using namespace ids::waybill;
    auto& document = Document<COrbBolletteDoc>();
    TOrbBollette& waybill = document.Waybill();
    const bool isPickup = document.IsPickup;
    const auto deliveryOnly = [&](BoundControl& control) { control.Show(!isPickup); };
    const auto labelled = [&](BoundControl& control, std::string_view pickupLabel) {
        if (isPickup) control.SetLabel(pickupLabel);
    };

    deliveryOnly(AddControlLink(Emessa, waybill.Emessa));
    AddControlLink(Stampata, waybill.Stampata);
    deliveryOnly(AddControlLink(Incassata, waybill.Incassata));
    labelled(AddControlLink(Giacente, waybill.Giacente), "Manc.Rit.");
    AddControlLink(AnnoDistinta, waybill.AnnoDistinta);
    AddControlLink(IdDistinta, waybill.IdDistinta);
    AddControlLink(IdMovMag, waybill.IdMovMag);
    AddControlLink(DescriMagazzino, waybill.DescriMagazzino);
    deliveryOnly(AddControlLink(IdFattura, waybill.IdFattura));
    deliveryOnly(AddControlLink(DescriFattura, waybill.DescriFattura));
    // On a source waybill these two name the delivery that took it. LinkSourceWaybills fills them
    // in, and refuses a source whose IdBollCons is no longer 0.
    AddControlLink(AnnoBollCons, waybill.AnnoBollCons);
    AddControlLink(IdBollCons, waybill.IdBollCons);
    labelled(AddControlLink(IdGiacenza, waybill.IdGiacenza), "ID Manc.Rit.");
    labelled(AddControlLink(MotivoGiacenza, waybill.MotivoGiacenza), "Motivo Mancato Ritiro");
    deliveryOnly(AddControlLink(GiacentePresso, waybill.GiacentePresso));
    labelled(AddControlLink(ConsEffettiva, waybill.ConsEffettiva), "Ritiro Effettivo");

    const auto describeMovement = [&document] {
        document.DescribeStockMovement();
        document.RefreshControls();
    };
    const auto describeInvoice = [&document] {
        document.DescribeInvoice();
        document.RefreshControls();
    };
    OnChanged(IdMovMag, describeMovement);
    OnChanged(IdFattura, describeInvoice);
}

COrbBolletteInternazionaleTD::COrbBolletteInternazionaleTD() : CTabDialog(WaybillInternationalDialog()) {}

// Nothing is hidden here, since BuildTabs adds this page for deliveries only. The fields belong to
// the record of InternationalBinding, and no edit on this page sets off pricing.
void COrbBolletteInternazionaleTD::BuildControlLinks() {
    using namespace ids::waybill;
    auto& document = Document<COrbBolletteDoc>();
    TOrbBolletteInternazionale& international = document.InternationalBinding.Record;
    AddControlLink(Vettore, international.Vettore);
    AddControlLink(VettoreDescrizione, document.VettoreLink.Record.Description);
    AddControlLink(TipoConsegna, international.TipoConsegna);
    AddControlLink(DivisaInoltro, international.DivisaInoltro);
    // The control has a name of its own because Inoltro in ids::waybill is already the control on
    // the amounts page.
    AddControlLink(InoltroEstero, international.Inoltro);
    AddControlLink(Transito, international.Transito);
    AddControlLink(TipoImballo, international.TipoImballo);
    AddControlLink(Allegati, international.Allegati);
    AddControlLink(DivisaValore, international.DivisaValore);
    AddControlLink(ValoreMerce, international.Valore);
    AddControlLink(Nomenclatura, international.Nomenclatura);
}

}  // namespace velonte
