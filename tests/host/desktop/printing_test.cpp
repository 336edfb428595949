/*
 * Prints small reports to a PDF in a scratch folder and reads the file back with outside programs,
 * so the checks rest on what another reader finds in it. Most tests go through PagesOf, which
 * writes the fixture's one file and returns its text page by page; a later step in the same test
 * may then open that file again. The rest cut a document into pages directly, check how files are
 * named, or work the preview window through its actions.
 */
#include "host/desktop/printing.h"

#include <gmock/gmock.h>

#include <QAction>
#include <QDir>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "host/desktop/page_breaks.h"
#include "host/desktop/print_preview.h"
#include "host/reports/barcode.h"
#include "host/values/error.h"
#include "host/values/format.h"
#include "tests/host/desktop/offscreen.h"
#include "tests/support/scratch_database.h"

namespace velonte {
namespace {

using testing::HasSubstr;

// Waits for the program to end and returns its standard output alone. A program that cannot start,
// or outlasts Qt's default wait, fails the test here, but the caller still goes on with whatever
// was read.
QString OutputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    return process.readAllStandardOutput();
}

// Each stop takes three lines, so that a page's edge falls inside one.
RenderedReport Stops(int count) {
    std::string html =
        "<h1>Giro</h1><table cellpadding=2><thead><tr><th>Fermata</th><th>Note</th></tr></thead>";
    for (int stop = 1; stop <= count; ++stop) {
        // The number stands in the first and the last line of the row, so a row cut by a page's
        // edge would show its two halves on different pages. The full stop after it keeps "via1."
        // from matching inside "via12.".
        html += HostFormatText("<tr><td>via%s.<br>piano<br>città%s.</td><td>-</td></tr>", stop, stop);
    }
    return {.title = "Distinta 2005/7", .html = html + "</table>"};
}

class Printing : public testing::Test {
protected:
    Printing() { StartOffscreenApplication(); }

    QStringList PagesOf(const RenderedReport& report) {
        WritePdf(report, pdf.toStdString());
        // The "-" sends the text to standard output. pdftotext ends each page with a form feed, so
        // the split would leave an empty piece after the last page; dropping empty pieces makes
        // the list's size the number of pages that hold text.
        return OutputOf("pdftotext", {"-layout", pdf, "-"}).split('\f', Qt::SkipEmptyParts);
    }

    // Must stay declared before pdf, whose initialiser asks it for a path.
    ScratchFolder folder;
    QString pdf = QString::fromStdString(folder.Path("print.pdf"));
};

TEST_F(Printing, ALongTableRepeatsItsHeadingAndKeepsEveryRowWhole) {
    const QStringList pages = PagesOf(Stops(70));
    // At least three pages, so that one of them is neither the first nor the last.
    ASSERT_GT(pages.size(), 2);
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_THAT(pages[page].toStdString(),
                    HasSubstr(HostFormatText("Pagina %s di %s", page + 1, pages.size())));
        EXPECT_TRUE(pages[page].contains("Distinta 2005/7"));
        // Exactly one: the heading comes back on every page, and never twice on the same one.
        EXPECT_EQ(pages[page].count("Fermata"), 1);
    }
    for (int stop = 1; stop <= 70; ++stop) {
        // filter returns the pages that contain the text. One page found means that the stop was
        // neither lost nor printed twice, and the same list for "città" means that the row's last
        // line is on the page of its first.
        const QStringList found = pages.filter(QString("via%1.").arg(stop));
        EXPECT_EQ(found.size(), 1) << stop;
        EXPECT_TRUE(found == pages.filter(QString("città%1.").arg(stop))) << stop;
    }
}

TEST_F(Printing, ARowTallerThanAPageLosesNoLine) {
    std::string lines;
    for (int line = 1; line <= 150; ++line) lines += HostFormatText("nota%s.<br>", line);
    const QStringList pages = PagesOf({.html = "<table><tr><td>" + lines + "</td></tr></table>"});
    // One row of 150 lines has to be cut, as no page can take it whole. The count also shows that
    // the cutting adds no further pages.
    EXPECT_EQ(pages.size(), 3);
    for (int line = 1; line <= 150; ++line)
        EXPECT_TRUE(pages.join("").contains(QString("nota%1.").arg(line))) << line;
}

TEST_F(Printing, ATableThatGoesOverLeavesNoneOfItsFrameBehind) {
    constexpr std::string_view Style =
        "<style>table { border-collapse: collapse; } td { padding: 5px; border: 1px solid black; }</style>";
    // Lays the body out 200 wide, cuts it, and paints only what lies above the end of the first
    // page. What is below stays white, so two bodies give equal images exactly when their first
    // pages look the same, down to a stray line of a border.
    const auto firstPage = [&](const std::string& body, qreal pageHeight) {
        QTextDocument document;
        document.setTextWidth(200);
        document.setHtml(QString::fromStdString(std::string(Style) + body));
        const qreal end = CutIntoPages(document, pageHeight).front().body.bottom;
        QImage page(200, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        document.drawContents(&painter, QRectF(0, 0, 200, end));
        return page;
    };
    // The page would end in the middle of the cell's text.
    EXPECT_TRUE(firstPage("<p>Note</p><table><tr><td>Firma</td></tr></table>", 40) ==
                firstPage("<p>Note</p>", 40));
}

TEST_F(Printing, ALayoutCanAskForANewPageAndForLandscape) {
    // The first paragraph asks for a new page too, though nothing comes before it: three requests
    // give three pages, not four.
    const QStringList pages = PagesOf({.landscape = true, .html = R"(
        <p style="page-break-before: always">uno</p>
        <table style="page-break-before: always"><tr><td>due</td></tr></table>
        <h2 style="page-break-before: always">tre</h2>)"});
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains("uno") && pages[1].contains("due") && pages[2].contains("tre"));
    // A4 on its side, in points; upright it would read 595 x 842. pdfinfo opens the file that
    // PagesOf has just written.
    EXPECT_THAT(OutputOf("pdfinfo", {pdf}).toStdString(), HasSubstr("842 x 595"));
}

TEST_F(Printing, AScannerReadsTheBarcode) {
    // Called for the file it writes; the text is not used.
    PagesOf(
        {.html = HostFormatText(R"(<img src="%s" width="220" height="50">)", BarcodeImageUrl("020051234"))});
    // The PDF's path serves as the root of the image's name too, and -singlefile adds only ".png"
    // to it, without a page number. The next line counts on that name.
    OutputOf("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, pdf});
    EXPECT_EQ(OutputOf("zbarimg", {"-q", pdf + ".png"}).toStdString(), "CODE-128:020051234\n");
}

TEST_F(Printing, ANewPdfStaysInItsFolderAndOverwritesNothing) {
    const RenderedReport report{.title = "Fattura 2005/../1"};
    // The slashes and dots of the title must not lead out of the folder: "2005/../1" becomes
    // "2005-1".
    EXPECT_EQ(WriteNewPdf(report, folder.Path("out")), folder.Path("out/Fattura 2005-1.pdf"));
    EXPECT_EQ(WriteNewPdf(report, folder.Path("out")), folder.Path("out/Fattura 2005-1 (2).pdf"));
    // A plain file stands where the folder should be, so no PDF can be written inside it.
    EXPECT_THROW(WriteNewPdf(report, folder.Write("a file", "")), Error);
}

// A PDF's name is one that any file system takes, and the number of a year's document follows its year.
TEST_F(Printing, APdfIsNamedAfterThePrintInWordsThatAnyFolderTakes) {
    // "N. 1/2026" is a number and its year, so it turns round to "2026-1" and loses the "N.";
    // "2026/9" is in that order already. A full date keeps its order and only changes its slashes,
    // and a title with nothing usable left falls back to "Stampa".
    const std::pair<std::string, std::string> names[] = {
        {"Distinta di consegna N. 1/2026", "Distinta di consegna 2026-1"},
        {"Esito delle consegne N. 12/2026", "Esito delle consegne 2026-12"},
        {"Bolletta di consegna 2026/9", "Bolletta di consegna 2026-9"},
        {"Fattura n. 000004 del 15/03/2026", "Fattura 000004 del 15-03-2026"},
        {R"(Zone C:\dati "prova")", "Zone C-dati -prova"},
        {"///", "Stampa"},
    };
    for (const auto& [title, name] : names) EXPECT_EQ(PdfName({.title = title}), name) << title;
}

// With no printer, the preview's print can only write a file: it proposes the one that "Salva PDF" would,
// in the folder where the prints go.
TEST_F(Printing, ThePreviewsPrintWithoutAPrinterProposesTheFileOfThePrintsFolder) {
    // Qt's standard folders point to test locations until this is turned off again at the end,
    // which keeps the test out of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    const QPointer preview =
        new PrintPreview({.title = "Distinta di consegna N. 1/2026", .html = "<p>-</p>"});
    preview->show();
    QString proposed;
    // Set before the action is triggered, because the print dialog holds up the trigger until it
    // closes. The timer fires in the dialog's own event loop, reads the proposed name, and rejects
    // the dialog so that the test can go on.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->printer()->outputFileName();
        dialog->reject();
    });
    for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() == "Stampa...") action->trigger();
    }
    EXPECT_EQ(proposed.toStdString(), PdfFolder() + "/Distinta di consegna 2026-1.pdf");
    // The folder is there although the print was given up, so the proposed path can be accepted as
    // it stands.
    EXPECT_TRUE(QDir(QString::fromStdString(PdfFolder())).exists());
    preview->close();
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(Printing, ThePreviewTurnsPagesAndCloses) {
    const QPointer preview = new PrintPreview(Stops(30));
    preview->show();
    const auto press = [&](const QString& command) {
        for (QAction* action : preview->findChildren<QAction*>()) {
            if (action->text() == command) action->trigger();
        }
    };
    // Reads the first label found in the preview, which has to be the one that tells the page.
    const auto position = [&] { return preview->findChild<QLabel*>()->text().toStdString(); };
    QApplication::processEvents();
    EXPECT_EQ(position(), "Pagina 1 di 2");
    press("Successiva");
    EXPECT_EQ(position(), "Pagina 2 di 2");
    press("Chiudi");
    // Deferred deletions are not carried out by an ordinary pass over the events here, so they are
    // asked for by name. Only then can the QPointer show that closing the preview destroyed it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(preview.isNull());
}

}  // namespace
}  // namespace velonte
