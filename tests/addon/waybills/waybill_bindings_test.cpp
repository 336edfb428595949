/*
 * Checks what the bindings of a waybill form browse, lock, number and store, working on the
 * records directly with no form on screen. A delivery form and a pickup form share one set of
 * tables, so a row of the wrong kind would show up in the other's results. Tests either insert
 * rows straight into the tables or fill a form's record and save it, then read back through the
 * header or by key. The header leads: it is put into new, edit or find mode, and writing or
 * rereading it carries the attached charges, parcels and international data along.
 */
#include "addon/waybills/waybill_bindings.h"

#include "host/erp/core_application.h"
#include "tests/addon/waybills/waybill_form.h"

namespace velonte {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The base class installs the tables and sets the working date before the two forms are built, and
// the tables outlive both forms.
class WaybillBindings : public WaybillTables {
protected:
    static void StoreWaybill(int year, int id, bool isPickup, std::string_view customer = "") {
        auto waybill = WithKey<TOrbBollette>(year, id, isPickup);
        waybill.CodiceCliente = customer;
        Insert(waybill);
    }

    // The year and number of each waybill that the form browses, in order. All are of the form's kind.
    static std::vector<std::pair<int, int>> Browsed(DBTOrbBollette& header) {
        std::vector<std::pair<int, int>> keys;
        // A null row starts from the first waybill; after that, the row just read is the position
        // to go on from. It must stay alive until the next Seek returns.
        for (auto row = header.Seek(Direction::Ascending, nullptr); row;
             row = header.Seek(Direction::Ascending, row.get())) {
            const auto& waybill = static_cast<const TOrbBollette&>(*row);
            // An EXPECT, since an ASSERT cannot be used in a function that returns a value.
            EXPECT_EQ(waybill.Ritiro.Get(), header.IsPickup());
            keys.emplace_back(waybill.Anno, waybill.IdBolletta);
        }
        return keys;
    }

    // Only the header is written by name; the attached rows go with it in the same transaction,
    // which has to be committed for them to stay.
    static void Save(WaybillForm& form) {
        Transaction save;
        form.header.Write();
        save.Commit();
    }

    // A parcel with an empty Segnacollo still gives its number and the space, as in "5 ".
    static std::vector<std::string> Labels(const WaybillForm& form) {
        std::vector<std::string> labels;
        for (const TOrbBolletteColli& parcel : form.parcels.Rows()) {
            labels.push_back(std::to_string(parcel.Collo) + " " + parcel.Segnacollo.Get());
        }
        return labels;
    }

    WaybillForm deliveries{false};
    WaybillForm pickups{true};
};

TEST_F(WaybillBindings, AFormBrowsesTheWaybillsOfItsKindInTheWorkingYear) {
    // Number 2 goes in before number 1, so the expected order comes from the key and not from
    // insertion. Number 1 of 2005 exists as both kinds.
    StoreWaybill(2005, 2, false);
    StoreWaybill(2005, 1, true);
    StoreWaybill(2005, 1, false);
    StoreWaybill(2004, 9, false);
    StoreWaybill(2006, 1, true);

    EXPECT_THAT(Browsed(deliveries.header), ElementsAre(Pair(2005, 1), Pair(2005, 2)));
    EXPECT_THAT(Browsed(pickups.header), ElementsAre(Pair(2005, 1)));

    // The forms already exist when the date changes, so the year has to be taken anew on each
    // browse. 2004 holds one delivery and no pickup.
    SetWorkingDate(MakeDate(2004, 12, 31));
    EXPECT_THAT(Browsed(deliveries.header), ElementsAre(Pair(2004, 9)));
    EXPECT_THAT(Browsed(pickups.header), ElementsAre());
}

TEST_F(WaybillBindings, ASearchThroughTheInternationalDataKeepsToTheFormsKind) {
    StoreWaybill(2005, 1, false);
    StoreWaybill(2005, 2, false);
    StoreWaybill(2005, 2, true);
    // Both kinds of number 2 get the same Vettore, so only the form's kind can keep the pickup out
    // of the result. Delivery 1 has no international row and must drop out.
    for (const bool isPickup : {false, true}) {
        auto data = WithKey<TOrbBolletteInternazionale>(2005, 2, isPickup);
        data.Vettore = "DHL";
        Insert(data);
    }

    deliveries.header.BeginFind();
    TOrbBolletteInternazionale& sought = deliveries.international.Record;
    EXPECT_TRUE(sought.Vettore.IsFindable());
    EXPECT_FALSE(sought.Allegati.IsFindable());
    EXPECT_TRUE(deliveries.Waybill().MittProvincia.IsFindable());
    EXPECT_FALSE(deliveries.Waybill().MittSede.IsFindable());

    sought.Vettore = "DHL";
    // The search is given the address of the bound record's own field, so the value has to be set
    // there and not in a copy.
    deliveries.header.SetSearch({&sought.Vettore});
    EXPECT_THAT(Browsed(deliveries.header), ElementsAre(Pair(2005, 2)));
}

// The status and link fields are the program's, unless the company lets its clerks correct them.
TEST_F(WaybillBindings, ANewWaybillTakesItsFormsKindAndLocksWhatTheProgramFillsIn) {
    StoreWaybill(2005, 1, false);
    for (const bool allowsStatusEdit : {false, true}) {
        SCOPED_TRACE(allowsStatusEdit ? "status edit allowed" : "status edit not allowed");
        // The setting is stored before either form enters its mode, so that both passes lock their
        // fields by the current value.
        ASSERT_TRUE(Change(WithKey<CompanyRecord>(OnlyRow),
                           [&](CompanyRecord& company) { company.AllowStatusFieldEdit = allowsStatusEdit; }));

        TOrbBollette& waybill = pickups.Waybill();
        pickups.header.BeginNew();
        EXPECT_TRUE(waybill.Ritiro);
        // The fields have different types, so the list holds pointers to their common base.
        for (const DataValue* locked : std::initializer_list<const DataValue*>{
                 &waybill.Anno, &waybill.IdBolletta, &waybill.Bollettario, &waybill.RegistroIVA, &waybill.IAC,
                 &waybill.TotaleImponibile, &waybill.TotaleImposta, &waybill.TotaleDocumento,
                 &waybill.TotaleDaPagare}) {
            EXPECT_TRUE(locked->IsReadOnly());
        }
        EXPECT_FALSE(waybill.Porto.IsReadOnly());
        // Read-only must be the opposite of the setting: locked when it is false, open when it is
        // true.
        EXPECT_NE(waybill.Emessa.IsReadOnly(), allowsStatusEdit);
        EXPECT_NE(waybill.IdBollCons.IsReadOnly(), allowsStatusEdit);

        TOrbBollette& stored = deliveries.Waybill();
        ASSERT_TRUE(deliveries.header.Reread(WithKey<TOrbBollette>(2005, 1, false)));
        deliveries.header.BeginEdit();
        EXPECT_TRUE(stored.IdBolletta.IsReadOnly());
        EXPECT_TRUE(stored.TotaleDaPagare.IsReadOnly());
        // These two are locked on a new waybill but open on a stored one.
        EXPECT_FALSE(stored.Bollettario.IsReadOnly());
        EXPECT_FALSE(stored.RegistroIVA.IsReadOnly());
        EXPECT_NE(stored.Giacente.IsReadOnly(), allowsStatusEdit);
        EXPECT_NE(stored.IdFattura.IsReadOnly(), allowsStatusEdit);
    }
}

TEST_F(WaybillBindings, RowsAreNumberedFromOneAndRenumberedWhenOneGoesOrComesBetween) {
    TOrbBollette& waybill = deliveries.Waybill();
    deliveries.header.BeginNew();
    waybill.Anno = 2005;
    waybill.IdBolletta = 7;
    for (const std::string label : {"A", "B", "C", "D", "E"}) deliveries.parcels.AddRow().Segnacollo = label;
    // Row indexes start at 0 while Collo starts at 1: index 2 is C. With N then put in at index 0,
    // the order is N, A, B, D, E, numbered 1 to 5.
    deliveries.parcels.DeleteRow(2);
    deliveries.parcels.InsertRow(0);
    deliveries.parcels.Rows()[0].Segnacollo = "N";
    EXPECT_THAT(Labels(deliveries), ElementsAre("1 N", "2 A", "3 B", "4 D", "5 E"));
    EXPECT_TRUE(deliveries.parcels.Rows()[0].Collo.IsReadOnly());

    TOrbBolletteSpese& charge = deliveries.charges.AddRow();
    // A charge takes its key from the header's year, number and kind, and its Riga stays editable,
    // unlike a parcel's Collo.
    EXPECT_EQ(charge.Riga, 1);
    EXPECT_EQ(charge.Anno, 2005);
    EXPECT_EQ(charge.IdBolletta, 7);
    EXPECT_FALSE(charge.Ritiro);
    EXPECT_FALSE(charge.Riga.IsReadOnly());
    Save(deliveries);

    // A pickup of the same year and number has rows of its own.
    pickups.header.BeginNew();
    pickups.Waybill().Anno = 2005;
    pickups.Waybill().IdBolletta = 7;
    pickups.parcels.AddRow().Segnacollo = "RITIRO";
    Save(pickups);

    ASSERT_TRUE(deliveries.header.Reread(waybill));
    EXPECT_THAT(Labels(deliveries), ElementsAre("1 N", "2 A", "3 B", "4 D", "5 E"));
    EXPECT_EQ(deliveries.charges.RowCount(), 1);
    deliveries.header.BeginEdit();
    // The lock must also hold for rows read from the tables, here the fifth, and not just for
    // those added by hand.
    EXPECT_TRUE(deliveries.parcels.Rows()[4].Collo.IsReadOnly());
    // N goes, so A, B, D and E move down to 1 to 4 and the unlabelled new row becomes 5.
    deliveries.parcels.DeleteRow(0);
    EXPECT_TRUE(deliveries.parcels.AddRow().Collo.IsReadOnly());
    Save(deliveries);

    ASSERT_TRUE(deliveries.header.Reread(waybill));
    EXPECT_THAT(Labels(deliveries), ElementsAre("1 A", "2 B", "3 D", "4 E", "5 "));
    ASSERT_TRUE(pickups.header.Reread(pickups.Waybill()));
    EXPECT_THAT(Labels(pickups), ElementsAre("1 RITIRO"));
}

TEST_F(WaybillBindings, InternationalDataIsStoredOnlyWhenItHoldsMoreThanCurrencies) {
    StoreWaybill(2005, 3, false);
    // Reads the table afresh at each call, so it shows what the last save left there.
    const auto stored = [] { return Find<TOrbBolletteInternazionale>(2005, 3, false); };
    TOrbBolletteInternazionale& data = deliveries.international.Record;
    ASSERT_TRUE(deliveries.header.Reread(WithKey<TOrbBollette>(2005, 3, false)));

    deliveries.header.BeginEdit();
    data.DivisaInoltro = "USD";
    data.DivisaValore = "USD";
    Save(deliveries);
    EXPECT_FALSE(stored());

    // The currencies are still in the record from the save before; the amount is what makes the
    // row worth storing, and they are stored with it.
    data.Valore = 1200;
    Save(deliveries);
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->DivisaValore, "USD");

    ASSERT_TRUE(deliveries.header.Reread(WithKey<TOrbBollette>(2005, 3, false)));
    EXPECT_EQ(data.Valore, 1200);
    // Back at zero, only the currencies are left, so this save has to remove the row that the
    // earlier one stored.
    data.Valore = 0;
    Save(deliveries);
    EXPECT_FALSE(stored());
}

}  // namespace
}  // namespace velonte
