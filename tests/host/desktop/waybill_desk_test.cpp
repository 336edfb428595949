#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include "addon/resources/waybill_dialog.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

using namespace ids::waybill;

class WaybillAtTheDesk : public Desk {
protected:
    WaybillAtTheDesk() {
        Open("RunFormBolletteConsegna");
        Keys(Qt::CTRL | Qt::Key_N);
    }

    QComboBox* Town(int id) const { return Control<QComboBox>(id); }
    static QStringList Items(const QComboBox& combo) {
        QStringList items;
        for (int item = 0; item < combo.count(); ++item) items << combo.itemText(item);
        return items;
    }
};

// The town combo offers the towns whose names hold what is typed, takes one in its own spelling, and
// refuses a name that it does not know.
TEST_F(WaybillAtTheDesk, TheTownComboOffersTheTownsAsTheClerkTypes) {
    QComboBox* sender = Town(MittCitta);
    ASSERT_NE(sender, nullptr);
    ASSERT_TRUE(sender->isEditable());
    sender->lineEdit()->setFocus();
    Type("rom");
    EXPECT_TRUE(Items(*sender).contains("Roma")) << Items(*sender).join(", ").toStdString();
    EXPECT_FALSE(Items(*sender).contains("Latina"));
    // Down picks the first that the list offers.
    Keys(Qt::Key_Down);
    Keys(Qt::Key_Return);
    Keys(Qt::Key_Tab);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(sender->currentText(), "Roma");

    QComboBox* recipient = Town(DestCitta);
    recipient->lineEdit()->setFocus();
    Type("Atlantide");
    Keys(Qt::Key_Tab);
    EXPECT_THAT(boxes.Texts(), ElementsAre("'Atlantide' non è nell'elenco."));
    EXPECT_EQ(recipient->currentText(), "");
}

// A town that cannot be typed into looks like the other fields that cannot.
TEST_F(WaybillAtTheDesk, ATownComboLooksReadOnlyWhenItIs) {
    const auto looksReadOnly = [](const QComboBox& combo) {
        return combo.palette().color(QPalette::Base) == combo.palette().color(QPalette::Window);
    };
    EXPECT_FALSE(looksReadOnly(*Town(DestCitta)));
    Keys(Qt::Key_Escape);
    ASSERT_EQ(FormMode(), Mode::Browse);
    EXPECT_TRUE(looksReadOnly(*Town(DestCitta)));
}

// A yes/no column of a grid is a box to tick, with the space bar as well as the mouse.
TEST_F(WaybillAtTheDesk, TheSpaceBarTicksAYesNoCellOfAGrid) {
    Control<QTabWidget>(WaybillTabs)->setCurrentIndex(2);
    auto* grid = Control<QTableView>(ParcelsGrid);
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    Keys(Qt::CTRL | Qt::Key_Plus);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    int flag = -1;
    for (int column = 0; column < grid->model()->columnCount() && flag < 0; ++column) {
        if (grid->model()->index(0, column).data(Qt::CheckStateRole).isValid()) flag = column;
    }
    ASSERT_GE(flag, 0);
    const QModelIndex cell = grid->model()->index(0, flag);
    const auto before = cell.data(Qt::CheckStateRole).toInt();
    grid->setCurrentIndex(cell);
    Keys(Qt::Key_Space);
    EXPECT_NE(cell.data(Qt::CheckStateRole).toInt(), before);
    Keys(Qt::Key_Space);
    EXPECT_EQ(cell.data(Qt::CheckStateRole).toInt(), before);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// A pickup hides the fields that only a delivery has; the rows that began with one still start in the
// column of labels, under "Nota".
TEST_F(WaybillAtTheDesk, APickupsRowsLineUpWithoutTheFieldsOfADelivery) {
    Open("RunFormBolletteRitiro");
    Keys(Qt::CTRL | Qt::Key_N);
    const auto left = [&](const QString& text) {
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == text) return label->mapTo(&window, QPoint()).x();
        }
        ADD_FAILURE() << text.toStdString() << " is not shown";
        return -1;
    };
    EXPECT_FALSE(Control(ChiusoIl)->isVisible());
    EXPECT_EQ(left("Vs. Rif."), left("Nota"));
    EXPECT_EQ(left("Val.Merce"), left("Nota"));
}

// The first steps of a waybill as the README tells them: a new waybill puts the keyboard on the freight
// term, and two Tabs, past the standard-contract box, take it to the customer.
TEST_F(WaybillAtTheDesk, TwoTabsTakeTheKeyboardFromTheFreightTermToTheCustomer) {
    ASSERT_EQ(Focus(), Control(Porto));
    Type("FRANCO");
    Keys(Qt::Key_Tab);
    EXPECT_EQ(Focus(), Control<QCheckBox>(ContrattoStandard));
    Keys(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Control(CodiceCliente));
    Type("C001");
    Keys(Qt::Key_Tab);
    EXPECT_EQ(Text(MittCodice), "C001");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// C001's contract puts the tail lift on a delivery only when asked: the question comes as the zone is typed,
// and once the clerk has answered it with Enter, Tab takes him on from the zone as if no box had been.
TEST_F(WaybillAtTheDesk, TheKeyboardGoesOnFromTheFieldAfterAQuestionIsAnswered) {
    Control(Peso)->setFocus();
    Type("30");
    Keys(Qt::Key_Tab);
    Control(Porto)->setFocus();
    Type("FRANCO");
    Keys(Qt::Key_Tab);
    Control(CodiceCliente)->setFocus();
    Type("C001");
    Keys(Qt::Key_Tab);
    ASSERT_THAT(boxes.Texts(), IsEmpty());
    ASSERT_EQ(Text(Zona), "") << "the contract prices three zones";

    Control(Zona)->setFocus();
    Type("MB");
    boxes.ExpectKeys(Qt::Key_Return);
    Keys(Qt::Key_Tab);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Addebito la spesa 'SPONDA' Sponda idraulica?"));
    EXPECT_EQ(Control<QTableView>(ChargesGrid)->model()->rowCount(), 2)
        << "fuel, and the tail lift said yes to";

    // Before any key, which would have the window made active here as a window manager does.
    QCoreApplication::processEvents();
    EXPECT_EQ(Focus(), Control<QCheckBox>(SegueFattura));
    Keys(Qt::Key_Tab);
    ASSERT_EQ(Focus(), Control(PartitaIVA));
    Keys(Qt::CTRL | Qt::Key_A);
    Type("01234567890");
    Keys(Qt::Key_Tab);
    EXPECT_EQ(Text(PartitaIVA), "01234567890");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// A customer that does not exist is kept as typed, marked, and stops the save with a box that names it;
// the keyboard is taken back to it, and once corrected the same key saves.
TEST_F(WaybillAtTheDesk, ASaveStopsAtACodeThatNamesNothingAndTheKeyboardGoesThere) {
    Control(CodiceCliente)->setFocus();
    Type("zzz");
    Keys(Qt::Key_Tab);
    EXPECT_EQ(Text(CodiceCliente), "ZZZ");
    EXPECT_TRUE(Control(CodiceCliente)->property("unknownCode").toBool());
    Control(Merce)->setFocus();
    Type("Bulloni");
    boxes.Texts();

    Keys(Qt::CTRL | Qt::Key_S);
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("Cliente: il codice \"ZZZ\" non esiste. Correggilo, o aggiungilo con "
                            "\"Apri la scheda\"."));
    EXPECT_EQ(FormMode(), Mode::New);
    QCoreApplication::processEvents();
    EXPECT_EQ(Focus(), Control(CodiceCliente));
    EXPECT_EQ(Text(Merce), "Bulloni");
}

// The delivery's own buttons, on its second toolbar, are counted from Alt+1, past the host's buttons of
// the first one, which have keys of their own: Alt+1 loads a pickup.
TEST_F(WaybillAtTheDesk, AltAndANumberPressTheFormsOwnButtons) {
    Keys(Qt::ALT | Qt::Key_1);
    EXPECT_EQ(window.Application().FrontForm()->GetDocument().Title(), "Carica Bollette di Ritiro");
    Keys(Qt::CTRL | Qt::Key_W);
    Keys(Qt::ALT | Qt::Key_2);
    EXPECT_EQ(window.Application().FrontForm()->GetDocument().Title(), "Carica Bollette di Consegna");
}

}  // namespace
}  // namespace velonte
