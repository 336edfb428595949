#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include "host/desktop/page_breaks.h"
#include "host/reports/report.h"

namespace velonte {

// A report laid out on A4, the same for the preview, a printer and a PDF.
class PagedReport {
public:
    explicit PagedReport(const RenderedReport& report);

    const QString& Title() const { return title_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // The whole sheet: the margins are the report's own.
    QPageLayout Paper() const;
    void SetUp(QPrinter& printer) const;

    // Paints the pages that the device asks for. Throws Error when it does not take them.
    void Print(QPagedPaintDevice& device) const;

private:
    void PaintPage(QPainter& painter, int number) const;
    void PaintStrip(QPainter& painter, Strip strip, qreal y) const;
    void PaintFooter(QPainter& painter, int number) const;

    QString title_;
    bool landscape_;
    // In the document's pixels.
    QRectF textArea_;
    QTextDocument document_;
    std::vector<Page> pages_;
};

}  // namespace velonte
