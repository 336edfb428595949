/*
 * Lays out the charge and parcel grids and places each on its tab, bound to the rows that the
 * document holds. The same grid classes serve the waybill form and the pickers, so each grid first
 * asks which kind of document owns its page and takes its identity accordingly. Each tab adds its
 * grid first and then the handlers that react to what is typed.
 */
#include "addon/waybills/waybill_grids.h"

#include "addon/resources/waybill_dialog.h"
#include "addon/waybills/waybill_picker.h"

namespace velonte {
namespace {

// A column's control, titled from the module's texts.
template <class Word>
DialogItem Titled(Word word, int title, int id) {
    // The title is the number of a text, loaded when the columns are built. The word is the kind
    // of control, such as Edit, Static or Check, and is called with that text and the control's
    // id.
    return word(HostLoadString(title), id);
}

// The pickers show the same grids under identities of their own.
bool IsPicker(const COrbBolletteDoc& document) {
    // The cast is made on a pointer, so a document of another class gives null, and thus false,
    // instead of throwing.
    return dynamic_cast<const COrbCaricaBolletteDoc*>(&document) != nullptr;
}

}  // namespace

void COrbBolletteSpeseBE::BuildColumns() {
    using namespace dialog;
    namespace id = ids::waybill;
    namespace title = titles::waybill;
    using Charge = TOrbBolletteSpese;
    auto& document = OwnerPage().Document<COrbBolletteDoc>();
    const bool inPicker = IsPicker(document);
    SetGuid(inPicker ? "{37D273F4-D0A3-4fe8-8975-CAC60DAE4403}" : "{67AD76F3-A549-44a3-85EF-8B6E657C1497}");

    BodyEditColumn& charge = AddColumn(Titled(Edit, title::Spesa, id::CodiceSpesa), &Charge::CodiceSpesa);
    // The code column has an identity for each use of the grid; the other charge columns keep one
    // for both.
    charge.SetGuid(inPicker ? "{C16EA3DC-9B8B-45c8-B48B-A90ACD00F029}"
                            : "{C1DC7722-83EC-481c-9BDC-04E7F058D13E}");
    // A charge that the table of charges does not know is priced from what the waybill says of it.
    charge.SetLink(&document.SpesaLink).KeepUnknownCodes();
    // The description is a field of the charge row, not of the linked record, so a row whose code
    // the table lacks can still carry one.
    AddColumn(Titled(Static, title::SpesaDescrizione, id::CodiceSpesaDescrizione),
              &Charge::CodiceSpesaDescrizione)
        .SetGuid("{F26D7A2A-C85E-4f3c-928D-7520D3DC1EBA}");
    AddColumn(Titled(Edit, title::SpesaPercentuale, id::SpesaPercentuale), &Charge::Percentuale)
        .SetGuid("{29AAEF0E-3BE1-4219-B131-1D52F13A196C}");
    BodyEditColumn& amount = AddColumn(Titled(Edit, title::SpesaImporto, id::SpesaImporto), &Charge::Importo);
    amount.SetGuid("{43FD9E58-31F8-4780-AD17-51772CB3048A}");
    // The same currency context as the header's Tariffa and Valore.
    amount.AttachCurrencyContext(document.WaybillCurrency);
}

COrbBolletteSpeseTD::COrbBolletteSpeseTD() : CTabDialog(WaybillChargesDialog()) {}

void COrbBolletteSpeseTD::BuildControlLinks() {
    // These are the rows that ComputeFreight and ComputeTotals hand to pricing, so the grid and
    // the prices work on the same charges.
    AddBodyEdit<COrbBolletteSpeseBE>(ids::waybill::ChargesGrid, Document<COrbBolletteDoc>().ChargesBinding);
    AddChargeHandlers();
}

void COrbBolletteColliBE::BuildColumns() {
    using namespace dialog;
    namespace id = ids::waybill;
    namespace title = titles::waybill;
    using Parcel = TOrbBolletteColli;
    auto& document = OwnerPage().Document<COrbBolletteDoc>();
    // Four identities, since a pickup and a delivery differ both in a picker and on the form. The
    // columns below are the same in all four cases.
    if (IsPicker(document))
        SetGuid(document.IsPickup ? "{B4F56B89-8A2F-4e17-8E16-ED52BDD4801E}"
                                  : "{5D7B3994-FADE-4dac-BAAB-9E410EDFB6FD}");
    else
        SetGuid(document.IsPickup ? "{620E4E48-F0A9-41fa-B763-2E00C9112F69}"
                                  : "{04C6EC46-5EB9-400a-B53F-656A2F29D3A8}");

    AddColumn(Titled(Edit, title::Collo, id::Collo), &Parcel::Collo)
        .SetGuid("{F51F7655-6272-4efc-B962-ED26357264E6}");
    AddColumn(Titled(Edit, title::Segnacollo, id::Segnacollo), &Parcel::Segnacollo)
        .SetGuid("{76A64929-603F-4c5d-82FD-F68BAC2EBC14}");
    AddColumn(Titled(Edit, title::Peso, id::ColloPeso), &Parcel::Peso)
        .SetGuid("{A70DC6F7-8F1D-4ef1-98B8-3C8242EAD48B}");
    AddColumn(Titled(Edit, title::Larghezza, id::Larghezza), &Parcel::Larghezza)
        .SetGuid("{F6985EC1-9AF7-4552-9CE7-3B028E7DD245}");
    // The depth has a companion mark, ProfonditaDigitata, which gets no column here; LoadParcels
    // copies it along with the depth.
    AddColumn(Titled(Edit, title::Profondita, id::Profondita), &Parcel::Profondita)
        .SetGuid("{682BC6AA-53AF-492e-A651-AB2A000C797B}");
    AddColumn(Titled(Edit, title::Altezza, id::Altezza), &Parcel::Altezza)
        .SetGuid("{9762212C-143B-4508-A8E1-86CA2C18B600}");
    AddColumn(Titled(Edit, title::Volume, id::ColloVolume), &Parcel::Volume)
        .SetGuid("{39F7BDAF-0004-4f64-B456-2EBDB9165CF5}");
    AddColumn(Titled(Edit, title::Superficie, id::ColloSuperficie), &Parcel::Superficie)
        .SetGuid("{16469A0D-9C7B-45c3-95DC-AE1C7B01CB7C}");
    // PostStockMovement takes this as the pieces of the parcel: a row of 5 of which 2 went out
    // before moves 3.
    AddColumn(Titled(Edit, title::Quantita, id::Quantita), &Parcel::Quantita)
        .SetGuid("{47962387-5DAE-481d-8126-290410010274}");
    BodyEditColumn& item = AddColumn(Titled(Edit, title::Articolo, id::Articolo), &Parcel::Articolo);
    item.SetGuid("{1CA92A2C-B6B7-49a9-899E-1DD56D7C080E}");
    // Unlike the charge column, this link is not told to keep unknown codes.
    item.SetLink(&document.ArticoloLink);
    AddColumn(Titled(Check, title::RotOrizzontale, id::RotOrizzontale), &Parcel::RotOrizzontale)
        .SetGuid("{8FBB45A9-CA03-41ab-A096-C2F745174FCB}");
    AddColumn(Titled(Check, title::RotVerticale, id::RotVerticale), &Parcel::RotVerticale)
        .SetGuid("{F728B41F-8D18-4662-803B-CEDAB5AB8CDD}");
}

COrbBolletteColliTD::COrbBolletteColliTD() : CTabDialog(WaybillParcelsDialog()) {}

void COrbBolletteColliTD::BuildControlLinks() {
    // PostStockMovement walks these same rows and skips those whose item is blank.
    AddBodyEdit<COrbBolletteColliBE>(ids::waybill::ParcelsGrid, Document<COrbBolletteDoc>().ParcelsBinding);
    AddQuantityHandlers();
}

}  // namespace velonte
