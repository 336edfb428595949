/*
 * Checks the form that corrects the counters from which documents take their numbers, one row for
 * each year and series. A test saves a last number through the clerk, then asks NextNumber what
 * would come next, which uses nothing up, or calls TakeNumber, which gives the number out and
 * records it with its date. A counter may be moved freely until documents exist; after that, a
 * save that would lead the series onto a number already given is refused. The company starts new,
 * so each test stores the documents and counters it needs.
 */
#include "addon/resources/identifiers_dialog.h"
#include "addon/tables/dispatch_list.h"
#include "addon/tables/numbering.h"
#include "addon/tables/waybill.h"
#include "host/forms/toolbar.h"
#include "tests/addon/masters/printed_words.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::numbering;
using testing::ThrowsMessage;
using enum velonte::TipoId;

class IdentifiersForm : public Office {
protected:
    IdentifiersForm() : Office(Company::New) { clerk.Open("RunFormIdentificatori"); }
};

TEST_F(IdentifiersForm, ASeriesGoesOnFromWhateverNumberIsSavedEvenALowerOne) {
    clerk.New().Set(Anno, 2005).Set(ids::numbering::TipoId, SeriesDispatchList);
    clerk.Set(UltimaData, MakeDate(2005, 3, 14)).Set(UltimoNumero, 41).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(NextNumber(2005, SeriesDispatchList), 42);
    // A series without a row starts from 1, and saving its neighbour has not touched it.
    EXPECT_EQ(NextNumber(2005, SeriesStoredPickup), 1);

    // Going down from 41 to 7 is accepted since no document of 2005 is stored here. The emptied
    // date is filled again by the next number taken.
    clerk.Edit().Set(UltimoNumero, 7).Set(UltimaData, "").Save();
    EXPECT_EQ(TakeNumber(2005, SeriesDispatchList, MakeDate(2005, 3, 15)), 8);
    EXPECT_EQ(Find<TOrbIdentificatori>(2005, SeriesDispatchList)->UltimaData, MakeDate(2005, 3, 15));
}

TEST_F(IdentifiersForm, ARowNeedsAYearAndAnyKindWillDo) {
    clerk.New().Set(ids::numbering::TipoId, SeriesPickupWaybill).Set(UltimoNumero, 12).Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("incompleta")));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(clerk.Number(UltimoNumero), 12);

    // The 12 typed before the refusal is still in the form, hence 13 as the next number.
    clerk.Set(Anno, 2006).Set(ids::numbering::TipoId, SeriesDeliveryWaybill).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(NextNumber(2006, SeriesDeliveryWaybill), 13);

    // No kind is chosen, yet the row is refused as a duplicate: a new row starts as
    // SeriesDeliveryWaybill, the one series that 2006 already has.
    clerk.New().Set(Anno, 2006).Set(UltimoNumero, 99).Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Esiste già")));
    EXPECT_EQ(clerk.Number(UltimoNumero), 99);
    EXPECT_EQ(NextNumber(2006, SeriesDeliveryWaybill), 13);
}

TEST_F(IdentifiersForm, AStoredRowKeepsItsYearAndKindAndIsFoundByThem) {
    for (const auto series : {SeriesDeliveryWaybill, SeriesDispatchList, SeriesStoredDelivery}) {
        TakeNumber(2004, series, MakeDate(2004, 12, 31));
        TakeNumber(2005, series, MakeDate(2005, 1, 3));
    }
    clerk.Find({{Anno, 2005}, {ids::numbering::TipoId, SeriesStoredDelivery}});
    EXPECT_EQ(clerk.Text(UltimaData), "2005-01-03");
    // The rows run by year and then by kind. Ordered the other way round, the row before would be
    // SeriesStoredDelivery of 2004.
    EXPECT_EQ(clerk.Previous().Number(ids::numbering::TipoId), static_cast<int>(SeriesDispatchList));

    clerk.Edit();
    EXPECT_TRUE(clerk.IsLocked(Anno));
    EXPECT_TRUE(clerk.IsLocked(ids::numbering::TipoId));
    EXPECT_FALSE(clerk.IsLocked(UltimaData));
    EXPECT_FALSE(clerk.IsLocked(UltimoNumero));
}

TEST_F(IdentifiersForm, ANumberTakenWhileTheClerkCorrectsTheDateIsKept) {
    TakeNumber(2005, SeriesPickupWaybill, MakeDate(2005, 3, 1));
    clerk.Find({{Anno, 2005}, {ids::numbering::TipoId, SeriesPickupWaybill}}).Edit();
    clerk.Set(UltimaData, MakeDate(2005, 3, 10));
    // The form was loaded when the last number was 1 and still holds it. Saving must write the
    // date that the clerk changed and leave the 2 alone; written back whole, the row would give 2
    // a second time.
    EXPECT_EQ(TakeNumber(2005, SeriesPickupWaybill, MakeDate(2005, 3, 15)), 2);
    clerk.Save();

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto counter = Find<TOrbIdentificatori>(2005, SeriesPickupWaybill);
    EXPECT_EQ(counter->UltimoNumero, 2);
    EXPECT_EQ(counter->UltimaData, MakeDate(2005, 3, 10));
}

// Set back onto a number that a document has, the series would refuse every save that follows.
TEST_F(IdentifiersForm, ACounterIsNeitherSetBackOntoANumberAlreadyGivenNorDeletedFromUnderIt) {
    // Documents stored directly, without a counter: waybill 3, where false puts it among the
    // deliveries, and dispatch list 1.
    Insert(WithKey<TOrbBollette>(2005, 3, false));
    Insert(WithKey<TOrbDistinte>(2005, 1));
    // From 2 the next number would be 3, which the stored waybill has. Set to 3, the same row is
    // accepted and goes on with 4.
    clerk.New()
        .Set(Anno, 2005)
        .Set(ids::numbering::TipoId, SeriesDeliveryWaybill)
        .Set(UltimoNumero, 2)
        .Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Il numero 3 della serie è già stato dato."));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_FALSE(Find<TOrbIdentificatori>(2005, SeriesDeliveryWaybill));

    clerk.Set(UltimoNumero, 3).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(NextNumber(2005, SeriesDeliveryWaybill), 4);
    clerk.New().Set(Anno, 2005).Set(ids::numbering::TipoId, SeriesPickupWaybill).Set(UltimoNumero, 2).Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty()) << "pickups are counted apart";

    // Creates the counter at 1, level with the stored list. Without its row the series would start
    // from 1 again, so the deletion is refused even after the clerk confirms it.
    TakeNumber(2005, SeriesDispatchList, MakeDate(2005, 3, 1));
    clerk.Find({{Anno, 2005}, {ids::numbering::TipoId, SeriesDispatchList}}).Delete().Yes();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Il numero 1 della serie è già stato dato."));
    EXPECT_EQ(NextNumber(2005, SeriesDispatchList), 2);
}

// Set into a gap, the counter would give the gap's numbers and then run into the first one given after it.
TEST_F(IdentifiersForm, ACounterIsNotSetIntoAGapBelowNumbersAlreadyGiven) {
    // Lists leave 3 free and waybills leave 6 to 8. A counter at 2 would give 3 and then meet 4;
    // one at 6 would give 7 and 8 and then meet 9.
    for (const long list : {1, 2, 4}) Insert(WithKey<TOrbDistinte>(2005, list));
    for (const long waybill : {5, 9}) Insert(WithKey<TOrbBollette>(2005, waybill, false));
    struct Case {
        velonte::TipoId series;
        int refused;
        const char* named;
        int accepted;
    };
    // The message names the first given number above the one typed, and the highest given number
    // is the lowest accepted. The deliveries come last because the edit after the loop works on
    // the row left in the form.
    const Case cases[] = {
        {SeriesDispatchList, 2, "Il numero 4 della serie è già stato dato.", 4},
        {SeriesDeliveryWaybill, 6, "Il numero 9 della serie è già stato dato.", 9},
    };
    for (const Case& test : cases) {
        clerk.New().Set(Anno, 2005).Set(ids::numbering::TipoId, test.series).Set(UltimoNumero, test.refused);
        clerk.Save();
        EXPECT_THAT(clerk.Boxes(), ElementsAre(test.named));
        EXPECT_FALSE(Find<TOrbIdentificatori>(2005, test.series));

        clerk.Set(UltimoNumero, test.accepted).Save();
        EXPECT_THAT(clerk.Boxes(), IsEmpty());
        EXPECT_EQ(NextNumber(2005, test.series), test.accepted + 1);
    }

    // Above 0 the first number given is 5, so the message names 5 here and not 9. The stored
    // counter stays at 9.
    clerk.Edit().Set(UltimoNumero, 0).Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre("Il numero 5 della serie è già stato dato."))
        << "set back to the start, the series would give its first number again";
    EXPECT_EQ(NextNumber(2005, SeriesDeliveryWaybill), 10);
}

TEST_F(IdentifiersForm, WhatTheFieldsCannotHoldIsRefusedAndTheOldValueStays) {
    // 2147483647 is the largest signed 32-bit number and must be held; one more is refused below.
    clerk.New().Set(Anno, 2005).Set(UltimaData, MakeDate(2005, 2, 28)).Set(UltimoNumero, 2147483647);
    // Besides plain text, these are a number too large for the year, a day that February does not
    // have, and digits followed by a letter, which must not be cut down to 12.
    const std::pair<int, const char*> refused[] = {
        {Anno, "40000"},       {Anno, "duemila"}, {UltimaData, "2005-02-31"}, {UltimoNumero, "2147483648"},
        {UltimoNumero, "12a"},
    };
    for (const auto& [control, typed] : refused) {
        EXPECT_THAT([&] { clerk.Set(control, typed); }, ThrowsMessage<Refused>(HasSubstr("non è"))) << typed;
    }
    EXPECT_EQ(clerk.Number(Anno), 2005);
    EXPECT_EQ(clerk.Text(UltimaData), "2005-02-28");
    EXPECT_EQ(clerk.Number(UltimoNumero), 2147483647);
}

TEST_F(IdentifiersForm, ThePrintListsEachSeriesWithItsLastNumber) {
    clerk.New().Set(Anno, 2005).Set(ids::numbering::TipoId, SeriesStoredPickup);
    clerk.Set(UltimaData, MakeDate(2005, 3, 14)).Set(UltimoNumero, 41).Save();
    // The print gives the kind in words and the date with the day first, while the field reads as
    // 2005-03-14.
    EXPECT_THAT(WordsOf(clerk.Press(commands::Print).Printed()),
                HasSubstr("2005 Giacenze di ritiro 41 14/03/2005"));
}

}  // namespace
}  // namespace velonte
