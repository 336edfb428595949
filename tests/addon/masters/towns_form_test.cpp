/*
 * Tests the form of the towns, whose key is the postal code and the name together. Both stay open
 * in Edit, so saving a corrected key renames the row. The tests follow such a rename through the
 * table, onto a key already taken and under a colleague who has the same town on his screen, and
 * then check the search by zone.
 */
#include "addon/resources/towns_dialog.h"
#include "addon/tables/town.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::town;

// The cursor is given no condition, so its size is that of the whole table.
std::size_t TownCount() {
    TOrbPaesi town;
    TableCursor towns(town);
    towns.Run();
    return towns.Size();
}

class TownsForm : public Office {
protected:
    // Each test starts on Torino, found by both parts of its key.
    TownsForm() { clerk.Open("RunFormPaesi").Find({{Codice, "10121"}, {Descrizione, "Torino"}}); }
};

TEST_F(TownsForm, CorrectingTheNameOrPostalCodeRenamesTheTown) {
    const std::size_t towns = TownCount();
    EXPECT_FALSE(clerk.Edit().IsLocked(Codice));
    EXPECT_FALSE(clerk.IsLocked(Descrizione));
    clerk.Set(Descrizione, "Torino centro").Set(Codice, "10123").Save();

    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_EQ(clerk.Text(Descrizione), "Torino centro");
    EXPECT_FALSE(Find<TOrbPaesi>("10121", "Torino"));
    ASSERT_TRUE(Find<TOrbPaesi>("10123", "Torino centro"));
    // The zone was not typed again: the rest of the row follows the new key. The unchanged count
    // below shows that the old row was replaced and not copied.
    EXPECT_EQ(Find<TOrbPaesi>("10123", "Torino centro")->Zona, "TO");
    EXPECT_EQ(TownCount(), towns);
}

TEST_F(TownsForm, ARenameOntoAnotherTownIsRefusedAndNothingTypedIsLost) {
    // The zone typed differs from the TO stored for Moncalieri, so the checks can tell the clerk's
    // text from the row that it must not overwrite.
    clerk.Edit().Set(Codice, "10024").Set(Descrizione, "Moncalieri").Set(Zona, "CN").Save();

    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("Esiste già")));
    EXPECT_EQ(clerk.FormMode(), Mode::Edit);
    EXPECT_EQ(clerk.Text(Zona), "CN");
    EXPECT_EQ(Find<TOrbPaesi>("10024", "Moncalieri")->Zona, "TO");
    EXPECT_TRUE(Find<TOrbPaesi>("10121", "Torino"));
}

TEST_F(TownsForm, ATownNeedsBothItsPostalCodeAndItsNameWhichItMayShareWithOthers) {
    clerk.New().Set(Codice, "10121").Set(Zona, "TO").Save();
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("incompleta")));
    EXPECT_EQ(clerk.FormMode(), Mode::New);

    // The form is still in New with the code and zone typed before, so the name alone completes
    // the town.
    clerk.Set(Descrizione, "Torino Lingotto").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    clerk.New().Set(Codice, "10010").Set(Descrizione, "Torino").Save();
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    EXPECT_TRUE(Find<TOrbPaesi>("10121", "Torino Lingotto"));
    EXPECT_TRUE(Find<TOrbPaesi>("10010", "Torino"));
    EXPECT_TRUE(Find<TOrbPaesi>("10121", "Torino"));
}

TEST_F(TownsForm, ATownInEditIsClosedToAColleagueAndOnceRenamedIsGoneFromUnderHim) {
    Clerk colleague(options);
    colleague.Open("RunFormPaesi").Find({{Codice, "10121"}, {Descrizione, "Torino"}});
    clerk.Edit().Set(Descrizione, "Torino centro");

    colleague.Edit();
    EXPECT_THAT(colleague.Boxes(), ElementsAre(HasSubstr("altro utente")));
    clerk.Save();
    // The lock went with the save, but the colleague's form still holds the old key, under which
    // there is no row any more.
    colleague.Edit();
    EXPECT_THAT(colleague.Boxes(), ElementsAre(HasSubstr("eliminato da un altro utente")));
    EXPECT_EQ(colleague.FormMode(), Mode::Browse);
    // His form does not stay on the vanished town: it is back in Browse and shows the renamed one.
    EXPECT_EQ(colleague.Text(Descrizione), "Torino centro");
}

TEST_F(TownsForm, IsFoundByItsZonesAndShowsTheirNames) {
    // Neither field belongs to the key; the two zones together single out one town.
    clerk.Find({{Zona, "MI"}, {ZonaDiversa, "LO"}});
    EXPECT_EQ(clerk.Text(Descrizione), "San Colombano al Lambro");
    EXPECT_EQ(clerk.Text(ZonaDescrizione), "Milano");
    EXPECT_EQ(clerk.Text(ZonaDiversaDescrizione), "Lodi");
    EXPECT_FALSE(clerk.Flag(Inoltro));

    clerk.Edit().Set(Inoltro, true).Set(ZonaDiversa, "").Save();
    EXPECT_EQ(clerk.Text(ZonaDiversaDescrizione), "");
    EXPECT_TRUE(Find<TOrbPaesi>("20078", "San Colombano al Lambro")->Inoltro);
    EXPECT_EQ(Find<TOrbPaesi>("20078", "San Colombano al Lambro")->ZonaDiversa, "");
}

}  // namespace
}  // namespace velonte
