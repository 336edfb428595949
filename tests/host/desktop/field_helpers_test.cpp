#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "addon/resources/invoicing_dialog.h"
#include "addon/resources/zones_dialog.h"
#include "host/desktop/print_preview.h"
#include "host/erp/forms/record_form.h"
#include "host/erp/parties.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

// Works the calendar once it pops up: a popup is no modal dialog.
void WhenCalendarOpens(std::function<void(QCalendarWidget&)> work) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, work = std::move(work)] {
        QWidget* popup = QApplication::activePopupWidget();
        auto* calendar = popup ? popup->findChild<QCalendarWidget*>() : nullptr;
        if (!calendar) return;
        poll->stop();
        poll->deleteLater();
        work(*calendar);
    });
    poll->start();
}

TEST_F(Desk, F4OnADateOpensACalendarThatTakesTheDayChosenWithTheArrows) {
    using namespace ids::invoicing;
    Open("RunFormFatturazioneBollette");
    QLineEdit* from = Control(DallaData);
    ASSERT_EQ(Focus(), from);
    from->selectAll();
    Type("10/03/2005");
    QDate shown;
    WhenCalendarOpens([&](QCalendarWidget& calendar) {
        shown = calendar.selectedDate();
        QTest::keyClick(calendar.focusWidget(), Qt::Key_Right);
        QTest::keyClick(calendar.focusWidget(), Qt::Key_Down);
        QTest::keyClick(calendar.focusWidget(), Qt::Key_Return);
    });
    Keys(Qt::Key_F4);

    // What was typed counts before the calendar shows it: a day to the right and a week down.
    EXPECT_EQ(shown, QDate(2005, 3, 10));
    EXPECT_EQ(Text(DallaData), "18/03/2005");
    EXPECT_EQ(Focus(), from);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST_F(Desk, EscClosesTheCalendarAndLeavesTheDate) {
    using namespace ids::invoicing;
    Open("RunFormFatturazioneBollette");
    Control(DallaData)->setFocus();
    const QString before = Text(DallaData);
    WhenCalendarOpens([&](QCalendarWidget& calendar) {
        QTest::keyClick(calendar.focusWidget(), Qt::Key_Right);
        QTest::keyClick(calendar.focusWidget(), Qt::Key_Escape);
    });
    Keys(Qt::Key_F4);
    EXPECT_EQ(Text(DallaData), before);
}

class ZoneFieldsAtTheDesk : public Desk {
protected:
    ZoneFieldsAtTheDesk() { Open("RunFormZone"); }
};

TEST_F(ZoneFieldsAtTheDesk, TheSearchListOpensTheFormOfWhatItLists) {
    using namespace ids::zone;
    Keys(Qt::CTRL | Qt::Key_N);
    Control(CodiceLinea)->setFocus();
    bool offered = false;
    WhenDialogOpens([&](QWidget& list) {
        for (const auto* button : list.findChildren<QPushButton*>())
            offered = offered || (button->text() == "Apri la &scheda" && button->isVisible());
        Keys(Qt::ALT | Qt::Key_S);
    });
    Keys(Qt::Key_F4);

    EXPECT_TRUE(offered);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(window.Application().FrontForm()->GetDocument().Title(), "Linee");

    // Closing it brings the clerk back to the field they came from.
    Keys(Qt::CTRL | Qt::Key_W);
    EXPECT_EQ(window.Application().FrontForm()->GetDocument().Title(), "Zone");
    EXPECT_EQ(Focus(), Control(CodiceLinea));
}

// With another form open after it, the table's tab lies beside that one in the bar: closing the table still
// brings the clerk back to the form and the field they came from, and not to the tab beside it.
TEST_F(ZoneFieldsAtTheDesk, ClosingTheTableGoesBackToTheFormItWasOpenedFromAmongOthers) {
    using namespace ids::zone;
    Open("RunFormPaesi");
    Keys(Qt::CTRL | Qt::Key_F6);
    ASSERT_EQ(window.Application().FrontForm()->GetDocument().Title(), "Zone");
    Keys(Qt::CTRL | Qt::Key_N);
    Control(CodiceLinea)->setFocus();
    Type("L9");
    WhenDialogOpens([&](QWidget& /*list*/) { Keys(Qt::ALT | Qt::Key_S); });
    Keys(Qt::Key_F4);
    ASSERT_EQ(window.Application().FrontForm()->GetDocument().Title(), "Linee");

    Keys(Qt::CTRL | Qt::Key_W);
    EXPECT_EQ(window.Application().FrontForm()->GetDocument().Title(), "Zone");
    EXPECT_EQ(window.FrontWindow()->Frame(), window.Application().FrontForm());
    EXPECT_EQ(Focus(), Control(CodiceLinea));
    EXPECT_EQ(Text(CodiceLinea), "L9");
    EXPECT_EQ(FormMode(), Mode::New);
}

// The prompt is the field's: it shows while the field has the keyboard, and goes with it.
TEST_F(ZoneFieldsAtTheDesk, TheStatusBarPromptsForTheFieldThatHasTheKeyboard) {
    using namespace ids::zone;
    Keys(Qt::CTRL | Qt::Key_N);
    Control(ZonaAppartenenza)->setFocus();
    EXPECT_THAT(window.statusBar()->currentMessage().toStdString(), HasSubstr("F4: elenco"));
    Control(Descrizione)->setFocus();
    EXPECT_EQ(window.statusBar()->currentMessage(), "");
}

TEST_F(ZoneFieldsAtTheDesk, PrintShowsThePreviewFirst) {
    Keys(Qt::CTRL | Qt::Key_Home);
    Keys(Qt::CTRL | Qt::Key_P);
    QApplication::processEvents();
    auto* preview = window.findChild<PrintPreview*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->windowTitle().startsWith("Anteprima di stampa"));
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    preview->close();
}

// A name longer than its field, as a customer's in the narrow fields of a form of many columns, is shown
// from its beginning once the keyboard has left it.
TEST_F(Desk, ATextLongerThanItsFieldIsShownFromTheStart) {
    Open("RunFormClienti");
    Keys(Qt::CTRL | Qt::Key_Home);
    Keys(Qt::CTRL | Qt::Key_E);
    QLineEdit* name = Control(FieldIdOf<CustomerSupplierRecord>("Name"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    Type("Officine Meccaniche Brambati e Figli S.p.A.");
    Keys(Qt::Key_Tab);
    ASSERT_GT(name->fontMetrics().horizontalAdvance(name->text()), name->width()) << "longer than its field";
    EXPECT_EQ(name->cursorPosition(), 0);
    boxes.Expect(QMessageBox::Yes);
    Keys(Qt::Key_Escape);
}

}  // namespace
}  // namespace velonte
