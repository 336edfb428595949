#pragma once

#include "addon/waybills/waybill_document.h"
#include "addon/waybills/waybill_form.h"
#include "host/forms/finder_document.h"

// The pickers that a new delivery is loaded from: the waybill form, read-only, over the pickups not yet
// delivered or over the deliveries in storage. The waybill picked is handed to the delivery that opened
// the picker, which loads it.
namespace velonte {

class COrbCaricaBolletteDoc : public FinderDocument<COrbBolletteDoc>, private WaybillSelection {
public:
    explicit COrbCaricaBolletteDoc(bool isPickup) : FinderDocument(isPickup) {}

    void ReturnSelection() override;

protected:
    void SetUpDocument() override;

private:
    // The customer and the freight term are not searched by while the calling delivery chooses them.
    void MarkFindable(TOrbBollette& waybill) const override;
    // Waybills of any year of the picker's kind, of the calling delivery's customer and freight term
    // once it has them: pickups not yet loaded into a delivery, or deliveries in storage.
    void Restrict(TableCursor& query, TOrbBollette& row) const override;

    // The header of the delivery that opened the picker, if it is still there.
    const TOrbBollette* CallingDelivery() const;
};

class COrbCaricaBolletteRitiroDoc : public COrbCaricaBolletteDoc {
public:
    COrbCaricaBolletteRitiroDoc() : COrbCaricaBolletteDoc(true) {}
};

class COrbCaricaBolletteConsegnaDoc : public COrbCaricaBolletteDoc {
public:
    COrbCaricaBolletteConsegnaDoc() : COrbCaricaBolletteDoc(false) {}
};

class COrbCaricaBolletteRitiroView : public COrbBolletteRitiroView {};
class COrbCaricaBolletteConsegnaView : public COrbBolletteConsegnaView {};

}  // namespace velonte
