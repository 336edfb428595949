/*
 * Turns an Icon value into a QIcon, taken either from the application's current Qt style or
 * painted here. The painted ones go through Drawn, which sets up a transparent square pixmap with
 * a common pen and brush and lets a small function draw on it. IconOf chooses between the two
 * sources with a single switch. Nothing is kept between calls, so each call builds its icon again,
 * and a QApplication must exist first, since pixmaps and the style depend on it.
 */
#include "host/desktop/icons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <functional>

namespace velonte {
namespace {

// The drawings below give their coordinates as plain numbers for a square of 32. Only Glyph scales
// with Side, so another value would crop the drawings or leave a margin.
constexpr int Side = 32;
const QColor Ink(0x33, 0x4d, 0x6e);
const QColor Paper(0xf4, 0xf6, 0xf9);
const QColor Warning(0xc0, 0x39, 0x2b);

// The function passed in is called before Drawn returns and is not stored, so it may capture its
// caller's locals by reference, as Glyph does.
QIcon Drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(Side, Side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Shapes are filled as well as outlined, so a later one covers what lies beneath it. The order
    // of the calls in a drawing therefore matters.
    painter.setBrush(Paper);
    draw(painter);
    return QIcon(pixmap);
}

// The letter height is set in pixels, 32 * 3 / 4 = 24, so that it fits the square whatever the
// resolution of the screen.
QIcon Glyph(const QString& text, const QColor& colour = Ink) {
    return Drawn([&](QPainter& painter) {
        QFont font = QApplication::font();
        font.setBold(true);
        font.setPixelSize(Side * 3 / 4);
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(0, 0, Side, Side), Qt::AlignCenter, text);
    });
}

QIcon Magnifier() {
    return Drawn([](QPainter& painter) {
        painter.drawEllipse(QRectF(5, 5, 16, 16));
        // The ring has its centre at 13,13 and a radius of 8. The handle starts about 8.5 from the
        // centre, so its thick stroke joins the rim without crossing the glass.
        painter.setPen(QPen(Ink, 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(19, 19), QPointF(27, 27));
    });
}

QIcon Printer() {
    return Drawn([](QPainter& painter) {
        painter.drawRect(QRectF(9, 4, 14, 8));
        // The body hides the lower edge of the sheet above it, and the printed sheet, drawn next,
        // hides part of the body.
        painter.drawRoundedRect(QRectF(3, 11, 26, 11), 2, 2);
        painter.drawRect(QRectF(9, 18, 14, 10));
        painter.drawLine(QPointF(12, 22), QPointF(20, 22));
        painter.drawLine(QPointF(12, 25), QPointF(18, 25));
    });
}

// A warehouse with its door half down: goods held in storage. The style's own drive icon has no large
// size, and would leave its button shorter than the others.
QIcon Warehouse() {
    return Drawn([](QPainter& painter) {
        QPainterPath shed;
        shed.moveTo(3, 13);
        shed.lineTo(16, 4);
        shed.lineTo(29, 13);
        shed.lineTo(29, 28);
        shed.lineTo(3, 28);
        shed.closeSubpath();
        painter.drawPath(shed);
        // The door reaches from 16 down to the floor at 28, and the lines at 20 and 24 divide it
        // into three equal slats.
        painter.drawRect(QRectF(9, 16, 14, 12));
        painter.drawLine(QPointF(9, 20), QPointF(23, 20));
        painter.drawLine(QPointF(9, 24), QPointF(23, 24));
    });
}

QIcon Pencil() {
    return Drawn([](QPainter& painter) {
        QPainterPath body;
        body.moveTo(6, 26);
        body.lineTo(8, 19);
        body.lineTo(22, 5);
        body.lineTo(27, 10);
        body.lineTo(13, 24);
        body.closeSubpath();
        painter.drawPath(body);
        // Both ends lie on the long edges of the body, so the line marks off a band parallel to
        // the blunt end.
        painter.drawLine(QPointF(19, 8), QPointF(24, 13));
    });
}

QIcon Copies() {
    return Drawn([](QPainter& painter) {
        painter.drawRect(QRectF(5, 5, 15, 18));
        painter.drawRect(QRectF(12, 10, 15, 18));
    });
}

// A row going in between two others.
QIcon RowBetween() {
    return Drawn([](QPainter& painter) {
        painter.drawRect(QRectF(4, 4, 24, 6));
        painter.drawRect(QRectF(4, 22, 24, 6));
        painter.drawLine(QPointF(10, 16), QPointF(28, 16));
        // The two slanted strokes meet at 10,16, where the middle line starts, and so form an
        // arrowhead in the gap between the rows.
        painter.drawLine(QPointF(4, 12), QPointF(10, 16));
        painter.drawLine(QPointF(4, 20), QPointF(10, 16));
    });
}

QIcon Truck() {
    return Drawn([](QPainter& painter) {
        painter.drawRect(QRectF(3, 8, 16, 13));
        QPainterPath cab;
        cab.moveTo(19, 12);
        cab.lineTo(25, 12);
        cab.lineTo(29, 17);
        cab.lineTo(29, 21);
        cab.lineTo(19, 21);
        cab.closeSubpath();
        painter.drawPath(cab);
        // The wheels come last and in solid ink, to cover the lower edge of the truck at 21.
        painter.setBrush(Ink);
        painter.drawEllipse(QRectF(6, 20, 6, 6));
        painter.drawEllipse(QRectF(21, 20, 6, 6));
    });
}

QIcon Calendar() {
    return Drawn([](QPainter& painter) {
        painter.drawRoundedRect(QRectF(4, 6, 24, 22), 2, 2);
        painter.drawLine(QPointF(4, 12), QPointF(28, 12));
        painter.drawLine(QPointF(10, 3), QPointF(10, 8));
        painter.drawLine(QPointF(22, 3), QPointF(22, 8));
        // An outline 2.2 wide would make the 3 by 2 day marks run together, so they are filled
        // only.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Ink);
        // The marks start at 7, 12, 17 and 22 across and at 15, 19 and 23 down. The last one ends
        // at 25,25, inside the page.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 4; ++column)
                painter.drawRect(QRectF(7 + column * 5, 15 + row * 4, 3, 2));
        }
    });
}

QIcon Standard(QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); }

}  // namespace

QIcon IconOf(Icon icon) {
    switch (icon) {
        case Icon::New:
            return Standard(QStyle::SP_FileIcon);
        case Icon::Edit:
            return Pencil();
        case Icon::Save:
            return Standard(QStyle::SP_DialogSaveButton);
        case Icon::Cancel:
            return Standard(QStyle::SP_DialogCancelButton);
        case Icon::Delete:
            return Standard(QStyle::SP_TrashIcon);
        case Icon::Find:
            return Magnifier();
        case Icon::First:
            return Standard(QStyle::SP_MediaSkipBackward);
        case Icon::Previous:
            return Standard(QStyle::SP_MediaSeekBackward);
        case Icon::Next:
            return Standard(QStyle::SP_MediaSeekForward);
        case Icon::Last:
            return Standard(QStyle::SP_MediaSkipForward);
        case Icon::Print:
            return Printer();
        case Icon::Layout:
            return Standard(QStyle::SP_FileDialogDetailedView);
        case Icon::Run:
            return Standard(QStyle::SP_MediaPlay);
        case Icon::Stop:
            return Standard(QStyle::SP_MediaStop);
        case Icon::Pick:
            return Standard(QStyle::SP_DialogOkButton);
        case Icon::Close:
            return Standard(QStyle::SP_DialogCloseButton);
        case Icon::Load:
            return Standard(QStyle::SP_DialogOpenButton);
        case Icon::Storage:
            return Warehouse();
        case Icon::Copy:
            return Copies();
        case Icon::Remove:
            return Standard(QStyle::SP_DialogDiscardButton);
        case Icon::InsertRow:
            return RowBetween();
        case Icon::Up:
            return Standard(QStyle::SP_ArrowUp);
        case Icon::Down:
            return Standard(QStyle::SP_ArrowDown);
        case Icon::Done:
            return Standard(QStyle::SP_DialogApplyButton);
        case Icon::Undone:
            return Standard(QStyle::SP_DialogResetButton);
        case Icon::Cash:
            return Glyph("€");
        case Icon::NoCash:
            return Glyph("€", Warning);
        case Icon::Vehicle:
            return Truck();
        case Icon::Tariff:
            return Glyph("%");
    }
    // Reached only by a value that no case names; the button then gets an empty icon.
    return {};
}

QIcon CalendarIcon() { return Calendar(); }

QIcon SearchListIcon() { return Magnifier(); }

}  // namespace velonte
