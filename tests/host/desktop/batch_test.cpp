#include <QCheckBox>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QStandardPaths>
#include <QStatusBar>

#include "addon/resources/invoicing_dialog.h"
#include "addon/tables/waybill.h"
#include "host/database/data_file.h"
#include "host/database/rows.h"
#include "host/erp/invoices.h"
#include "host/forms/batch_document.h"
#include "host/values/format.h"
#include "tests/host/desktop/desk.h"

namespace velonte {
namespace {

using namespace ids::invoicing;

// Counts the times that a widget is painted, and when the first and the last were.
class Paints : public QObject {
public:
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }

    int count = 0;
    qint64 first = -1;
    qint64 last = -1;

private:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        ++count;
        last = clock_.elapsed();
        if (first < 0) first = last;
        return false;
    }

    QElapsedTimer clock_ = [] {
        QElapsedTimer clock;
        clock.start();
        return clock;
    }();
};

// Issued deliveries of March 2005 for the sample's customer, each to be billed.
class InvoicingAtTheDesk : public Desk {
protected:
    void LoadWaybills(int count) {
        std::string rows =
            "[VlnBollette]\n"
            "Anno | IdBolletta | Data | Numero | Porto | Bollettario | SegueFattura | Emessa | CodiceCliente "
            "| "
            "CodiceIVA | Divisa | DestRagSoc | DestCitta | CodiceLinea | Nolo\n";
        for (int number = 1; number <= count; ++number) {
            rows += HostFormatText(
                "2005 | %s | 2005-03-02 | %s | FRANCO | B1 | 1 | 1 | C001 | 22 | EUR | "
                "Ferramenta Rossi | Monza | L01 | 10\n",
                number, number);
        }
        LoadDataFile(folder.Write("rows", rows), SchemaOf<TOrbBollette>(), MakeDate(2005, 3, 15));
        Open("RunFormFatturazioneBollette");
    }

    void Tick(int id) { QTest::mouseClick(Control<QCheckBox>(id), Qt::LeftButton); }
    const CBatchDoc& Batch() const {
        return dynamic_cast<const CBatchDoc&>(window.Application().FrontForm()->GetDocument());
    }
    static int InvoiceCount() {
        InvoiceRecord invoice;
        return static_cast<int>(
            ReadAll(TableCursor(invoice).OrderByKey(Direction::Ascending), invoice).size());
    }
    QProgressBar* Progress() const { return window.FrontWindow()->findChild<QProgressBar*>(); }

    ScratchFolder folder;
};

TEST_F(InvoicingAtTheDesk, ARunningBatchRepaintsItsProgressAtMostTwentyTimesASecond) {
    LoadWaybills(1500);
    Tick(Stampate);
    Paints paints(*Progress());
    Keys(Qt::Key_F5);

    EXPECT_FALSE(Progress()->isVisible());
    EXPECT_EQ(InvoiceCount(), 1);
    // The turn that first shows the bar may paint it twice.
    ASSERT_GE(paints.count, 2);
    EXPECT_LE(paints.count, (paints.last - paints.first) / 50 + 3) << paints.count << " paints";
}

// While the run goes on the clerk closes the form, types in a field and at last presses Esc: only the
// Esc counts, and the run ends with the waybill that it was on.
TEST_F(InvoicingAtTheDesk, ARunningBatchListensOnlyForStop) {
    // Enough that the run lasts several turns of the bar even on a fast machine.
    constexpr int Waybills = 10000;
    LoadWaybills(Waybills);
    Tick(Stampate);
    QLineEdit* from = Control(DallaData);
    const QString fromBefore = from->text();
    int doneAtStop = -1;
    QTimer clerk;
    clerk.setInterval(1);
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        if (!Batch().IsRunning() || Batch().Progress.Done() == 0) return;
        clerk.stop();
        EXPECT_TRUE(Progress()->isVisible());
        // Straight to the widgets: Qt is not to be given a turn here.
        QTest::keyClick(from, Qt::Key_W, Qt::ControlModifier);
        QTest::keyClicks(from, "01");
        QTest::mouseClick(from, Qt::LeftButton);
        doneAtStop = static_cast<int>(Batch().Progress.Done());
        QTest::keyClick(from, Qt::Key_Escape);
    });
    clerk.start();
    Keys(Qt::Key_F5);

    ASSERT_GT(doneAtStop, 0);
    EXPECT_LT(doneAtStop, Waybills);
    EXPECT_LE(Batch().Progress.Done(), doneAtStop + 1);
    EXPECT_FALSE(Batch().IsRunning());
    ASSERT_NE(window.FrontWindow(), nullptr);
    EXPECT_EQ(from->text(), fromBefore);
    EXPECT_FALSE(Progress()->isVisible());
}

// With no printer, the invoices go to a PDF, and the status bar tells where.
TEST_F(InvoicingAtTheDesk, APrintWithoutAPrinterGoesToAPdfThatTheStatusBarNames) {
    QStandardPaths::setTestModeEnabled(true);
    LoadWaybills(2);
    Keys(Qt::Key_F5);

    EXPECT_THAT(boxes.Texts(), IsEmpty());
    const QString message = window.statusBar()->currentMessage();
    ASSERT_TRUE(message.startsWith("Nessuna stampante: la stampa è nel file ")) << message.toStdString();
    const QString path = message.section("nel file ", 1);
    EXPECT_TRUE(path.endsWith(".pdf"));
    EXPECT_GT(QFileInfo(path).size(), 0);
    QFile::remove(path);
}

}  // namespace
}  // namespace velonte
