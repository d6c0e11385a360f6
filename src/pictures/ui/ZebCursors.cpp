/*
 * Draws the custom cursors at run time: each is a transparent 32 × 32 pixmap with a path stroked
 * by Outlined. Cursor builds a cursor on the first request for its number and keeps it in a static
 * hash, so later requests get the stored cursor. Name maps the same numbers to fixed names; an
 * unknown number gives an arrow cursor and an empty name.
 */
#include "pictures/ui/ZebCursors.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A 32 × 32 cursor picture: black shapes with a white outline, so that
// they show on any picture.
QPixmap Canvas() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void Outlined(QPainter& painter, const QPainterPath& path) {
    painter.setRenderHint(QPainter::Antialiasing);
    // The wide white stroke goes first and the thin black one over it, which leaves a white rim
    // 0.75 px wide on each side of the black line.
    painter.setPen(QPen(Qt::white, 3));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPath(path);
}

QCursor Grab(bool horizontal) {
    QPixmap pixmap = Canvas();
    QPainter painter(&pixmap);
    QPainterPath path;
    // A double arrow along the axis with a bar across it.
    if (horizontal) {
        path.moveTo(3, 16), path.lineTo(29, 16);
        path.moveTo(8, 11), path.lineTo(3, 16), path.lineTo(8, 21);
        path.moveTo(24, 11), path.lineTo(29, 16), path.lineTo(24, 21);
        path.moveTo(16, 10), path.lineTo(16, 22);
    } else {
        path.moveTo(16, 3), path.lineTo(16, 29);
        path.moveTo(11, 8), path.lineTo(16, 3), path.lineTo(21, 8);
        path.moveTo(11, 24), path.lineTo(16, 29), path.lineTo(21, 24);
        path.moveTo(10, 16), path.lineTo(22, 16);
    }
    Outlined(painter, path);
    painter.end();
    // The hot spot is the middle of the 32 × 32 picture, where the bar crosses the arrow.
    return QCursor(pixmap, 16, 16);
}

QCursor Lupe(bool plus) {
    QPixmap pixmap = Canvas();
    QPainter painter(&pixmap);
    QPainterPath path;
    path.addEllipse(QPointF(12, 12), 8, 8);
    path.moveTo(18, 18), path.lineTo(29, 29);
    path.moveTo(8, 12), path.lineTo(16, 12);
    if (plus)
        path.moveTo(12, 8), path.lineTo(12, 16);
    Outlined(painter, path);
    painter.end();
    // The hot spot is the lens centre (12, 12) of the circle of radius 8, not the end of the
    // handle.
    return QCursor(pixmap, 12, 12);
}

QCursor Hand() {
    QPixmap pixmap = Canvas();
    QPainter painter(&pixmap);
    QPainterPath path;
    // An open hand: palm and four fingers.
    path.addRoundedRect(QRectF(9, 14, 15, 14), 4, 4);
    // The fingers start at x 9, 13, 17 and 21, each 3 wide; the outer two start 3 pixels lower (y
    // 7) than the middle two (y 4).
    for (int finger = 0; finger < 4; ++finger)
        path.addRoundedRect(QRectF(9 + finger * 4, 4 + (finger == 0 || finger == 3 ? 3 : 0), 3, 12), 1.5, 1.5);
    path.addRoundedRect(QRectF(4, 15, 6, 3), 1.5, 1.5);
    Outlined(painter, path);
    painter.end();
    return QCursor(pixmap, 16, 16);
}

} // namespace

QCursor TZebCursors::Cursor(int number) {
    static QHash<int, QCursor> cursors;
    auto it = cursors.find(number);
    if (it != cursors.end())
        return *it;
    QCursor cursor;
    switch (number) {
    case HGrab:
        cursor = Grab(true);
        break;
    case VGrab:
        cursor = Grab(false);
        break;
    case LupePlus:
        cursor = Lupe(true);
        break;
    case LupeMinus:
        cursor = Lupe(false);
        break;
    case Hand:
        // Inside the class, Hand names the member used as a case label, so the qualified name is
        // needed to reach the drawing function.
        cursor = ::Hand();
        break;
    default:
        // Unknown numbers are neither drawn nor cached; each call returns a new arrow cursor.
        return QCursor(Qt::ArrowCursor);
    }
    cursors.insert(number, cursor);
    return cursor;
}

QString TZebCursors::Name(int number) {
    switch (number) {
    case HGrab:
        return QStringLiteral("CRZEBIHGRAB");
    case VGrab:
        return QStringLiteral("CRZEBIVGRAB");
    case LupePlus:
        return QStringLiteral("CRZEBILUPEPLUS");
    case LupeMinus:
        return QStringLiteral("CRZEBILUPEMINUS");
    case Hand:
        return QStringLiteral("CRZEBIHAND");
    default:
        return QString();
    }
}
