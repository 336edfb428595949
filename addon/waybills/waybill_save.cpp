#include <algorithm>

#include "addon/waybills/contracts.h"
#include "addon/waybills/emission_texts.h"
#include "addon/waybills/fixed_fields.h"
#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_numbering.h"
#include "host/database/rows.h"

namespace velonte {

// Runs inside the save's transaction: a refused save gives its numbers back and undoes the documents it
// made, and the form puts back the waybill as it was before the attempt.
bool COrbBolletteDoc::PrepareSave() {
    if (!LeavesFixedFieldsAlone() || !AcceptsUnpricedFreight()) return false;
    // An invoiced waybill keeps the currency that its invoice billed it in.
    if (Waybill().IdFattura == 0) FillBlankCurrency();
    COrbConfermaOperazioniDlg dialog(*this);
    if (!dialog.DoModal()) return false;

    TOrbBollette& waybill = Waybill();
    std::optional<TOrbParametri> settings;
    if (FormMode() == Mode::New) TakeWaybillId(waybill, ParcelsBinding.Rows());
    if (!IsPickup && Operations.issue) {
        // Taken before any host document is made, which carries it.
        if (!FiscalNumberTyped) TakeFiscalNumber(waybill);
        // A receipt book's waybill, or one of a freight term that is not known, is issued on its own.
        const auto term = Find<TOrbPorti>(waybill.Porto);
        if (term && term->TipoBolletta == TipoBolletta::Fiscal && !IssueSalesDocument(*term, settings))
            return false;
        waybill.Emessa = true;
    }
    // Only an issued waybill has a fiscal number; one that was merely proposed or typed is not kept.
    if (!waybill.Emessa) waybill.Numero.Clear();
    if (Operations.moveStock && !PostStockMovement(settings)) return false;
    // The print itself follows once the waybill is stored, so that the layout finds it.
    if (Operations.print) waybill.Stampata = true;
    return IsPickup || LinkSourceWaybills();
}

// A delivery that its contract was asked to price and priced at nothing would go out, and be billed,
// free: most often its zone is missing from the contract, which the clerk was told once while typing and
// may have missed. Enter keeps the waybill on screen, for the clerk to add the zone or type the freight.
// Without a customer or a zone no contract was asked, and the clerk sees what is missing. Once stored free,
// it is saved again, for a note say, without asking while its customer and zone stay.
bool COrbBolletteDoc::AcceptsUnpricedFreight() {
    const TOrbBollette& waybill = Waybill();
    if (IsPickup || waybill.ImportiConcordati || !waybill.Nolo.IsBlank()) return true;
    if (waybill.CodiceCliente.IsBlank() || waybill.Zona.IsBlank()) return true;
    if (FormMode() == Mode::Edit) {
        TOrbBollette stored;
        stored.CopyKeyFrom(waybill);
        if (Read(stored) && !stored.ImportiConcordati && stored.Nolo.IsBlank() &&
            stored.CodiceCliente.Holds(waybill.CodiceCliente) && stored.Zona.Holds(waybill.Zona))
            return true;
    }
    const ContractKey contract = ContractOf(waybill, ReadSettings());
    const std::string type = waybill.TipoContratto.FormatText();
    return HostConfirm(PricesZone(contract, waybill.Zona.Get())
                           ? HostLoadString(texts::ZonePricedAtNothing, type, contract.customer, waybill.Zona)
                           : HostLoadString(texts::ZoneNotInContract, waybill.Zona, type, contract.customer),
                       BoxType::StopYesNoDefaultNo);
}

namespace {

template <class Row>
bool SameRows(std::span<const Row> rows, const std::vector<Row>& stored) {
    return std::ranges::equal(rows, stored, [](const Row& row, const Row& as) { return row.Holds(as); });
}

}  // namespace

// Whatever made the change, typed or worked out, the stored waybill is what its invoice bills and its
// receipt book holds. Asked before the save's dialog, so that a refused save asks nothing.
bool COrbBolletteDoc::LeavesFixedFieldsAlone() {
    if (FormMode() != Mode::Edit) return true;
    TOrbBollette stored;
    stored.CopyKeyFrom(Waybill());
    if (!Read(stored)) return true;
    const TOrbBollette& waybill = Waybill();
    const auto unchanged = [&](const DataValue* fixed) {
        return waybill.Value(stored.ColumnOf(*fixed)).Holds(*fixed);
    };
    const bool leftAlone =
        std::ranges::all_of(FixedFields(stored), unchanged) &&
        (!FixesRows(stored) ||
         (SameRows<TOrbBolletteSpese>(ChargesBinding.Rows(), DetailsOf<TOrbBolletteSpese>(stored)) &&
          SameRows<TOrbBolletteColli>(ParcelsBinding.Rows(), DetailsOf<TOrbBolletteColli>(stored))));
    if (!leftAlone) Messages.AddMessage(WhyFixed(stored));
    return leftAlone;
}

// A source that is gone meanwhile is passed over. One that another delivery has taken since it was loaded,
// or that has left storage otherwise, refuses the save: linked again, it would name only the last of the
// two, and its goods would go out twice.
bool COrbBolletteDoc::LinkSourceWaybills() {
    const TOrbBollette& waybill = Waybill();
    std::string refusal;
    const auto link = [&](TOrbBollette& source) {
        if (source.IdBollCons != 0) {
            refusal = HostLoadString(texts::SourceTakenMeanwhile, WaybillNumber(source),
                                     source.AnnoBollCons.FormatText() + "/" + source.IdBollCons.FormatText());
            return;
        }
        if (!source.Ritiro && !source.Giacente) {
            refusal = HostLoadString(texts::SourceNoLongerStored, WaybillNumber(source));
            return;
        }
        if (!source.Ritiro) source.Giacente = false;
        source.AnnoBollCons = waybill.Anno.Get();
        source.IdBollCons = waybill.IdBolletta.Get();
    };
    const std::pair<TOrbBollette, bool> sources[] = {
        {WithKey<TOrbBollette>(SourcePickupAnno, SourcePickupIdBolletta, true), SourcePickupIdBolletta != 0},
        {WithKey<TOrbBollette>(SourceStoredAnno, SourceStoredIdBolletta, false), SourceStoredIdBolletta != 0},
    };
    for (const auto& [source, loaded] : sources) {
        if (!loaded) continue;
        Change(source, link);
        if (!refusal.empty()) {
            Messages.AddMessage(refusal);
            return false;
        }
    }
    return true;
}

void COrbBolletteDoc::PrintAfterSave() {
    // The sources are linked for good now; the next waybill entered has its own, if any.
    SourcePickupAnno = SourceStoredAnno = 0;
    SourcePickupIdBolletta = SourceStoredIdBolletta = 0;
    if (Operations.print) RunReport(Operations.preview);
}

}  // namespace velonte
