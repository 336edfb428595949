#include <QCalendarWidget>
#include <QComboBox>
#include <QTableView>

#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/resources/zones_dialog.h"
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

using KeysOnAZone = Desk;

class KeysOnADispatchList : public Desk {
protected:
    KeysOnADispatchList() : Desk(Company::SampleWithRecentWork) {
        Open("RunFormDistinte");
        Keys(Qt::CTRL | Qt::Key_N);
        for (const QString barcode : {"020051", "020052", "020053"}) {
            Control(ids::dispatch::BarCode)->setFocus();
            Type(barcode);
            Keys(Qt::Key_Return);
        }
        EXPECT_THAT(boxes.Texts(), IsEmpty());
    }

    QTableView* Rows() const { return Control<QTableView>(ids::dispatch::Rows); }
    bool IsInTheGrid() const { return Focus() == Rows() || Rows()->isAncestorOf(Focus()); }
    QModelIndex TypableCell(bool last) const {
        const QAbstractItemModel& model = *Rows()->model();
        QModelIndex found;
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column) {
                const QModelIndex cell = model.index(row, column);
                const bool typable = cell.flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
                if (typable && !Rows()->isColumnHidden(column) && (last || !found.isValid())) found = cell;
            }
        }
        return found;
    }
    // Presses the keys until the keyboard is out of the grid, and counts them; 0 when it never is.
    int PressesToLeave(QKeyCombination keys, int most) {
        for (int press = 1; press <= most; ++press) {
            Keys(keys);
            if (!IsInTheGrid()) return press;
        }
        return 0;
    }
};

// Three waybills in a list: Tab goes through the cells that take input and from the last one on to the field
// after the grid; Shift+Tab from the first goes to the field before it; Ctrl+Tab and Ctrl+Shift+Tab leave
// from any cell, also from one being typed.
TEST_F(KeysOnADispatchList, TabAndCtrlTabLeaveTheGrid) {
    ASSERT_EQ(Rows()->model()->rowCount(), 3);
    const QModelIndex first = TypableCell(false);
    const QModelIndex last = TypableCell(true);
    ASSERT_TRUE(first.isValid());
    ASSERT_NE(first, last);

    Rows()->setFocus();
    Rows()->setCurrentIndex(last);
    EXPECT_EQ(PressesToLeave(Qt::Key_Tab, 1), 1);
    Rows()->setFocus();
    Rows()->setCurrentIndex(first);
    EXPECT_EQ(PressesToLeave(Qt::SHIFT | Qt::Key_Backtab, 1), 1);
    Rows()->setFocus();
    Rows()->setCurrentIndex(first);
    EXPECT_GT(PressesToLeave(Qt::Key_Tab, 200), 1) << "Tab goes through the cells first";

    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab}) {
        Rows()->setFocus();
        Rows()->setCurrentIndex(first);
        Keys(Qt::Key_Tab);
        ASSERT_TRUE(IsInTheGrid());
        EXPECT_EQ(PressesToLeave(keys, 1), 1);
    }

    // The number of the last waybill typed again: Ctrl+Tab hands it over and leaves.
    const QModelIndex number = Rows()->model()->index(2, first.column());
    ASSERT_TRUE(number.flags() & Qt::ItemIsEditable);
    Rows()->setFocus();
    Rows()->setCurrentIndex(number);
    Type("3");
    ASSERT_NE(Rows()->indexWidget(number), nullptr) << "the cell is being typed";
    EXPECT_EQ(PressesToLeave(Qt::CTRL | Qt::Key_Tab, 1), 1);
    EXPECT_EQ(Rows()->indexWidget(number), nullptr);
    EXPECT_EQ(number.data().toString(), "3");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// Ctrl+Del asks, naming the record, and Enter out of habit keeps it; Yes deletes it.
TEST_F(KeysOnAZone, EnterOnTheQuestionOfDeletingKeepsTheRecord) {
    Open("RunFormZone");
    Keys(Qt::CTRL | Qt::Key_F);
    Control(ids::zone::Codice)->setFocus();
    Type("PZ");
    Keys(Qt::CTRL | Qt::Key_F);
    ASSERT_EQ(Text(ids::zone::Codice), "PZ");

    boxes.ExpectKeys(Qt::Key_Return);
    Keys(Qt::CTRL | Qt::Key_Delete);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Confermi l'eliminazione del record PZ di Zone?"));
    EXPECT_EQ(Text(ids::zone::Codice), "PZ") << "the zone is still there";

    boxes.Expect(QMessageBox::Yes);
    Keys(Qt::CTRL | Qt::Key_Delete);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Confermi l'eliminazione del record PZ di Zone?"));
    EXPECT_NE(Text(ids::zone::Codice), "PZ");
}

}  // namespace
}  // namespace velonte
