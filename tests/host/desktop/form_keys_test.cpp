#include <QCalendarWidget>
#include <QComboBox>

#include "addon/resources/waybill_dialog.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

using namespace ids::waybill;

class KeysOnAWaybill : public Desk {
protected:
    KeysOnAWaybill() {
        Open("RunFormBolletteConsegna");
        Keys(Qt::CTRL | Qt::Key_N);
    }

    // Presses the keys in the popup once it has opened: a popup is no modal dialog, and waits in a loop
    // of its own.
    static void WhenPopupOpens(std::vector<QKeyCombination> keys) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [poll, keys = std::move(keys)] {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup) return;
            poll->stop();
            poll->deleteLater();
            for (const QKeyCombination key : keys) {
                QWidget* target = popup->focusWidget() ? popup->focusWidget() : popup;
                QTest::keyClick(target, key.key(), key.keyboardModifiers());
            }
        });
        poll->start();
    }
};

// The town list of Città is open over a new waybill: Esc closes the list and leaves the waybill, and what
// is typed, as they were. Esc then asks before the waybill is dropped, and Enter keeps it.
TEST_F(KeysOnAWaybill, EscClosesTheTownListAndAsksBeforeDroppingTheWaybill) {
    QComboBox* town = Control<QComboBox>(DestCitta);
    town->lineEdit()->setFocus();
    Type("Ber");
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the town list is open";
    Keys(Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(FormMode(), Mode::New);
    EXPECT_EQ(town->currentText(), "Ber");

    boxes.ExpectKeys(Qt::Key_Return);
    Keys(Qt::Key_Escape);
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("le modifiche non sono state salvate")));
    EXPECT_EQ(FormMode(), Mode::New);
    EXPECT_EQ(town->currentText(), "Ber");

    boxes.Expect(QMessageBox::Yes);
    Keys(Qt::Key_Escape);
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("le modifiche non sono state salvate")));
    EXPECT_EQ(FormMode(), Mode::Browse);
}

// Closing the form asks the same, and Enter keeps the work there too.
TEST_F(KeysOnAWaybill, EnterOnTheQuestionOfClosingKeepsTheWaybill) {
    Control(Peso)->setFocus();
    Type("30");
    Keys(Qt::Key_Tab);
    boxes.ExpectKeys(Qt::Key_Return);
    Keys(Qt::CTRL | Qt::Key_W);
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("le modifiche non sono state salvate")));
    ASSERT_NE(window.FrontWindow(), nullptr);
    EXPECT_EQ(FormMode(), Mode::New);
    EXPECT_EQ(Text(Peso), "30,00");
}

// A waybill just started, with nothing typed, has nothing to lose: Esc drops it at once.
TEST_F(KeysOnAWaybill, EscDropsANewWaybillWithNothingTypedWithoutAQuestion) {
    Keys(Qt::Key_Escape);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(FormMode(), Mode::Browse);
}

// The calendar of a date is closed by Esc as the list is.
TEST_F(KeysOnAWaybill, EscClosesTheCalendarAndLeavesTheWaybill) {
    Control(Peso)->setFocus();
    Type("30");
    Keys(Qt::Key_Tab);
    Control(ChiusoIl)->setFocus();
    WhenPopupOpens({Qt::Key_Right, Qt::Key_Escape});
    Keys(Qt::Key_F4);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(Text(ChiusoIl), "");
    EXPECT_EQ(FormMode(), Mode::New);
}

}  // namespace
}  // namespace velonte
