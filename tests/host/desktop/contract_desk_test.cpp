#include <QStatusBar>
#include <QTableView>

#include <tuple>

#include "addon/resources/contracts_dialog.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

namespace band = ids::contract_band;

class ContractAtTheDesk : public Desk {
protected:
    ContractAtTheDesk() {
        Open("RunFormContratti");
        Keys(Qt::CTRL | Qt::Key_N);
        Type("C005");
        Keys(Qt::Key_Tab);
    }

    QTableView* Bands() const { return Control<QTableView>(band::Grid); }
    QString Cell(int row, int column) const { return Bands()->model()->index(row, column).data().toString(); }

    void GoToCell(int row, int column) {
        Bands()->setFocus();
        Bands()->setCurrentIndex(Bands()->model()->index(row, column));
    }

    // The zone, the upper bound and the price, from the first cell of the current row.
    void TypeBand(const QString& zone, const QString& upTo, const QString& price) {
        Type(zone);
        Keys(Qt::Key_Tab);
        Type(upTo);
        Keys(Qt::Key_Tab);
        Type(price);
        Keys(Qt::Key_Return);
    }
};

// Columns of the band grid.
constexpr int Zone = 0;
constexpr int From = 2;
constexpr int UpTo = 3;

// Ctrl+Ins puts an empty band in before the one that the clerk stands on. It goes in also from inside a
// cell, whose figure is kept, and Ctrl+- takes it out again.
TEST_F(ContractAtTheDesk, CtrlInsPutsABandInBetweenThatContinuesTheOneAbove) {
    Bands()->setFocus();
    EXPECT_THAT(window.statusBar()->currentMessage().toStdString(), HasSubstr("Ctrl+Ins: inserisci riga"));
    for (const auto& [zone, upTo, price] :
         {std::tuple{"MI", "100", "1"}, {"MI", "200", "0,8"}, {"TO", "1000", "2"}}) {
        Keys(Qt::CTRL | Qt::Key_Plus);
        GoToCell(Bands()->model()->rowCount() - 1, Zone);
        TypeBand(zone, upTo, price);
    }
    GoToCell(2, Zone);
    Keys(Qt::CTRL | Qt::Key_Insert);
    ASSERT_EQ(Bands()->model()->rowCount(), 4);
    EXPECT_EQ(Bands()->currentIndex(), Bands()->model()->index(2, Zone));
    EXPECT_EQ(Cell(2, Zone), "");
    TypeBand("MI", "500", "0,6");
    GoToCell(3, Zone);
    Keys(Qt::CTRL | Qt::Key_Insert);
    TypeBand("MI", "1000", "0,5");
    EXPECT_EQ(Cell(2, From), "200,00");
    EXPECT_EQ(Cell(3, From), "500,00");
    EXPECT_EQ(Cell(4, Zone), "TO");

    GoToCell(4, UpTo);
    Type("1200");
    Keys(Qt::CTRL | Qt::Key_Insert);
    ASSERT_EQ(Bands()->model()->rowCount(), 6);
    EXPECT_EQ(Cell(4, Zone), "");
    EXPECT_EQ(Cell(5, UpTo), "1.200,00");
    Keys(Qt::CTRL | Qt::Key_Minus);
    ASSERT_EQ(Bands()->model()->rowCount(), 5);
    Keys(Qt::CTRL | Qt::Key_S);
    QCoreApplication::processEvents();

    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(FormMode(), Mode::Browse);
    EXPECT_EQ(Cell(3, Zone), "MI");
    EXPECT_EQ(Cell(3, From), "500,00");
    EXPECT_EQ(Cell(4, UpTo), "1.200,00");
}

// The list takes the keyboard from the cell, whose editor is handed over and closed meanwhile.
TEST_F(ContractAtTheDesk, F4InACodeCellPicksTheZoneAndTheClerkTypesOn) {
    EXPECT_EQ(Text(ids::contract::ClienteRagSoc), "Ferramenta Locarelli S.a.s.");
    Bands()->setFocus();
    EXPECT_THAT(window.statusBar()->currentMessage().toStdString(), HasSubstr("Ctrl++: aggiungi riga"));
    Keys(Qt::CTRL | Qt::Key_Plus);
    Type("MI");
    WhenDialogOpens([&](QWidget&) { Keys(Qt::Key_Return); });
    Keys(Qt::Key_F4);
    Keys(Qt::Key_Tab);
    Type("100");
    Keys(Qt::Key_Tab);
    Type("10");
    Keys(Qt::Key_Return);

    EXPECT_EQ(Cell(0, 0), "MI");
    EXPECT_EQ(Cell(0, 1), "Milano");
    EXPECT_EQ(Cell(0, 3), "100,00");
    EXPECT_EQ(Cell(0, 4), "10,00");
    // The description has room to be read, whatever the grid's width.
    EXPECT_GE(Bands()->columnWidth(1), Bands()->fontMetrics().horizontalAdvance("Milano"));
}

// Saving while a cell is still being typed in keeps what was typed, and asks nothing afterwards.
TEST_F(ContractAtTheDesk, SavingFromInsideACellKeepsWhatItHolds) {
    Bands()->setFocus();
    Keys(Qt::CTRL | Qt::Key_Plus);
    Type("MI");
    Keys(Qt::Key_Tab);
    Type("100");
    Keys(Qt::Key_Tab);
    Type("12,5");
    Keys(Qt::CTRL | Qt::Key_S);
    QCoreApplication::processEvents();

    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(FormMode(), Mode::Browse);
    EXPECT_EQ(Cell(0, 4), "12,50");
}

// The form's own buttons answer Alt+1, Alt+2... from the left: the third deletes the zone.
TEST_F(ContractAtTheDesk, TheFormsOwnButtonsAreReachedFromTheKeyboard) {
    Bands()->setFocus();
    Keys(Qt::CTRL | Qt::Key_Plus);
    Type("MI");
    Keys(Qt::Key_Return);
    ASSERT_EQ(Bands()->model()->rowCount(), 1);
    boxes.Expect(QMessageBox::Yes);
    Keys(Qt::ALT | Qt::Key_3);
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("MI")));
    EXPECT_EQ(Bands()->model()->rowCount(), 0);
}

// The customer brings his currency, and Tab goes down the form as it reads: the type, and the currency
// beside it, then each row of the general data, then the fixed charges and those for storage.
TEST_F(ContractAtTheDesk, TheCustomerBringsHisCurrencyAndTabGoesDownTheFormAsItReads) {
    using namespace ids::contract;
    EXPECT_EQ(Text(Divisa), "EUR");
    const int inReadingOrder[] = {ids::contract::TipoContratto,
                                  Divisa,
                                  Descrizione,
                                  UnMis,
                                  ids::contract::RapportoKG,
                                  Merce,
                                  RapportoPesoVolume,
                                  RapportoPesoSuperficie,
                                  RapportoPesoMetri,
                                  Imballo,
                                  DirittoFisso,
                                  DirittoFissoFattura,
                                  PercIAC,
                                  PercProvAss,
                                  MinProvAss,
                                  MaxProvAss,
                                  FissoGiacenza,
                                  GGFranchiGiac,
                                  GiacGiornaliera,
                                  GiacPeso};
    std::vector<QString> expected;
    std::vector<QString> reached;
    for (const int control : inReadingOrder) {
        expected.push_back(QString("control-%1").arg(control));
        reached.push_back(Reached());
        Keys(Qt::Key_Tab);
    }
    EXPECT_EQ(reached, expected);
}

}  // namespace
}  // namespace velonte
