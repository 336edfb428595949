/*
 * Drives the grids of the forms by keyboard through a running window and checks what the clerk
 * sees and what reaches the database. One fixture registers the notes form and runs its command;
 * its test types a vehicle with its notes, saves, and reads the records back with Find. The other
 * fixture opens forms by command name and compares column widths, positions and scroll bars with
 * the table's viewport. Measuring needs a finished layout, so pending events are run before the
 * sizes are read.
 */
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

#include "addon/resources/contracts_dialog.h"
#include "addon/resources/dispatch_dialog.h"
#include "addon/resources/vehicles_dialog.h"
#include "host/database/rows.h"
#include "host/forms/host_application.h"
#include "tests/host/desktop/desk.h"
#include "tests/host/desktop/vehicle_notes_form.h"

namespace velonte {
namespace {

using namespace vehicle_notes;

class NotesAtTheDesk : public Desk {
protected:
    // The command is looked up by name, so the form that answers to it is registered first.
    NotesAtTheDesk() {
        Register(window.Application());
        window.Application().RunCommand("RunFormMezziNote");
    }

    QTableView* Grid() const { return Control<QTableView>(Notes); }
    // Gives the text on display, not the stored value: an amount typed as 150,5 reads 150,50. An
    // invalid index gives an empty string.
    QString Cell(int row, int column) const { return Grid()->model()->index(row, column).data().toString(); }

    void GoToCell(int row, int column) {
        Grid()->setFocus();
        Grid()->setCurrentIndex(Grid()->model()->index(row, column));
    }
};

// Nothing is looked up in the database until the single Ctrl+S at the end, which has to store the
// vehicle and its note together.
TEST_F(NotesAtTheDesk, TheClerkFillsTheTabsAndTheGridAndSavesThemTogether) {
    Keys(Qt::CTRL | Qt::Key_N);
    // Typed in small letters but found below as AB123CD: the form turns the key to capitals.
    Type("ab123cd");
    Keys(Qt::Key_Tab);
    Type("Furgone");
    Control(Km)->setFocus();
    Type("12345,5");
    Keys(Qt::Key_Return);
    EXPECT_EQ(Text(Km), "12.345,50");
    EXPECT_TRUE(Control(Km)->alignment() & Qt::AlignRight);

    // A widget on a hidden page cannot hold the keyboard, so the page is turned before the grid is
    // given the focus.
    Control<QTabWidget>(Pages)->setCurrentIndex(1);
    Grid()->setFocus();
    Keys(Qt::CTRL | Qt::Key_Plus);
    Keys(Qt::CTRL | Qt::Key_Plus);
    ASSERT_EQ(Grid()->model()->rowCount(), 2);
    GoToCell(0, 0);
    Type("Tagliando");
    // Return commits the cell and moves on to the next one; the Tab then passes over column 1,
    // left empty, and the date goes into column 2.
    Keys(Qt::Key_Return);
    Keys(Qt::Key_Tab);
    Type("31/02/2005");
    Keys(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("non è una data valida")));
    EXPECT_EQ(Cell(0, 2), "");
    // The refused date leaves the cell empty and still current, so the right one is typed without
    // going back to it.
    EXPECT_EQ(Grid()->currentIndex(), Grid()->model()->index(0, 2));
    Type("01/03/2005");
    Keys(Qt::Key_Return);
    Type("150,5");
    Keys(Qt::Key_Return);
    EXPECT_EQ(Cell(0, 3), "150,50");

    GoToCell(1, 0);
    Type("Da togliere");
    Keys(Qt::Key_Return);
    // Return has moved the current cell on, so row 1 is chosen again before its removal.
    GoToCell(1, 0);
    Keys(Qt::CTRL | Qt::Key_Minus);
    EXPECT_EQ(Grid()->model()->rowCount(), 1);
    Keys(Qt::CTRL | Qt::Key_S);

    // The message about the date was taken by the earlier call of Texts(), so only what came after
    // it would show here.
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(FormMode(), Mode::Browse);
    const auto vehicle = Find<TOrbAutomezzi>("AB123CD");
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(vehicle->Descrizione, "Furgone");
    EXPECT_DOUBLE_EQ(vehicle->KmCorrente, 12345.5);
    const auto note = Find<TOrbAutomezziNote>("AB123CD", 1);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->Annotazioni, "Tagliando");
    EXPECT_EQ(note->DataDocRif, MakeDate(2005, 3, 1));
    EXPECT_DOUBLE_EQ(note->Importo, 150.5);
    // The row removed before saving must leave no record; the one that was kept has number 1.
    EXPECT_FALSE(Find<TOrbAutomezziNote>("AB123CD", 2));
}

class GridsAtTheDesk : public Desk {
protected:
    QTableView* Grid(int id) const {
        QCoreApplication::processEvents();
        return Control<QTableView>(id);
    }
    // A hidden column counts as 0, so the sum is the width that the columns really take up.
    static int ColumnsWidth(const QTableView& grid) {
        int width = 0;
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            width += grid.columnWidth(column);
        return width;
    }
};

// The column of texts takes the room that the others leave. The many figures of a contract's bands keep to
// what they show, so that all of them are on the screen, up to the trips, and the description still has
// room to be read by.
TEST_F(GridsAtTheDesk, TheColumnOfTextsFillsTheGridAndEveryFigureOfTheBandsIsOnTheScreen) {
    Open("RunFormAutomezzi");
    const QTableView* notes = Grid(ids::vehicle::Notes);
    ASSERT_NE(notes, nullptr);
    // Equal widths mean that no strip is left empty and no column runs past the edge.
    EXPECT_EQ(ColumnsWidth(*notes), notes->viewport()->width());
    EXPECT_EQ(notes->horizontalScrollBar()->maximum(), 0);

    Keys(Qt::CTRL | Qt::Key_W);
    Open("RunFormContratti");
    const QTableView* bands = Grid(ids::contract_band::Grid);
    ASSERT_NE(bands, nullptr);
    const int description = 1;
    const QString title = bands->model()->headerData(description, Qt::Horizontal).toString();
    EXPECT_GT(bands->columnWidth(description), bands->fontMetrics().horizontalAdvance(title));
    EXPECT_EQ(ColumnsWidth(*bands), bands->viewport()->width());
    EXPECT_EQ(bands->horizontalScrollBar()->maximum(), 0);
}

// A column that the clerk widens by hand stays so on the next record, though its texts would need less.
TEST_F(GridsAtTheDesk, AColumnWidenedByHandStaysSo) {
    Open("RunFormContratti");
    QTableView* bands = Grid(ids::contract_band::Grid);
    ASSERT_NE(bands, nullptr);
    const int zone = 0;
    const int wide = bands->columnWidth(zone) + 90;
    bands->horizontalHeader()->resizeSection(zone, wide);
    Keys(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(bands->columnWidth(zone), wide);
    // The sum still matches the viewport, so the 90 pixels added to one column have to come out of
    // the others.
    EXPECT_EQ(ColumnsWidth(*bands), bands->viewport()->width());
}

// At 1366x768 every amount of a document's grids is on the screen as the form opens, on whichever tab the
// grid is, and wide enough for 1.234.567,89.
TEST_F(GridsAtTheDesk, EveryAmountColumnOfADocumentIsOnTheScreen) {
    // Counts the columns checked: if no command or grid matched, the loops would pass without
    // testing anything.
    int amounts = 0;
    for (const MenuCommand& command : window.Application().Commands()) {
        if (command.menu != "&Documenti") continue;
        SCOPED_TRACE(command.name);
        Open(command.name);
        for (const velonte::Control* control : window.Application().FrontForm()->GetView().AllControls()) {
            const auto* grid = dynamic_cast<const CBodyEdit*>(control);
            if (!grid) continue;
            QTableView* table = Grid(grid->Id());
            ASSERT_NE(table, nullptr);
            // Climbs from the table to the window and turns each tab widget on the way to the page
            // that holds it. A page's parent is the stack inside the QTabWidget, hence the two
            // steps up; indexOf makes sure that it is a page.
            for (QWidget* page = table; page->parentWidget(); page = page->parentWidget()) {
                auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget());
                if (tabs && tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
            }
            QCoreApplication::processEvents();
            const int widest = table->fontMetrics().horizontalAdvance("1.234.567,89");
            for (int column = 0; column < std::ssize(grid->GetColumns()); ++column) {
                const BodyEditColumn& cell = *grid->GetColumns()[static_cast<std::size_t>(column)];
                if (cell.Value().GetDataType() != DataType::Money || table->isColumnHidden(column)) continue;
                SCOPED_TRACE(PlainLabel(cell.Label()).toStdString());
                ++amounts;
                // The right edge must fall inside the viewport: a column starting at 700 and 120
                // wide needs at least 820 pixels.
                EXPECT_LE(table->columnViewportPosition(column) + table->columnWidth(column),
                          table->viewport()->width());
                EXPECT_GE(table->columnWidth(column), widest);
            }
        }
        Keys(Qt::CTRL | Qt::Key_W);
    }
    EXPECT_GT(amounts, 10);
}

// The waybills of a dispatch list, and of its outcome, fill the height that the fields above them leave,
// down to the foot of the window.
TEST_F(GridsAtTheDesk, TheGridOfADispatchListTakesTheHeightThatTheFormLeaves) {
    for (const std::string form : {"RunFormDistinte", "RunFormConsegne"}) {
        SCOPED_TRACE(form);
        Open(form);
        const QTableView* rows = Grid(ids::dispatch::Rows);
        ASSERT_NE(rows, nullptr);
        const QScrollArea* area = nullptr;
        for (QWidget* parent = rows->parentWidget(); parent && !area; parent = parent->parentWidget())
            area = qobject_cast<QScrollArea*>(parent);
        ASSERT_NE(area, nullptr);
        // With a maximum of 0 the form does not scroll, so the distance measured below is what the
        // clerk sees.
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
        const int bottom = rows->mapTo(area->viewport(), QPoint(0, rows->height())).y();
        EXPECT_LT(area->viewport()->height() - bottom, 40) << "room left below the grid";
        // Whole rows that fit: a viewport 250 high with rows of 24 gives 10.
        EXPECT_GE(rows->viewport()->height() / rows->verticalHeader()->defaultSectionSize(), 10);
        Keys(Qt::CTRL | Qt::Key_W);
    }
}

}  // namespace
}  // namespace velonte
