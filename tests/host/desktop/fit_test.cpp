#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <set>

#include "addon/tables/waybill.h"
#include "addon/tables/waybill_charge.h"
#include "host/database/data_file.h"
#include "host/erp/invoice_records.h"
#include "host/erp/journal.h"
#include "host/forms/host_application.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

// How many rows of a grid a column is measured against: those that the clerk sees first.
constexpr int FirstRows = 20;
// How many records of a form are leafed through, from the first.
constexpr int MostRecords = 40;

// What a widget shows and cannot, each told once, with the form and the place.
class Cuts {
public:
    explicit Cuts(QString form) : form_(std::move(form)) {}

    void Check(const QString& where, const QString& text, int needs, int has) {
        if (text.isEmpty() || needs <= has) return;
        found_.insert(
            QString("%1, %2: \"%3\" needs %4 px, has %5").arg(form_, where, text).arg(needs).arg(has));
    }
    void Add(const QString& where, const QString& what) { found_.insert(form_ + ", " + where + ": " + what); }
    // One a line, for the test's failure.
    std::string Listed() const {
        std::string text;
        for (const QString& cut : found_) text += "\n" + cut.toStdString();
        return text;
    }
    bool IsEmpty() const { return found_.empty(); }
    void Merge(const Cuts& other) { found_.insert(other.found_.begin(), other.found_.end()); }
    const QString& Form() const { return form_; }
    void SetForm(QString form) { form_ = std::move(form); }

private:
    QString form_;
    std::set<QString> found_;
};

QString NameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString(widget.metaObject()->className()) : widget.objectName();
}

// The room that a line edit gives its text: its frame, its text margins and the two pixels that Qt keeps on
// either side.
int TextRoom(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    return contents.marginsRemoved(edit.textMargins()).width() - 2 * 2;
}

int TextRoom(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    return combo.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
        .width();
}

// A grid's headings and the texts of its first rows, each in its column; no two columns are headed alike.
// Where the columns fit with their headings in two lines and the free texts that the clerk writes as narrow
// as their headings, all of them are on the screen without scrolling; there, and only where the columns each
// as wide as what it shows, an amount as 1.234.567,89, are more than the grid holds, one free text may show
// its texts cut. Where they do not fit even so, the grid scrolls and every text is whole.
void MeasureGrid(const QTableView& grid, const std::set<int>& amounts, const std::set<int>& freeTexts,
                 Cuts& cuts) {
    const QString name = NameOf(grid);
    const QAbstractItemModel& model = *grid.model();
    const QHeaderView& header = *grid.horizontalHeader();
    const int headerMargin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    // The heading over the current cell's column is in bold; a heading in two lines takes its longer.
    QFont bold = header.font();
    bold.setBold(true);
    const QFontMetrics heavy(bold);
    const auto headingNeeds = [&](const QString& heading) {
        int widest = 0;
        for (const QString& line : heading.split('\n'))
            widest = std::max(widest, heavy.horizontalAdvance(line));
        return widest + headerMargin;
    };
    // A cell's text is drawn inside the cell's own rectangle, the grid's line left out, a margin on either
    // side; Qt elides it when its exact advance is more than that.
    const int cellMargin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const QFontMetricsF cellFont(grid.font());
    const auto cellNeeds = [&](const QString& text) {
        return static_cast<int>(std::ceil(cellFont.horizontalAdvance(text))) + cellMargin;
    };
    // The least that a heading takes, in two lines where it has more than a word.
    const auto foldedNeeds = [&](const QString& heading) {
        int least = headingNeeds(heading);
        for (qsizetype space = heading.indexOf(' '); space >= 0; space = heading.indexOf(' ', space + 1))
            least = std::min(least, headingNeeds(QString(heading).replace(space, 1, '\n')));
        return least;
    };
    const int line = grid.showGrid() ? 1 : 0;
    std::map<QString, int> headings;
    int needed = 0;
    // What the columns take with their headings in two lines and the free texts cut down to their headings.
    int neededAtLeast = 0;
    std::vector<int> shown;
    std::map<int, Cuts> cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        if (grid.isColumnHidden(column)) continue;
        shown.push_back(column);
        const QString heading = model.headerData(column, Qt::Horizontal).toString().replace('\n', ' ');
        const QString where = name + " " + heading;
        if (++headings[heading] == 2) cuts.Add(name, "two columns headed \"" + heading + "\"");
        const int width = grid.columnWidth(column);
        int needs = headingNeeds(model.headerData(column, Qt::Horizontal).toString());
        cuts.Check(where + " (heading)", heading, needs, width);
        int least = foldedNeeds(heading);
        if (amounts.contains(column)) needs = std::max(needs, cellNeeds("1.234.567,89") + line);
        if (amounts.contains(column)) least = std::max(least, cellNeeds("1.234.567,89") + line);
        Cuts& cut = cells.try_emplace(column, cuts.Form()).first->second;
        for (int row = 0; row < std::min(model.rowCount(), FirstRows); ++row) {
            const QString text = model.index(row, column).data().toString();
            const int cell = text.isEmpty() ? 0 : cellNeeds(text);
            cut.Check(where, text, cell, grid.visualRect(model.index(row, column)).width());
            needs = std::max(needs, cell + line);
            if (!freeTexts.contains(column)) least = std::max(least, cell + line);
        }
        needed += needs;
        neededAtLeast += least;
    }
    const auto cutColumns =
        std::ranges::count_if(cells, [](const auto& cell) { return !cell.second.IsEmpty(); });
    for (const auto& [column, cut] : cells) {
        const bool givesWay = needed > grid.viewport()->width() &&
                              neededAtLeast <= grid.viewport()->width() && cutColumns == 1 &&
                              freeTexts.contains(column);
        if (!givesWay) cuts.Merge(cut);
    }
    if (neededAtLeast > grid.viewport()->width()) return;
    for (const int column : shown) {
        const int right = grid.columnViewportPosition(column) + grid.columnWidth(column);
        if (grid.columnViewportPosition(column) < 0 || right > grid.viewport()->width()) {
            cuts.Add(name + " " + model.headerData(column, Qt::Horizontal).toString().replace('\n', ' '),
                     QString("off the screen, %1 px past the grid").arg(right - grid.viewport()->width()));
        }
    }
}

// Each tab that the bar shows has room for its title and its close button, and is in the bar whole, not
// partly under the arrows that scroll it or past its end.
void MeasureTabs(const QTabBar& tabs, Cuts& cuts) {
    QRect shown = tabs.rect();
    for (const QWidget* arrow : tabs.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (!arrow->isVisible()) continue;
        if (arrow->x() < tabs.width() / 2) {
            shown.setLeft(std::max(shown.left(), arrow->geometry().right() + 1));
        } else {
            shown.setRight(std::min(shown.right(), arrow->x() - 1));
        }
    }
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (!tabs.isTabVisible(tab)) continue;
        const QString text = tabs.tabText(tab);
        const QWidget* close = tabs.tabButton(tab, QTabBar::RightSide);
        const int needs = tabs.fontMetrics().horizontalAdvance(text) + (close ? close->width() : 0);
        cuts.Check("tab", text, needs, tabs.tabRect(tab).width());
        const QRect place = tabs.tabRect(tab);
        // Out of the bar altogether it waits for the bar to scroll; partly in, it is cut.
        if (shown.intersects(place) && !shown.contains(place))
            cuts.Add("tab", QString("\"%1\" shows %2 px of %3")
                                .arg(text)
                                .arg((shown & place).width())
                                .arg(place.width()));
    }
}

// The columns of the front form's grid that hold what `holds` looks for.
std::set<int> ColumnsOf(const QTableView& table, const std::function<bool(const BodyEditColumn&)>& holds) {
    std::set<int> found;
    for (const Control* control : HostApplication::Current().FrontForm()->GetView().AllControls()) {
        const auto* grid = dynamic_cast<const CBodyEdit*>(control);
        if (!grid || table.objectName() != QString("control-%1").arg(grid->Id())) continue;
        for (int column = 0; column < std::ssize(grid->GetColumns()); ++column) {
            if (holds(*grid->GetColumns()[static_cast<std::size_t>(column)])) found.insert(column);
        }
    }
    return found;
}

bool IsAmount(const BodyEditColumn& column) { return column.Value().GetDataType() == DataType::Money; }

// A text that the clerk writes on the line, and no code nor what a code brings with it.
bool IsFreeText(const BodyEditColumn& column) {
    const auto* text = dynamic_cast<const StringValue*>(&column.Value());
    return text && !text->HasCodeMark() && !column.Link() && column.Kind() != ItemKind::Static;
}

// Every text that the shown widgets of the form hold against the room they give it, measured with the
// widget's own font.
void Measure(const QWidget& form, Cuts& cuts) {
    for (const QScrollArea* page : form.findChildren<QScrollArea*>()) {
        if (!page->isVisible()) continue;
        const int wider = page->horizontalScrollBar()->maximum();
        const int taller = page->verticalScrollBar()->maximum();
        if (wider > 0 || taller > 0)
            cuts.Add("the page",
                     QString("scrolls, %1 px wider and %2 px taller than the window").arg(wider).arg(taller));
    }
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        // The buttons of the toolbar that do not fit go behind its arrow, where they are still at hand.
        if (qobject_cast<const QToolBar*>(widget->parentWidget())) continue;
        const QString name = NameOf(*widget);
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            cuts.Check(name, edit->displayText(), edit->fontMetrics().horizontalAdvance(edit->displayText()),
                       TextRoom(*edit));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget);
                   combo && !combo->isEditable()) {
            cuts.Check(name, combo->currentText(),
                       combo->fontMetrics().horizontalAdvance(combo->currentText()), TextRoom(*combo));
        } else if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->wordWrap()) {
            cuts.Check(name, label->text(), label->sizeHint().width(), label->width());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            cuts.Check(name, button->text(), button->sizeHint().width(), button->width());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            MeasureTabs(*tabs, cuts);
        } else if (const auto* grid = qobject_cast<const QTableView*>(widget)) {
            MeasureGrid(*grid, ColumnsOf(*grid, IsAmount), ColumnsOf(*grid, IsFreeText), cuts);
        }
    }
}

// Each page of each tab of the form in turn, as the clerk goes through them.
void MeasureEveryTab(QWidget& form, Cuts& cuts) {
    Measure(form, cuts);
    for (QTabWidget* tabs : form.findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isVisible()) break;
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            Measure(form, cuts);
        }
        tabs->setCurrentIndex(shown);
    }
}

// What the cash posting of a dispatch list's outcome says on each of its lines.
constexpr std::string_view CashText = "Contrassegni da B.C.2005/000001 del 15/03/2005, distinta 2005/1";

// The sample company with its recent work, where a delivery with a fuel surcharge has been billed.
class FormsOnTheScreen : public Desk {
protected:
    FormsOnTheScreen() : Desk(Company::SampleWithRecentWork) {
        QStandardPaths::setTestModeEnabled(true);
        Load("waybills",
             "[VlnBollette]\n"
             "Anno | IdBolletta | Data | Numero | Porto | Bollettario | SegueFattura | Emessa "
             "| CodiceCliente | CodiceIVA | Divisa | DestRagSoc | DestCitta | CodiceLinea | "
             "Nolo\n"
             "2005 | 101 | 2005-03-02 | 1 | FRANCO | B1 | 1 | 1 | C001 | 22 | EUR | "
             "Ferramenta Rossi | Monza | L01 | 10\n",
             SchemaOf<TOrbBollette>());
        Load("charges",
             "[VlnBolletteSpese]\n"
             "Anno | IdBolletta | Ritiro | Riga | CodiceSpesa | Percentuale | Importo\n"
             "2005 | 101 | 0 | 1 | CARB | 4 | 0.4\n",
             SchemaOf<TOrbBolletteSpese>());
        // The cash that a driver brought back, posted with a text as long as a line of an entry holds.
        Load("entry",
             "[JournalEntries]\n"
             "Id | PostingDate | DocumentDate | Currency | Party\n"
             "900 | 2005-03-15 | 2005-03-15 | EUR | C001\n",
             SchemaOf<JournalEntryRecord>());
        const std::string text(CashText);
        Load("entry lines",
             "[JournalLines]\n"
             "Id | Line | Date | Account | PartyType | Party | DebitOrCredit | Currency | "
             "Amount | CurrencyAmount | Text\n"
             "900 | 1 | 2005-03-15 | CASSA | 0 | | 0 | EUR | 120 | 120 | " +
                 text + "\n900 | 2 | 2005-03-15 | CLIENTI | 0 | C001 | 1 | EUR | 120 | 120 | " + text + "\n",
             SchemaOf<JournalLineRecord>());
        // The drivers' invoice for a dispatch list, as their carrier sends it.
        Load("drivers' invoice",
             "[Invoices]\n"
             "Id | PartyType | Party | Year | Number | Date | SupplierNumber | Currency | Stored\n"
             "900 | 1 | F001 | 2005 | 000001 | 2005-03-15 | 12/2005 | EUR | 1\n",
             SchemaOf<InvoiceRecord>());
        Load("drivers' invoice lines",
             "[InvoiceLines]\n"
             "Id | Line | Kind | Description | Quantity | UnitPrice | Amount | VatCode\n"
             "900 | 1 | 1 | Dist.2005/1 del 15/03/2005 | 0 | 0 | 0 |\n"
             "900 | 2 | 2 | Consegne della distinta | 1 | 150 | 150 | 22\n",
             SchemaOf<InvoiceLineRecord>());
        Open("RunFormFatturazioneBollette");
        Keys(Qt::Key_F5);
        EXPECT_THAT(boxes.Texts(), IsEmpty());
        Keys(Qt::CTRL | Qt::Key_W);
    }

    const CMasterFrame& Front() const { return *window.Application().FrontForm(); }

    // The rows of a table, as the data file writes them.
    void Load(const std::string& name, const std::string& rows, const TableSchema& table) {
        LoadDataFile(folder.Write(name, rows), table, MakeDate(2005, 3, 15));
    }

    ScratchFolder folder;
};

// At 1366x768 every form of every menu shows whole what its fields, labels, grids and tabs hold, on every
// tab of its first and its last record and on the records between: no text is cut, no column or field is
// off the screen.
TEST_F(FormsOnTheScreen, NoFormCutsATextOfItsFieldsHeadingsOrCells) {
    Cuts cuts("");
    for (const MenuCommand& command : window.Application().Commands()) {
        Open(command.name);
        FormWindow* form = window.FrontWindow();
        ASSERT_NE(form, nullptr) << command.name;
        cuts.SetForm(QString::fromStdString(command.title));
        const bool browses = Front().IsCommandEnabled(commands::Last);
        if (browses) Keys(Qt::CTRL | Qt::Key_Home);
        MeasureEveryTab(*form, cuts);
        if (browses) {
            // The records between, as the clerk leafs through them, on the tab that the form opens on.
            for (int record = 1; record < MostRecords && Front().IsCommandEnabled(commands::Next); ++record) {
                Keys(Qt::CTRL | Qt::Key_PageDown);
                Measure(*form, cuts);
            }
            Keys(Qt::CTRL | Qt::Key_End);
            MeasureEveryTab(*form, cuts);
        }
        Keys(Qt::CTRL | Qt::Key_W);
    }
    EXPECT_TRUE(cuts.IsEmpty()) << cuts.Listed();
}

class FormsInTabs : public Desk {};

// With the ten forms of the longest titles open, the window's tabs keep each title whole: the bar shows the
// front form's tab and those that fit beside it, and goes on tab by tab.
TEST_F(FormsInTabs, TenOpenFormsKeepTheirTitlesWhole) {
    std::vector<MenuCommand> commands = window.Application().Commands();
    std::ranges::sort(commands, std::greater{},
                      [](const MenuCommand& command) { return command.title.size(); });
    commands.resize(10);
    for (const MenuCommand& command : commands) Open(command.name);
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_EQ(tabs->count(), 10);
    for (int tab : {9, 0, 5}) {
        SCOPED_TRACE(tab);
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        Cuts cuts("the window");
        MeasureTabs(*tabs->tabBar(), cuts);
        EXPECT_TRUE(cuts.IsEmpty()) << cuts.Listed();
        EXPECT_TRUE(tabs->tabBar()->isTabVisible(tab));
        EXPECT_TRUE(tabs->tabBar()->tabRect(tab).isValid());
    }
    EXPECT_FALSE(tabs->tabBar()->isTabVisible(9)) << "ten long titles are more than the bar holds";
}

// The first time the window takes all the room that the screen gives it; after that it opens as the clerk
// left it.
TEST(TheWindow, OpensOnTheWholeScreenAndThenAsTheClerkLeftIt) {
    ScratchDatabase scratch;
    StartOffscreenApplication();
    QStandardPaths::setTestModeEnabled(true);
    QSettings("Velonte", "Velonte").clear();
    const StartOptions options{
        .database = scratch.Location(), .ifEmpty = Company::Sample, .workingDate = MakeDate(2005, 3, 15)};
    const QRect left(40, 30, 900, 600);
    {
        MainWindow first(options);
        first.ShowAsLeft();
        EXPECT_TRUE(first.isMaximized());
        EXPECT_EQ(first.size(), first.screen()->availableSize());
        first.showNormal();
        first.setGeometry(left);
        QCoreApplication::processEvents();
        EXPECT_TRUE(first.close());
    }
    MainWindow second(options);
    second.ShowAsLeft();
    EXPECT_FALSE(second.isMaximized());
    EXPECT_EQ(second.geometry(), left);
}

}  // namespace
}  // namespace velonte
