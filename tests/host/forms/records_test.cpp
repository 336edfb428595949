#include "addon/resources/zones_dialog.h"
#include "addon/tables/zone.h"
#include "tests/support/failing_connection.h"
#include "tests/support/office.h"

namespace velonte {
namespace {

using namespace ids::zone;

// What every form does with its record, shown on the simplest of them.
class RecordForm : public Office {
protected:
    RecordForm() : Office(Company::New) { clerk.Open("RunFormZone"); }
};

// A code that names nothing is kept on the form, marked, so that the clerk can go and add it, but it is
// not saved. A blank one is.
TEST_F(RecordForm, ANewRecordIsTypedLookedUpAndStoredOnlyWithCodesThatNameSomething) {
    clerk.New().Set(Codice, "navigli-sud").Set(Descrizione, "L'Alzaia 100%").Set(ZonaAppartenenza, "mi");
    EXPECT_EQ(clerk.Text(ZonaAppartenenzaDescrizione), "Milano");
    clerk.Set(CodiceLinea, "NESSUNA").Save();

    EXPECT_THAT(clerk.Boxes(),
                ElementsAre("Linea: il codice \"NESSUNA\" non esiste. Correggilo, o aggiungilo "
                            "con \"Apri la scheda\"."));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_TRUE(clerk.IsUnknownCode(CodiceLinea));
    EXPECT_EQ(clerk.Text(Descrizione), "L'Alzaia 100%");
    EXPECT_FALSE(Find<TOrbZone>("NAVIGLI-"));

    clerk.Set(CodiceLinea, "").Save();
    EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    EXPECT_THAT(clerk.Boxes(), IsEmpty());
    const auto zone = Find<TOrbZone>("NAVIGLI-");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Descrizione, "L'Alzaia 100%");
    EXPECT_EQ(zone->ZonaAppartenenza, "MI");
    EXPECT_EQ(zone->CodiceLinea, "");
}

TEST_F(RecordForm, ADuplicateOrIncompleteKeyIsRefusedAndNothingTypedIsLost) {
    clerk.New().Set(Descrizione, "Doppione").Save().Set(Codice, "MI").Save();

    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("incompleta"), HasSubstr("Esiste già")));
    EXPECT_EQ(clerk.FormMode(), Mode::New);
    EXPECT_EQ(clerk.Text(Descrizione), "Doppione");
    EXPECT_EQ(Find<TOrbZone>("MI")->Descrizione, "Milano");
}

// The zone that a zone belongs to is looked up as it is typed, and a failing lookup leaves the form as it
// was: a code kept without it would not be looked up again when typed again.
TEST_F(RecordForm, ACodeWhoseLookupFailsIsNotKeptAndCanBeTypedAgain) {
    FailingConnection* faults = nullptr;
    StartOptions failing = options;
    failing.connect = [&faults](const std::string& database) {
        auto connection = std::make_unique<FailingConnection>(OpenConnection(database));
        faults = connection.get();
        return connection;
    };
    Clerk unlucky(failing);
    unlucky.Open("RunFormZone").New().Set(Codice, "NAVIGLI");
    faults->FailAt(1);
    unlucky.Set(ZonaAppartenenza, "mi");
    EXPECT_THAT(unlucky.Boxes(), ElementsAre(HasSubstr("guasto simulato")));
    EXPECT_EQ(unlucky.Text(ZonaAppartenenza), "");
    EXPECT_EQ(unlucky.Text(Codice), "NAVIGLI");

    unlucky.Set(ZonaAppartenenza, "mi");
    EXPECT_THAT(unlucky.Boxes(), IsEmpty());
    EXPECT_EQ(unlucky.Text(ZonaAppartenenzaDescrizione), "Milano");
}

TEST_F(RecordForm, BrowsingFollowsTheKeyAndKeepsToASearchWithSeveralMatches) {
    EXPECT_EQ(clerk.First().Previous().Text(Codice), "ABR");
    EXPECT_EQ(clerk.Find({{Codice, "MI"}}).Next().Text(Codice), "MN");
    EXPECT_EQ(clerk.Find({{Descrizione, "reggio"}}).Text(Codice), "RC");
    EXPECT_EQ(clerk.Last().Text(Codice), "RE");
    EXPECT_EQ(clerk.Cancel().Next().Text(Codice), "RG");

    EXPECT_THROW(clerk.Find({{Codice, "MX"}}), Refused);
    EXPECT_THROW(clerk.Find({{ZonaAppartenenza, "LOM"}}), Refused);
    EXPECT_EQ(clerk.Text(Codice), "RG");
}

// A text finds the values that begin with it, whatever their case; a * stands for any text, anywhere.
TEST_F(RecordForm, ATextSoughtFindsTheValuesThatBeginWithIt) {
    struct Case {
        std::string sought;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"MONZA", {"MB"}},          {"reggio", {"RC", "RE"}},
        {"*emilia", {"EMR", "RE"}}, {"m*a", {"MAR", "MB", "MC", "ME", "MI", "MN", "MO", "MS", "MT"}},
        {"Emilia", {"EMR"}},        {"100%", {}},
    };
    for (const Case& search : cases) {
        std::vector<std::string> found;
        try {
            found.push_back(clerk.Find({{Descrizione, search.sought}}).Text(Codice));
            // Browsing keeps to the matches while there are several, and stops at the last.
            if (search.found.size() > 1) {
                while (clerk.Next().Text(Codice) != found.back()) found.push_back(clerk.Text(Codice));
                clerk.Cancel();
            }
        } catch (const Refused&) {
        }
        EXPECT_EQ(found, search.found) << search.sought;
    }
}

// A Tab or a NUL that came with a paste is no text to find: it would be taken for none, and find every zone.
TEST_F(RecordForm, AControlCharacterIsRefusedAsTextToFind) {
    for (const std::string& sought : {std::string("\t"), std::string(1, '\0'), std::string("reg\x01gio")}) {
        EXPECT_THROW(clerk.Find({{Descrizione, sought}}), Refused) << testing::PrintToString(sought);
        EXPECT_EQ(clerk.FormMode(), Mode::Browse);
    }
}

TEST_F(RecordForm, OnlyAnEditTakesInputAndCancelPutsTheRecordBack) {
    clerk.Find({{Codice, "MI"}});
    EXPECT_TRUE(clerk.IsLocked(Descrizione));
    EXPECT_TRUE(clerk.Edit().IsLocked(Codice));
    EXPECT_EQ(clerk.Set(Descrizione, "Altro").Cancel().Text(Descrizione), "Milano");
    EXPECT_EQ(clerk.New().Cancel().Text(Codice), "MI");
}

TEST_F(RecordForm, ClosingWithUnsavedChangesAsksFirst) {
    clerk.New().Set(Codice, "X").Close();
    EXPECT_THAT(clerk.Question(), HasSubstr("non sono state salvate"));
    EXPECT_EQ(clerk.No().Text(Codice), "X");
    EXPECT_EQ(clerk.Close().Yes().Window(), "");
}

TEST_F(RecordForm, DeletingAsksAndThenShowsTheNextRecord) {
    clerk.Find({{Codice, "MI"}}).Delete().No();
    EXPECT_TRUE(Find<TOrbZone>("MI"));
    EXPECT_EQ(clerk.Delete().Yes().Text(Codice), "MN");
    EXPECT_FALSE(Find<TOrbZone>("MI"));
}

TEST_F(RecordForm, ARecordInEditIsClosedToAColleagueUntilItIsSaved) {
    Clerk colleague(options);
    colleague.Open("RunFormZone").Find({{Codice, "MI"}});
    clerk.Find({{Codice, "MI"}}).Edit().Set(Descrizione, "Milano città");

    colleague.Edit().Delete().Yes();
    EXPECT_THAT(colleague.Boxes(), ElementsAre(HasSubstr("altro utente"), HasSubstr("altro utente")));
    clerk.Save();
    EXPECT_EQ(colleague.Edit().Text(Descrizione), "Milano città");
}

TEST_F(RecordForm, ASaveKeepsWhatOthersWroteMeanwhileAndSaysWhenTheRecordIsGone) {
    clerk.Find({{Codice, "MI"}}).Edit().Set(Descrizione, "Milano città");
    Change(WithKey<TOrbZone>("MI"), [](TOrbZone& zone) { zone.ZonaAppartenenza = "EMR"; });
    EXPECT_EQ(clerk.Save().Text(ZonaAppartenenza), "EMR");

    clerk.Edit().Set(Descrizione, "Tardi");
    Delete(WithKey<TOrbZone>("MI"));
    EXPECT_EQ(clerk.Save().Text(Descrizione), "Tardi");
    EXPECT_THAT(clerk.Boxes(), ElementsAre(HasSubstr("eliminato")));
}

}  // namespace
}  // namespace velonte
