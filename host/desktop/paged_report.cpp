/*
 * Lays a report's HTML out once and paints it page by page on any paged device. The constructor
 * does the whole layout in the screen's logical pixels: it sizes the text area, fills the document
 * and cuts it into strips. Print then scales the painter from those pixels to the device's, so the
 * page breaks are the same whatever the resolution. For each wanted page it paints the heading
 * strip, the body strip below it and the footer.
 */
#include "host/desktop/paged_report.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>

#include "host/values/error.h"

namespace velonte {
namespace {

constexpr qreal MillimetresPerInch = 25.4;
// Left, top, right, bottom. The footer uses the upper 10 of the 20 at the bottom: a gap of 5, then
// a box 5 high.
constexpr QMarginsF MarginsInMillimetres(15, 14, 15, 20);
constexpr qreal FooterGapInMillimetres = 5;
constexpr qreal TextPoints = 9;
constexpr qreal FooterPoints = 7.5;
constexpr QColor FooterColour(0x55, 0x55, 0x55);

// A QTextDocument measures in the pixels of the screen.
qreal DocumentDotsPerInch() { return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()); }
// At 96 dots per inch this is 96 / 25.4, about 3.78, so the 180 mm between the side margins of an
// upright A4 come to some 680 pixels.
qreal PixelsPerMillimetre() { return DocumentDotsPerInch() / MillimetresPerInch; }

QFont PrintFont(qreal points) {
    QFont font(QStringList{"Liberation Sans", "Arial", "Helvetica"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

// The order matters: Paper reads landscape_, the font must be set before the HTML is laid out, and
// the text width before the pages are cut, since line breaks decide the heights.
PagedReport::PagedReport(const RenderedReport& report)
    : title_(QString::fromStdString(report.title)), landscape_(report.landscape) {
    const QRectF sheet({}, Paper().fullRect(QPageLayout::Millimeter).size() * PixelsPerMillimetre());
    textArea_ = sheet - MarginsInMillimetres * PixelsPerMillimetre();
    document_.setUndoRedoEnabled(false);
    document_.setUseDesignMetrics(true);
    document_.setDefaultFont(PrintFont(TextPoints));
    document_.setDocumentMargin(0);
    document_.setHtml(QString::fromStdString(report.html));
    document_.setTextWidth(textArea_.width());
    pages_ = CutIntoPages(document_, textArea_.height());
}

QPageLayout PagedReport::Paper() const {
    QPageLayout paper(QPageSize(QPageSize::A4), landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait,
                      {});
    paper.setMode(QPageLayout::FullPageMode);
    return paper;
}

void PagedReport::SetUp(QPrinter& printer) const {
    printer.setDocName(title_);
    // Puts the origin at the corner of the sheet rather than of the printable area, because
    // textArea_ is measured from there.
    printer.setFullPage(true);
    printer.setPageSize(Paper().pageSize());
    printer.setPageOrientation(Paper().orientation());
}

void PagedReport::Print(QPagedPaintDevice& device) const {
    const auto require = [&](bool succeeded) {
        if (!succeeded) throw Error("Impossibile stampare " + title_.toStdString() + ".");
    };
    QPainter painter;
    require(painter.begin(&device));
    // A barcode would not survive JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // From document pixels to device dots: 1200 dpi against 96 gives a factor of 12.5.
    painter.scale(device.logicalDpiX() / DocumentDotsPerInch(), device.logicalDpiY() / DocumentDotsPerInch());
    const QPageRanges wanted = device.pageRanges();
    bool first = true;
    for (int number = 1; number <= PageCount(); ++number) {
        if (!wanted.isEmpty() && !wanted.contains(number)) continue;
        // begin has already opened the first page, so newPage runs just between painted pages: for
        // pages 3 and 4 it is called once, before 4.
        if (!std::exchange(first, false)) require(device.newPage());
        PaintPage(painter, number);
    }
    require(painter.end());
}

// Pages count from 1, the vector from 0.
void PagedReport::PaintPage(QPainter& painter, int number) const {
    const auto& [heading, body] = pages_[number - 1];
    if (heading.Height() > 0) PaintStrip(painter, heading, textArea_.top());
    PaintStrip(painter, body, textArea_.top() + heading.Height());
    PaintFooter(painter, number);
}

void PagedReport::PaintStrip(QPainter& painter, Strip strip, qreal y) const {
    // In document coordinates. It reaches over both side margins, which are equal, so the clip
    // cuts off the neighbouring rows above and below but nothing at the sides.
    const QRectF area(-textArea_.left(), strip.top, textArea_.left() * 2 + textArea_.width(), strip.Height());
    QAbstractTextDocumentLayout::PaintContext context;
    // The default palette follows the desktop, where a dark theme would make the text light.
    context.palette.setColor(QPalette::Text, Qt::black);
    // Rows that only touch the strip would be hidden on paper, yet found by a search of the PDF.
    context.clip = area.adjusted(0, 1, 0, -1);
    painter.save();
    // Brings strip.top to y: a strip that starts at 900 and belongs at 50 is moved by -850.
    painter.translate(textArea_.left(), y - strip.top);
    painter.setClipRect(area);
    document_.documentLayout()->draw(&painter, context);
    painter.restore();
}

void PagedReport::PaintFooter(QPainter& painter, int number) const {
    const qreal gap = FooterGapInMillimetres * PixelsPerMillimetre();
    const QRectF area(textArea_.left(), textArea_.bottom() + gap, textArea_.width(), gap);
    QFont font = PrintFont(FooterPoints);
    // The painter is scaled already, and would scale points once more.
    font.setPixelSize(QFontInfo(font).pixelSize());
    painter.setFont(font);
    painter.setPen(QPen(FooterColour, 0.5));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, title_);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter,
                     QString("Pagina %1 di %2").arg(number).arg(PageCount()));
}

}  // namespace velonte
