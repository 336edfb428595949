#include <sys/stat.h>

#include <QStatusBar>
#include <QTreeWidget>

#include "addon/resources/zones_dialog.h"
#include "addon/tables/zone.h"
#include "host/database/rows.h"
#include "host/desktop/search_list.h"
#include "tests/host/desktop/desk.h"
#include "tests/support/books_are_whole.h"

namespace velonte {
namespace {

using namespace ids::zone;

class ZonesAtTheDesk : public Desk {
protected:
    ZonesAtTheDesk() { Open("RunFormZone"); }

    // Zones that nothing names, for a colleague to change or delete.
    static void AddZones(const std::vector<std::string>& codes) {
        for (const std::string& code : codes) {
            TOrbZone zone;
            zone.Codice = code;
            zone.Descrizione = "Zona " + code;
            Insert(zone);
        }
    }
    QString Status() const { return window.statusBar()->currentMessage(); }
};

TEST_F(ZonesAtTheDesk, AZoneTypedWithTheKeyboardIsSavedWithItsShortcut) {
    Keys(Qt::CTRL | Qt::Key_N);
    ASSERT_EQ(Focus(), Control(Codice));
    Type("zt1");
    Keys(Qt::Key_Tab);
    Type("Zona di prova");
    Keys(Qt::Key_Return);
    Type("lom");
    Keys(Qt::Key_Tab);
    EXPECT_EQ(Text(ZonaAppartenenza), "LOM");
    EXPECT_EQ(Text(ZonaAppartenenzaDescrizione), "Lombardia");
    Type("L01");
    // Saved from inside the field, before the clerk has left it.
    Keys(Qt::CTRL | Qt::Key_S);

    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(FormMode(), Mode::Browse);
    const auto zone = Find<TOrbZone>("ZT1");
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->Descrizione, "Zona di prova");
    EXPECT_EQ(zone->ZonaAppartenenza, "LOM");
    EXPECT_EQ(zone->CodiceLinea, "L01");
    EXPECT_TRUE(Control(Descrizione)->isReadOnly());
}

// Browsing keys are the form's even where a field would move its cursor with them.
TEST_F(ZonesAtTheDesk, TheBrowsingKeysWorkWhereverTheKeyboardIs) {
    QTest::mouseClick(Control(Descrizione), Qt::LeftButton);
    ASSERT_EQ(Focus(), Control(Descrizione));
    Keys(Qt::CTRL | Qt::Key_End);
    const QString last = Text(Codice);
    Keys(Qt::CTRL | Qt::Key_Home);
    EXPECT_EQ(Text(Codice), "ABR");
    Keys(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_NE(Text(Codice), "ABR");
    Keys(Qt::CTRL | Qt::Key_PageUp);
    EXPECT_EQ(Text(Codice), "ABR");
    EXPECT_NE(last, "ABR");
}

// In find mode the status bar says how a text is matched: "reggio" finds the two Reggios, whatever case.
TEST_F(ZonesAtTheDesk, FindTellsHowATextMatchesAndFindsWhatBeginsWithIt) {
    Keys(Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(FormMode(), Mode::Find);
    Control(Descrizione)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(
        window.statusBar()->currentMessage(),
        "Ricerca: un testo trova i valori che iniziano così, maiuscole o minuscole; * vale per qualsiasi "
        "testo. Ctrl+F cerca");
    Type("reggio");
    Keys(Qt::CTRL | Qt::Key_F);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(FormMode(), Mode::Browse);
    EXPECT_EQ(Text(Codice), "RC");
    EXPECT_FALSE(window.statusBar()->currentMessage().startsWith("Ricerca")) << "the search is over";
    Keys(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(Text(Codice), "RE");
}

TEST_F(ZonesAtTheDesk, LeavingUnsavedChangesAsksFirst) {
    Keys(Qt::CTRL | Qt::Key_N);
    Type("zt9");
    boxes.Expect(QMessageBox::No);
    Keys(Qt::CTRL | Qt::Key_W);
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("non sono state salvate")));
    ASSERT_NE(window.FrontWindow(), nullptr);
    EXPECT_EQ(Text(Codice), "ZT9");

    boxes.Expect(QMessageBox::Yes);
    window.close();
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("non sono state salvate")));
    EXPECT_EQ(window.FrontWindow(), nullptr);
    EXPECT_FALSE(Find<TOrbZone>("ZT9"));
}

TEST_F(ZonesAtTheDesk, F4ListsTheZonesByDescriptionAndPicksOne) {
    Keys(Qt::CTRL | Qt::Key_N);
    Type("zt2");
    Keys(Qt::Key_Tab);
    Keys(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Control(ZonaAppartenenza));
    std::vector<QString> listed;
    WhenDialogOpens([&](QWidget& list) {
        Keys(Qt::ALT | Qt::Key_D);
        Type("lomb");
        const auto* rows = list.findChild<QTreeWidget*>("search-rows");
        for (int row = 0; row < rows->topLevelItemCount(); ++row)
            listed.push_back(rows->topLevelItem(row)->text(0));
        Keys(Qt::Key_Return);
    });
    Keys(Qt::Key_F4);

    EXPECT_THAT(listed, ElementsAre("LOM"));
    EXPECT_EQ(Text(ZonaAppartenenza), "LOM");
    EXPECT_EQ(Text(ZonaAppartenenzaDescrizione), "Lombardia");
    EXPECT_EQ(window.focusWidget(), Control(ZonaAppartenenza));
}

// A company that the clerk may not write says so in the title and the status bar before he types, and
// Ctrl+E leaves the record as it is rather than let him find out at the save.
TEST(ReadOnlyCompany, TheWindowSaysItAndOffersNoChange) {
    if (ScratchDatabase::IsPostgres()) GTEST_SKIP() << "A company on a server is not a file.";
    const ScratchFolder folder;
    const StartOptions options{.database = folder.Path("ditta.db"),
                               .ifEmpty = Company::Sample,
                               .workingDate = MakeDate(2005, 3, 15)};
    StartOffscreenApplication();
    { const MainWindow maker(options); }
    ASSERT_EQ(chmod(options.database.c_str(), 0444), 0);

    MainWindow window(options);
    window.resize(1366, 768);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(window.windowTitle(), "Velonte - ditta.db (sola lettura)");
    const auto* notice = window.statusBar()->findChild<QLabel*>("read-only");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "Sola lettura: l'azienda non si può modificare");

    window.findChild<QAction*>("menu-RunFormZone")->trigger();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.Application().FrontForm()->GetDocument().FormMode(), Mode::Browse);
    EXPECT_EQ(window.windowTitle(), "Zone - Velonte - ditta.db (sola lettura)");
    for (const int command : {commands::New, commands::Edit, commands::Delete}) {
        const auto* action = window.findChild<QAction*>(QString("command-%1").arg(command));
        ASSERT_NE(action, nullptr) << command;
        EXPECT_FALSE(action->isEnabled()) << command;
    }
    EXPECT_TRUE(window.findChild<QAction*>(QString("command-%1").arg(commands::Next))->isEnabled());
}

// The clerk leaves the zones' form for another and comes back to it: it shows each zone as it is now, and
// in place of one that was deleted meanwhile the next one, with a word in the status bar.
TEST_F(ZonesAtTheDesk, AFormComingBackShowsItsRecordAsItIsNowOrSaysItWasDeleted) {
    AddZones({"ZZ1", "ZZ2"});
    Keys(Qt::CTRL | Qt::Key_End);
    Keys(Qt::CTRL | Qt::Key_PageUp);
    ASSERT_EQ(Text(Codice), "ZZ1");

    Open("RunFormPaesi");
    Change(WithKey<TOrbZone>("ZZ1"), [](TOrbZone& zone) { zone.Descrizione = "Zona cambiata"; });
    Keys(Qt::CTRL | Qt::Key_F6);
    ASSERT_EQ(window.Application().FrontForm()->GetDocument().Title(), "Zone");
    EXPECT_EQ(Text(Descrizione), "Zona cambiata");

    Keys(Qt::CTRL | Qt::Key_F6);
    Delete(WithKey<TOrbZone>("ZZ1"));
    Keys(Qt::CTRL | Qt::Key_F6);
    EXPECT_EQ(Text(Codice), "ZZ2");
    EXPECT_EQ(Status(), "Il record 'ZZ1' è stato eliminato.");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A zone deleted elsewhere while its form is in front is neither printed, put into edit nor asked about
// for deletion: the form shows the nearest zone and says why.
TEST_F(ZonesAtTheDesk, PrintEditAndDeleteRefuseARecordDeletedElsewhere) {
    for (const auto& [zone, keys] :
         {std::pair{"ZZ3", Qt::CTRL | Qt::Key_P}, std::pair{"ZZ4", Qt::CTRL | Qt::Key_E},
          std::pair{"ZZ5", Qt::CTRL | Qt::Key_Delete}}) {
        SCOPED_TRACE(zone);
        AddZones({zone});
        Keys(Qt::CTRL | Qt::Key_End);
        ASSERT_EQ(Text(Codice), zone);
        Delete(WithKey<TOrbZone>(zone));
        Keys(keys);
        EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("è stato eliminato")));
        EXPECT_NE(Text(Codice), zone);
        EXPECT_EQ(FormMode(), Mode::Browse);
        EXPECT_THAT(Status().toStdString(), HasSubstr(std::string("'") + zone + "' è stato eliminato"));
    }
    EXPECT_EQ(window.findChildren<QMainWindow*>().size(), 0) << "no preview was opened";
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// Find says how many zones it found, and when the clerk has come to the last of them.
TEST_F(ZonesAtTheDesk, FindSaysHowManyItFoundAndWhenTheLastIsReached) {
    Keys(Qt::CTRL | Qt::Key_F);
    Control(Descrizione)->setFocus();
    Type("reggio");
    Keys(Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Text(Codice), "RC");
    EXPECT_THAT(Status().toStdString(), testing::StartsWith("Trovati 2 record"));
    Keys(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(Text(Codice), "RE");
    EXPECT_EQ(Status(), "È l'ultimo dei 2 record trovati.");

    Keys(Qt::Key_Escape);
    Keys(Qt::CTRL | Qt::Key_F);
    Control(Descrizione)->setFocus();
    Type("monza");
    Keys(Qt::CTRL | Qt::Key_F);
    EXPECT_EQ(Text(Codice), "MB");
    EXPECT_EQ(Status(), "Trovato un record.");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// The search list reads a * as any text, as Ctrl+F does, and its status bar says how it matches.
TEST_F(ZonesAtTheDesk, TheSearchListReadsAStarAsFindDoesAndSaysHowItMatches) {
    Keys(Qt::CTRL | Qt::Key_N);
    Control(ZonaAppartenenza)->setFocus();
    struct Case {
        QKeyCombination way;
        QString typed;
        std::vector<QString> listed;
        QString rule;
    };
    const Case cases[] = {
        {Qt::ALT | Qt::Key_D, "emilia*romagna", {"EMR"}, "Per descrizione: contengono il testo"},
        {Qt::ALT | Qt::Key_O, "*MR", {"EMR"}, "Per codice: iniziano con il testo"},
        {Qt::ALT | Qt::Key_O, "mi", {"MI"}, "Per codice: iniziano con il testo"},
    };
    for (const Case& search : cases) {
        SCOPED_TRACE(search.typed.toStdString());
        std::vector<QString> listed;
        QString status;
        WhenDialogOpens([&](QWidget& list) {
            Keys(search.way);
            Type(search.typed);
            const auto* rows = list.findChild<QTreeWidget*>("search-rows");
            for (int row = 0; row < rows->topLevelItemCount(); ++row)
                listed.push_back(rows->topLevelItem(row)->text(0));
            const auto* bar = list.findChild<QStatusBar*>("search-status");
            status = bar ? bar->currentMessage() : QString();
            Keys(Qt::Key_Escape);
        });
        Keys(Qt::Key_F4);
        EXPECT_EQ(listed, search.listed);
        EXPECT_TRUE(status.contains(search.rule)) << status.toStdString();
        EXPECT_TRUE(status.contains("* vale per qualsiasi testo")) << status.toStdString();
    }
}

}  // namespace
}  // namespace velonte
