/*
 * Shows a report in a preview widget, with a toolbar to print it, save it, turn its pages and
 * zoom. The widget asks for its pages through paintRequested, and PagedReport paints them on
 * paper_. Printing uses a QPrinter of its own with the same layout, while saving goes through
 * WritePdf, which lays the report out again. Work that can throw Error runs inside Attempt, which
 * turns the failure into a message box.
 */
#include "host/desktop/print_preview.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include "host/desktop/printing.h"
#include "host/values/error.h"

namespace velonte {
namespace {

constexpr QSize PreferredSize(1000, 900);
// On a small screen this share limits the window instead: with 768 pixels of available height, it
// gets about 691 rather than 900.
constexpr qreal LargestShareOfScreen = 0.9;

}  // namespace

// pages_ is built from report_, not from the moved parameter, so report_ must stay declared before
// it.
PrintPreview::PrintPreview(RenderedReport report, QWidget* parent)
    : QMainWindow(parent), report_(std::move(report)), pages_(report_), paper_(QPrinter::HighResolution) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Anteprima di stampa - " + pages_.Title());
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(PreferredSize.boundedTo(screen()->availableSize() * LargestShareOfScreen));

    // As a PDF printer paper_ depends on no installed printer; SetUp gives it the size and
    // orientation of the report.
    paper_.setOutputFormat(QPrinter::PdfFormat);
    pages_.SetUp(paper_);
    view_ = new QPrintPreviewWidget(&paper_, this);
    view_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    setCentralWidget(view_);
    // The label and the two page actions must exist before previewChanged is connected, since
    // ShowPosition uses them without a check.
    position_ = new QLabel(this);
    statusBar()->addPermanentWidget(position_);
    AddCommands(*addToolBar("Anteprima"));

    // Attempt also keeps an Error from being thrown through the Qt signal that asks for the pages.
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { Attempt([&] { pages_.Print(*printer); }); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &PrintPreview::ShowPosition);
}

// The view must go before the printer that it draws on.
PrintPreview::~PrintPreview() { delete view_; }

void PrintPreview::AddCommands(QToolBar& bar) {
    bar.setMovable(false);
    bar.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](const QString& text, QStyle::StandardPixmap icon, const QKeySequence& keys,
                         auto run) {
        QAction* action = bar.addAction(style()->standardIcon(icon), text, this, run);
        // The keys go on working when a narrow window hides the button.
        addAction(action);
        action->setShortcut(keys);
        action->setToolTip(text + " (" + keys.toString(QKeySequence::NativeText) + ")");
        return action;
    };
    // Does not check the range itself: ShowPosition disables the action at either end, and a
    // disabled action ignores its shortcut too.
    const auto turn = [this](int pages) {
        view_->setCurrentPage(view_->currentPage() + pages);
        ShowPosition();
    };
    add("Stampa...", QStyle::SP_FileIcon, QKeySequence::Print, [this] { Attempt([this] { Print(); }); });
    add("Salva PDF...", QStyle::SP_DialogSaveButton, QKeySequence::Save,
        [this] { Attempt([this] { SavePdf(); }); });
    bar.addSeparator();
    // The action outlives this method, so it takes a copy of turn, which itself holds nothing but
    // the window's pointer.
    previous_ = add("Precedente", QStyle::SP_ArrowBack, Qt::Key_PageUp, [turn] { turn(-1); });
    next_ = add("Successiva", QStyle::SP_ArrowForward, Qt::Key_PageDown, [turn] { turn(1); });
    bar.addSeparator();
    add("Riduci", QStyle::SP_ArrowDown, QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
    add("Ingrandisci", QStyle::SP_ArrowUp, QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
    add("Pagina intera", QStyle::SP_TitleBarMaxButton, Qt::CTRL | Qt::Key_0, [this] { view_->fitInView(); });
    bar.addSeparator();
    // Closing also deletes the window, through WA_DeleteOnClose.
    add("Chiudi", QStyle::SP_DialogCloseButton, Qt::Key_Escape, [this] { close(); });
}

// The view counts pages from 1. On page 1 of 3 just "Successiva" is enabled; with a single page
// neither is.
void PrintPreview::ShowPosition() {
    const int page = view_->currentPage();
    position_->setText(QString("Pagina %1 di %2").arg(page).arg(pages_.PageCount()));
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < pages_.PageCount());
}

void PrintPreview::Print() {
    QPrinter printer(QPrinter::HighResolution);
    pages_.SetUp(printer);
    const QString name = QString::fromStdString(PdfName(report_));
    // Must follow SetUp, which sets the plain title as the document's name.
    printer.setDocName(name);
    // Without a printer the dialog can only write a file: it proposes the one that "Salva PDF" would, in
    // the folder where the prints go.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const QString folder = QString::fromStdString(PdfFolder());
        QDir().mkpath(folder);
        printer.setOutputFileName(QDir(folder).filePath(name + ".pdf"));
    }
    QPrintDialog dialog(&printer, this);
    // The clerk can pick a range within these pages; it comes back in the printer, where
    // PagedReport::Print reads it.
    dialog.setMinMax(1, pages_.PageCount());
    if (dialog.exec() == QDialog::Accepted) pages_.Print(printer);
}

void PrintPreview::SavePdf() {
    const QString folder = QString::fromStdString(PdfFolder());
    QDir().mkpath(folder);
    QFileDialog dialog(this, "Salva come PDF", folder, "Documenti PDF (*.pdf)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(QString::fromStdString(PdfName(report_) + ".pdf"));
    if (dialog.exec() != QDialog::Accepted) return;
    const QString path = dialog.selectedFiles().constFirst();
    // An Error leaves from here to Attempt, so the message below appears after a complete save and
    // not otherwise.
    WritePdf(report_, path.toStdString());
    statusBar()->showMessage("Salvato in " + path);
}

void PrintPreview::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        QMessageBox::warning(this, windowTitle(), error.what());
    }
}

}  // namespace velonte
