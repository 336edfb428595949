/*
 * Sends a report to the default printer or writes it as a PDF, and derives the file name from its
 * title. PrintReport chooses between the two: without a default printer it falls back on
 * WriteNewPdf in PdfFolder. WriteNewPdf first reserves a free name with an empty file, which
 * WritePdf then replaces. Failures are thrown as Error.
 */
#include "host/desktop/printing.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "host/desktop/paged_report.h"
#include "host/values/error.h"

namespace velonte {
namespace {

constexpr int LongestName = 60;

[[noreturn]] void FailToWrite(const QString& path) {
    throw Error("Impossibile scrivere il file " + path.toStdString() + ".");
}

// Creates the file empty, so that no other print takes the same name.
QString ReserveFile(const QDir& folder, const QString& name) {
    for (int copy = 1;; ++copy) {
        QFile file(folder.filePath(name + (copy == 1 ? "" : QString(" (%1)").arg(copy)) + ".pdf"));
        // NewOnly checks and creates in one step. When "X.pdf" is taken, the next tries are "X
        // (2).pdf" and "X (3).pdf".
        if (file.open(QIODevice::NewOnly)) return file.fileName();
        // Nothing has that name, so the folder itself refuses the file and further numbers would
        // loop for ever.
        if (!file.exists()) FailToWrite(file.fileName());
    }
}

}  // namespace

void WritePdf(const RenderedReport& report, const std::string& path) {
    // QSaveFile writes to a temporary file. If Print throws, commit is not reached and the old
    // file stays as it was.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) FailToWrite(file.fileName());
    const PagedReport pages(report);
    QPdfWriter pdf(&file);
    pdf.setTitle(pages.Title());
    pdf.setCreator("Velonte");
    pdf.setPageLayout(pages.Paper());
    pages.Print(pdf);
    // Print has ended its painter by now, so the whole PDF is in the file before it takes the
    // final name.
    if (!file.commit()) FailToWrite(file.fileName());
}

std::string WriteNewPdf(const RenderedReport& report, const std::string& folder) {
    const QDir directory(QString::fromStdString(folder));
    directory.mkpath(".");
    const QString path = ReserveFile(directory, QString::fromStdString(PdfName(report)));
    try {
        WritePdf(report, path.toStdString());
    } catch (const Error&) {
        // Removes the empty file that held the name.
        QFile::remove(path);
        throw;
    }
    return path.toStdString();
}

std::optional<std::string> PrintReport(const RenderedReport& report) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull()) return WriteNewPdf(report, PdfFolder());
    const PagedReport pages(report);
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    pages.SetUp(printer);
    pages.Print(printer);
    // Nothing to return: the report went to the printer, not to a file.
    return std::nullopt;
}

std::string PdfFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString() + "/Velonte";
}

// "Distinta di consegna N. 1/2026" is filed as "Distinta di consegna 2026-1", next to the lists of that
// year, as the waybills' "2026/1" are.
std::string PdfName(const RenderedReport& report) {
    static const QRegularExpression numberOfYear(R"(\b[Nn]\.\s*(\d+)/(\d{4})\b)");
    static const QRegularExpression numberMark(R"(\b[Nn]\.\s*(?=\d))");
    static const QRegularExpression unsafe(R"([^\p{L}\p{N} ]+)");
    static const QRegularExpression edges(R"(^[- ]+|[- ]+$)");
    // The year must be swapped before the mark is removed, because the first pattern needs the
    // "N.". The slash of "2026/1" then becomes a hyphen. Trimming comes last, as the cut can leave
    // a space or hyphen at the end; a title of symbols alone ends up empty and becomes "Stampa".
    const QString name = QString::fromStdString(report.title)
                             .replace(numberOfYear, R"(\2/\1)")
                             .remove(numberMark)
                             .replace(unsafe, "-")
                             .left(LongestName)
                             .remove(edges);
    return name.isEmpty() ? "Stampa" : name.toStdString();
}

}  // namespace velonte
