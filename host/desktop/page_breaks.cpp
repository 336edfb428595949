/*
 * Collects the heights at which a laid-out document may be cut, then fills each page up to the
 * last of them that fits. BreakFinder walks the top-level paragraphs, tables and frames in order,
 * carrying along how far down it has come and whether a title came just before. Each break also
 * carries the table heading to repeat, which the page that starts there takes over.
 */
#include "host/desktop/page_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextTable>

#include <algorithm>
#include <limits>

namespace velonte {
namespace {

// A height at which a page may begin.
struct Break {
    qreal y;
    bool forced = false;
    Strip heading;
};

class BreakFinder {
public:
    BreakFinder(const QTextDocument& document, qreal pageHeight)
        : document_(document), layout_(*document.documentLayout()), pageHeight_(pageHeight) {}

    // From top to bottom. The last is the end of the document.
    std::vector<Break> Find() {
        for (auto item = document_.rootFrame()->begin(); !item.atEnd(); ++item) {
            if (const auto* table = qobject_cast<QTextTable*>(item.currentFrame())) {
                AddTable(*table);
            } else if (item.currentFrame()) {
                AddFrame(*item.currentFrame());
            } else {
                AddParagraph(item.currentBlock());
            }
        }
        // The lines of a tall row are gathered cell by cell, so their heights go back up at each
        // new cell, while NextBreak's search needs them ascending.
        std::ranges::stable_sort(breaks_, {}, &Break::y);
        breaks_.push_back({.y = end_, .forced = true});
        return breaks_;
    }

private:
    // Offers a break above a piece, unless a title came just before it. A forced break wins over
    // the title, but counts for nothing at the top of the document, where it would only make an
    // empty page.
    void Open(const QRectF& area, QTextFormat::PageBreakFlags policy) {
        const bool forced = policy.testFlag(QTextFormat::PageBreak_AlwaysBefore) && end_ > 0;
        if (forced || !afterTitle_) breaks_.push_back({area.top(), forced});
        afterTitle_ = false;
        end_ = std::max(end_, area.bottom());
    }

    void AddParagraph(const QTextBlock& block) {
        const QTextBlockFormat format = block.blockFormat();
        // Returning before Open leaves afterTitle_ as it is, so a blank paragraph between a title
        // and its text does not part them, and blank ones at the end add no height.
        if (block.text().isEmpty() && format.pageBreakPolicy() == QTextFormat::PageBreak_Auto) return;
        Open(layout_.blockBoundingRect(block), format.pageBreakPolicy());
        AddLines(block, 1, {});
        afterTitle_ = format.headingLevel() > 0;
    }

    void AddLines(const QTextBlock& block, int firstLine, Strip heading) {
        const qreal top = layout_.blockBoundingRect(block).top();
        for (int line = firstLine; line < block.layout()->lineCount(); ++line) {
            breaks_.push_back({top + block.layout()->lineAt(line).y(), false, heading});
        }
    }

    void AddFrame(const QTextFrame& frame) {
        Open(layout_.frameBoundingRect(const_cast<QTextFrame*>(&frame)),
             frame.frameFormat().pageBreakPolicy());
    }

    void AddTable(const QTextTable& table) {
        QRectF area = layout_.frameBoundingRect(const_cast<QTextTable*>(&table));
        // Qt reports the frame from where the first row's text begins, below the padding and border of its
        // cells.
        if (table.rows() > 0) area.setTop(std::min(area.top(), RowTop(table, 0)));
        Open(area, table.frameFormat().pageBreakPolicy());
        const int firstRow = table.format().headerRowCount();
        if (firstRow >= table.rows()) return;
        qreal top = RowTop(table, firstRow);
        const Strip heading = firstRow > 0 ? Strip{RowTop(table, 0), top} : Strip{};
        for (int row = firstRow; row < table.rows(); ++row) {
            const qreal bottom = row + 1 < table.rows() ? RowTop(table, row + 1) : area.bottom();
            // No break is offered above the first body row, which keeps the heading with it, nor
            // below a subtitle row.
            if (row > firstRow && !IsSubtitle(table, row - 1)) breaks_.push_back({top, false, heading});
            // A row that cannot fit on a page even below the heading may be cut between its lines:
            // with a heading of 30 and a page of 800, a row of 780 is.
            if (heading.Height() + bottom - top > pageHeight_) AddLinesOfRow(table, row, heading);
            top = bottom;
        }
    }

    void AddLinesOfRow(const QTextTable& table, int row, Strip heading) {
        const int end = table.cellAt(row, table.columns() - 1).lastPosition();
        QTextBlock block = document_.findBlock(table.cellAt(row, 0).firstPosition());
        for (; block.isValid() && block.position() <= end; block = block.next()) AddLines(block, 0, heading);
    }

    static bool IsSubtitle(const QTextTable& table, int row) {
        // In a table of one column every row would pass for a subtitle, and no row could start a
        // page.
        return table.columns() > 1 && table.cellAt(row, 0).columnSpan() == table.columns();
    }

    qreal RowTop(const QTextTable& table, int row) const {
        qreal top = std::numeric_limits<qreal>::max();
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // A cell that spans down from an earlier row has its text up there and would pull this
            // row's top too high.
            if (cell.row() != row) continue;
            const QTextTableCellFormat format = cell.format().toTableCellFormat();
            const qreal padding = format.hasProperty(QTextFormat::TableCellTopPadding)
                                      ? format.topPadding()
                                      : table.format().cellPadding();
            // Collapsed borders are drawn across the cell's edge: half of one may lie above it.
            const qreal border =
                format.hasProperty(QTextFormat::TableCellTopBorder) ? 2 * format.topBorder() : 0;
            const qreal text = layout_.blockBoundingRect(document_.findBlock(cell.firstPosition())).top();
            top = std::min(top, text - padding - border);
        }
        return top;
    }

    const QTextDocument& document_;
    const QAbstractTextDocumentLayout& layout_;
    qreal pageHeight_;
    std::vector<Break> breaks_;
    // The lowest bottom reached so far; zero also means that nothing has been opened yet.
    qreal end_ = 0;
    bool afterTitle_ = false;
};

// Where the page that begins at `start` ends. What has no break within a page is cut at the page's edge.
Break NextBreak(const std::vector<Break>& breaks, const Break& start, qreal pageHeight) {
    // The repeated heading takes its room from the body: a page from 1000 with a height of 800 and
    // a heading of 30 ends at 1770 at the latest. Of breaks at 1500, 1760 and 1790 it then takes
    // 1760.
    const qreal limit = start.y + pageHeight - start.heading.Height();
    Break last{limit};
    // Skips the breaks at the page's own start, which would otherwise give a page of no height.
    auto next = std::ranges::upper_bound(breaks, start.y, {}, &Break::y);
    for (; next != breaks.end() && next->y <= limit && !last.forced; ++next) last = *next;
    return last;
}

}  // namespace

std::vector<Page> CutIntoPages(const QTextDocument& document, qreal pageHeight) {
    const std::vector<Break> breaks = BreakFinder(document, pageHeight).Find();
    std::vector<Page> pages;
    Break start{0};
    do {
        // A heading of over half a page is not repeated, so the body keeps at least half of each
        // page and the loop moves on.
        if (start.heading.Height() > pageHeight / 2) start.heading = {};
        const Break end = NextBreak(breaks, start, pageHeight);
        pages.push_back({start.heading, {start.y, end.y}});
        start = end;
    } while (start.y < breaks.back().y);
    return pages;
}

}  // namespace velonte
