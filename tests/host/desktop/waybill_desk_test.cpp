#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include "addon/resources/vehicles_dialog.h"
#include "addon/resources/waybill_dialog.h"
#include "addon/tables/vehicle.h"
#include "host/database/rows.h"
#include "tests/host/desktop/desk.h"
#include "tests/support/books_are_whole.h"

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
    std::string FrontTitle() const { return window.Application().FrontForm()->GetDocument().Title(); }
    bool IsMarkedUnknown(int id) const { return Control(id)->property("unknownCode").toBool(); }
    // Types a code over what the field holds and leaves it. True when it names nothing, as the field shows.
    bool TypeUnknownCode(int id, const QString& code) {
        Control(id)->setFocus();
        Keys(Qt::CTRL | Qt::Key_A);
        Type(code);
        Keys(Qt::Key_Tab);
        return IsMarkedUnknown(id);
    }
    // What the clerk typed into the table's own form is saved, and the form closed.
    void SaveAndClose() {
        Keys(Qt::CTRL | Qt::Key_S);
        EXPECT_THAT(boxes.Texts(), IsEmpty());
        Keys(Qt::CTRL | Qt::Key_W);
    }
    // F4 on the code, and "Apri la scheda" in its list.
    void OpenTheTablesForm(int id) {
        Control(id)->setFocus();
        WhenDialogOpens([this](QWidget&) { Keys(Qt::ALT | Qt::Key_S); });
        Keys(Qt::Key_F4);
    }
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

// The README's advice for a customer who is not there yet: F4 on his code, "Apri la scheda", and the
// customers' form starts on a new record with the code typed. Once he is saved and the form closed, the
// delivery knows him at once: his name, his side of the waybill, and a save that does not stop at him.
TEST_F(WaybillAtTheDesk, ACustomerAddedFromHisListIsKnownWhenTheClerkComesBack) {
    Control(Porto)->setFocus();
    Type("FRANCO");
    ASSERT_TRUE(TypeUnknownCode(CodiceCliente, "C060"));

    OpenTheTablesForm(CodiceCliente);
    ASSERT_EQ(FrontTitle(), "Clienti");
    EXPECT_EQ(FormMode(), Mode::New);
    auto* code = qobject_cast<QLineEdit*>(Focus());
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), "C060");
    Keys(Qt::Key_Tab);
    Type("Trasporti Sessanta");
    SaveAndClose();

    ASSERT_EQ(FrontTitle(), "Bollette di Consegna");
    EXPECT_FALSE(IsMarkedUnknown(CodiceCliente));
    EXPECT_EQ(Text(ClienteRagSoc), "Trasporti Sessanta");
    EXPECT_EQ(Text(MittCodice), "C060") << "the freight term puts the customer on the sender's side";
    Control(Merce)->setFocus();
    Type("Bulloni");
    // The save goes past the customer to the question of what to do with the waybill, which the clerk
    // leaves for now.
    bool asked = false;
    WhenDialogOpens([&](QWidget&) {
        asked = true;
        Keys(Qt::Key_Escape);
    });
    Keys(Qt::CTRL | Qt::Key_S);
    EXPECT_TRUE(asked);
    for (const std::string& box : boxes.Texts()) EXPECT_THAT(box, testing::Not(HasSubstr("C060")));
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A van that names nothing opens the vans' form on a new van with its plate, in place of the first van.
TEST_F(WaybillAtTheDesk, AVanAddedFromItsListIsKnownWhenTheClerkComesBack) {
    ASSERT_TRUE(TypeUnknownCode(TargaAutomezzo, "XX999"));

    OpenTheTablesForm(TargaAutomezzo);
    ASSERT_EQ(FrontTitle(), "Automezzi");
    EXPECT_EQ(FormMode(), Mode::New);
    EXPECT_EQ(Text(ids::vehicle::Targa), "XX999");
    Control(ids::vehicle::Descrizione)->setFocus();
    Type("Furgone nuovo");
    SaveAndClose();

    ASSERT_EQ(FrontTitle(), "Bollette di Consegna");
    EXPECT_FALSE(IsMarkedUnknown(TargaAutomezzo));
    EXPECT_EQ(Text(AutomezzoDescrizione), "Furgone nuovo");
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

// A van that a colleague adds while the clerk has its plate on screen in red is known as soon as the clerk
// types the plate again, picks it from its list, where it appears, or only passes through the field.
TEST_F(WaybillAtTheDesk, AVanAddedMeanwhileIsKnownOnceTheClerkRetypesPicksOrPassesThroughIt) {
    enum class Way { Retype, Pick, PassThrough };
    for (const auto& [plate, way] : {std::pair{"XX901", Way::Retype}, std::pair{"XX902", Way::Pick},
                                     std::pair{"XX903", Way::PassThrough}}) {
        SCOPED_TRACE(plate);
        ASSERT_TRUE(TypeUnknownCode(TargaAutomezzo, plate));
        TOrbAutomezzi van;
        van.Targa = plate;
        van.Descrizione = std::string("Furgone ") + plate;
        Insert(van);

        Control(TargaAutomezzo)->setFocus();
        switch (way) {
            case Way::Retype:
                Keys(Qt::CTRL | Qt::Key_A);
                Type(plate);
                break;
            case Way::Pick:
                WhenDialogOpens([&](QWidget& list) {
                    Type(plate);
                    const auto* rows = list.findChild<QTreeWidget*>("search-rows");
                    EXPECT_EQ(rows->topLevelItemCount(), 1);
                    Keys(Qt::Key_Return);
                });
                Keys(Qt::Key_F4);
                break;
            case Way::PassThrough:
                break;
        }
        Keys(Qt::Key_Tab);
        EXPECT_FALSE(IsMarkedUnknown(TargaAutomezzo));
        EXPECT_EQ(Text(AutomezzoDescrizione), QString("Furgone ") + plate);
    }
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_THAT(BooksAreWhole(), IsEmpty());
}

}  // namespace
}  // namespace velonte
