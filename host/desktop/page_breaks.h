#pragma once

#include <QTextDocument>

#include <vector>

namespace velonte {

// A strip across a document that is laid out as one endless page.
struct Strip {
    qreal Height() const { return bottom - top; }

    qreal top = 0;
    qreal bottom = 0;
};

struct Page {
    // The heading rows of a table that began on an earlier page; often empty.
    Strip heading;
    Strip body;
};

// Cuts between lines and between table rows, where Qt's own paging would cut through a row. A title, a
// table's heading and a row of a single cell stay with what follows. There is always a page.
std::vector<Page> CutIntoPages(const QTextDocument& document, qreal pageHeight);

}  // namespace velonte
