/*
 * Lays out the dispatch-list form by linking its controls to the document and choosing the columns
 * of the row grid. The view links the header and adds the tabber, the tabber adds its one page,
 * and the page links the totals and adds the grid. They all work on the same COrbDistinteDoc, and
 * both the grid and the view ask its rows binding whether this is the delivery outcome to pick
 * their layout. The view also hands the messages posted about a waybill back to the document.
 */
#include "addon/dispatch/dispatch_form.h"

#include "addon/resources/dispatch_dialog.h"

namespace velonte {
namespace {

using namespace ids::dispatch;
using Row = TOrbDistinteRighe;

}  // namespace

// One class builds two grids. The outcome gets Consegnata, Incassata, OraIn, MotivoGiacenza and
// GiacentePresso, a plain list gets Posizione instead, and the other columns are in both.
void COrbDistinteRigheBE::BuildColumns() {
    using namespace dialog;
    // A cast to a reference throws std::bad_cast when it fails, so this grid can only be bound to
    // a DBTOrbDistinteRighe.
    const bool isOutcome = dynamic_cast<DBTOrbDistinteRighe&>(Binding()).IsDeliveryOutcome();
    // The grid has one GUID for each layout, while a column that is in both layouts keeps the same
    // GUID in both.
    SetGuid(isOutcome ? "{1A739023-7149-4185-BE52-8D043BA34AF2}" : "{27BF8C95-BD2A-4cfa-ACA5-20E4DAA965D8}");
    const auto title = [](int id) { return HostLoadString(id); };
    if (isOutcome) {
        AddColumn(Check(title(0x16A1002A), Consegnata), &Row::Consegnata)
            .SetGuid("{FD30944E-FF55-457c-B548-6712E6192A3F}");
        AddColumn(Check(title(0x16A1002B), Incassata), &Row::Incassata)
            .SetGuid("{0F27CAFC-765A-449d-9A62-7DAA7F1DC6AF}");
    }
    // BollettaLink is shared state: FollowRow filters it by the row's year and kind, and the
    // barcode entry looks waybills up through it too.
    AddColumn(Edit(title(0x16A1002C), IdBolletta), &Row::IdBolletta)
        .SetGuid("{1508C67B-A1C3-4cac-9AFE-84CE0D361D2F}")
        .SetLink(&OwnerPage().Document<COrbDistinteDoc>().BollettaLink)
        // A waybill is taken onto the list by its own rules as it is typed, not by the list's save.
        .KeepUnknownCodes();
    AddColumn(Edit(title(0x16A1002D), AnnoBolletta), &Row::AnnoBolletta)
        .SetGuid("{AE6D335A-75B3-48b3-AE6E-23689385A2D2}");
    AddColumn(Check(title(0x16A1002E), Ritiro), &Row::Ritiro)
        .SetGuid("{E8293C6D-90D4-4ceb-B89A-A4D25ABB1E53}");
    // A waybill that went on with another list or a delivery is that one's to record.
    if (isOutcome)
        AddColumn(Static(title(0x16A1003F), OraIn), &Row::OraIn)
            .SetGuid("{6D1F0B2A-3C84-4E59-9A7B-2F5C8E41D930}");
    // The host numbers the rows; moving a waybill is done with the toolbar.
    if (!isOutcome)
        AddColumn(Static(title(0x16A1002F), Posizione), &Row::Posizione)
            .SetGuid("{39609458-F496-44ae-84EA-BFB401507759}");
    // The Static columns from here to Valico are not carried along when a waybill is moved.
    // MoveWaybill has FillFromWaybill run again for both rows instead.
    AddColumn(Static(title(0x16A10030), Cliente), &Row::Cliente)
        .SetGuid("{21699283-99C1-4b4a-9BAF-5BD429B9D0DB}");
    AddColumn(Static(title(0x16A10031), Porto), &Row::Porto)
        .SetGuid("{98FF5520-D8B7-48ca-82F8-A75AE36743D8}");
    AddColumn(Static(title(0x16A10032), NColli), &Row::NColli)
        .SetGuid("{15CAFDFB-7A2E-464e-B71A-CEEBDAFD2C93}");
    AddColumn(Static(title(0x16A10033), Peso), &Row::Peso).SetGuid("{387426D3-7BAA-4e52-B1EB-229FE9FA0CF6}");
    AddColumn(Static(title(0x16A10034), Volume), &Row::Volume)
        .SetGuid("{AA3BBF58-FECC-4e03-A931-EDDBB432FED6}");
    AddColumn(Static(title(0x16A10035), Superficie), &Row::Superficie)
        .SetGuid("{5CDCF71E-16A4-41e2-A475-C2183F0B3A68}");
    AddColumn(Static(title(0x16A10036), Metri), &Row::Metri)
        .SetGuid("{DF2173F3-3C47-4207-938F-206CAC279EC0}");
    AddColumn(Static(title(0x16A10037), RowDivisa), &Row::Divisa)
        .SetGuid("{E8DDFC7A-DE3B-43d3-9822-892162F829C2}");
    AddColumn(Static(title(0x16A10038), TotInc), &Row::TotInc)
        .SetGuid("{FC0BC177-720B-4e03-B328-B66FADFEF81F}");
    // This amount takes the document's Currency as its context, as the total and the cost do.
    // TotInc above has none and stands next to the row's own Divisa.
    AddColumn(Static(title(0x16A10039), Controvalore), &Row::Controvalore)
        .SetGuid("{FA8B1C69-7846-4237-9565-69915B3FC21A}")
        .AttachCurrencyContext(OwnerPage().Document<COrbDistinteDoc>().Currency);
    AddColumn(Static(title(0x16A1003A), VsRif), &Row::VsRif)
        .SetGuid("{D7CCBD9D-5821-4453-B97A-B50C1D8F6024}");
    AddColumn(Static(title(0x16A1003B), Corrispondente), &Row::Corrispondente)
        .SetGuid("{F2C92DDF-B0B5-4a8a-965C-EAA06FF91410}");
    AddColumn(Static(title(0x16A1003C), Valico), &Row::Valico)
        .SetGuid("{8AC98CDE-3BD3-4f93-A789-25FB9EBEA2C8}");
    // These two fields belong to the record of the trip, so SwapWaybills takes them along with the
    // waybill.
    if (isOutcome) {
        AddColumn(Edit(title(0x16A1003D), MotivoGiacenza), &Row::MotivoGiacenza)
            .SetGuid("{4C4ADA0D-B368-4e0b-BE7A-5E3482D372E2}");
        AddColumn(Edit(title(0x16A1003E), GiacentePresso), &Row::GiacentePresso)
            .SetGuid("{EC113ED0-8CFE-4edd-9724-8542871605DE}");
    }
}

COrbDistinteRigheTD::COrbDistinteRigheTD() : CTabDialog(DispatchRowsPage()) {}

void COrbDistinteRigheTD::BuildControlLinks() {
    auto& document = Document<COrbDistinteDoc>();
    // A reference, not a copy: the controls must be tied to the document's own record, which the
    // view's header is linked to as well.
    TOrbDistinte& list = document.MasterBinding.Record;
    AddControlLink(TotPeso, list.TotPeso);
    AddControlLink(TotVolume, list.TotVolume);
    AddControlLink(TotNumeroColli, list.TotNumeroColli);
    AddControlLink(TotControvalore, list.TotControvalore).AttachCurrencyContext(document.Currency);
    // The grid shows the same RowsBinding that the barcode and the line load add their rows to.
    AddBodyEdit<COrbDistinteRigheBE>(Rows, document.RowsBinding);
}

void COrbDistinteTabber::BuildTabs() {
    AddTab<COrbDistinteRigheTD>("{475B44F2-C6EF-4431-8B48-7167C4D7A146}");
}

void COrbDistinteFrame::CreateExtraToolbar(CFrameToolBar& toolbar) {
    // Loading works on the whole list and stands apart from the two commands that move the current
    // row's waybill by one place.
    toolbar.AddButton(dispatch_commands::CaricaLinea, Icon::Load);
    toolbar.AddSeparator();
    toolbar.AddButton(dispatch_commands::BollettaSu, Icon::Up);
    toolbar.AddButton(dispatch_commands::BollettaGiu, Icon::Down);
}

COrbDistinteView::COrbDistinteView() : CMasterFormView(DispatchListDialog()) {}

void COrbDistinteView::BuildControlLinks() {
    auto& document = Document<COrbDistinteDoc>();
    TOrbDistinte& list = document.MasterBinding.Record;
    AddControlLink(Anno, list.Anno);
    AddControlLink(IdDistinta, list.IdDistinta);
    AddControlLink(Data, list.Data);
    AddControlLink(CodiceLinea, list.CodiceLinea);
    // The description is read from the record of the link, not from a field of the list. The
    // vehicle's description and the driver's name below work the same way.
    AddControlLink(LineaDescrizione, document.LineaLink.Record.Descrizione);
    AddControlLink(TargaAutomezzo, list.TargaAutomezzo);
    AddControlLink(AutomezzoDescrizione, document.AutomezzoLink.Record.Descrizione);
    AddControlLink(KmIniziali, list.KmIniziali);
    AddControlLink(KmFinali, list.KmFinali);
    AddControlLink(CodiceAutista, list.CodiceAutista);
    AddControlLink(AutistaNome, document.AutistaLink.Record.Nome);
    AddControlLink(Descrizione, list.Descrizione);
    AddControlLink(Costo, list.Costo).AttachCurrencyContext(document.Currency);
    AddControlLink(Annotazioni, list.Annotazioni);
    AddControlLink(IdFattura, list.IdFattura);
    AddControlLink(DescriFattura, list.DescriFattura);
    AddControlLink(IdMovAgente, list.IdMovAgente);
    AddControlLink(DescriMovAgente, list.DescriMovAgente);
    AddControlLink(Divisa, list.Divisa);
    BoundControl& barcode = AddControlLink(BarCode, document.BarCode);
    // Enter in the box presses ReadBarcode, so a reader that ends its code with Enter needs no
    // click.
    barcode.SetDefaultButton(ReadBarcode);
    // After the trip no waybill is read in: the box goes with its button.
    const bool readsBarcodes = !document.RowsBinding.IsDeliveryOutcome();
    barcode.Show(readsBarcodes);
    GetControl(ReadBarcode).Show(readsBarcodes);
    AddTabManager<COrbDistinteTabber>(Pages);
    // The document posts these messages instead of calling its handlers, so a question or notice
    // opens after the entry that caused it has finished. The int is a row's index or FromBarcode.
    // The lambdas hold the document by reference, so it must outlive them.
    OnMessage(UM_WAYBILL_IN_OTHER_LIST, [&document](int row) { document.OnWaybillInOtherList(row); });
    OnMessage(UM_WAYBILL_IN_THIS_LIST, [&document](int row) { document.OnWaybillInThisList(row); });
    OnMessage(UM_WAYBILL_MISSING, [&document](int row) { document.OnWaybillMissing(row); });
    OnMessage(UM_WAYBILL_GONE_OUT, [&document](int row) { document.OnWaybillGoneOut(row); });
}

}  // namespace velonte
