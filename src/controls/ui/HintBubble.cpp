/*
 * Lays out and draws a speech-bubble hint beside the cursor with static functions used in turn:
 * BubbleText prepares the text, TextSize measures it, Place picks the side and the window and text
 * rectangles, Render paints the bubble and its shadow, and Mask gives the window's shape. Render
 * and Mask both take their outline from Shape, which is drawn for the above-right side and
 * mirrored for the others, so the mask follows the painted bubble.
 */
#include "controls/ui/HintBubble.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace {

// The two "above" sides; the "below" sides are the rest.
bool IsAbove(THintPosition side) {
    return side == THintPosition::hpAboveLeft || side == THintPosition::hpAboveRight;
}

bool IsLeft(THintPosition side) {
    return side == THintPosition::hpAboveLeft || side == THintPosition::hpBelowLeft;
}

} // namespace

QString THintBubble::BubbleText(const QString& hint) {
    QString text = hint;
    // A long hint without any blank gets one at kBlankAt, so the text can break there.
    if (!text.contains(QLatin1Char(' ')) && text.size() > kLongWithoutBlank)
        text.insert(kBlankAt, QLatin1Char(' '));
    // The two characters "^M" become a line break before the cut, so each counts as one character
    // of kMaxChars.
    text.replace(QStringLiteral("^M"), QStringLiteral("\n"));
    return text.left(kMaxChars);
}

QSize THintBubble::TextSize(const QString& text, const QFont& font, int defaultWidth) {
    // The height given is only where measuring starts: the text takes as
    // many lines as it needs.
    const QFontMetrics metrics(font);
    // A zero or negative width is measured as 1.
    return metrics.boundingRect(QRect(0, 0, std::max(1, defaultWidth), 100), kTextFlags, text).size();
}

THintBubble::TPlacement THintBubble::Place(QPoint cursor, QSize textSize, int shadowDepth,
                                           THintPosition preferred, const QRect& screen) {
    // Example: text 100×30 with shadow 4 gives a window of 124×74: 10 pixels at each side of the
    // text, the 20-pixel tail strip, 10 above and below the text, and the shadow.
    const int width = textSize.width() + 20 + shadowDepth;
    const int height = textSize.height() + 40 + shadowDepth;
    // Would the window cross that edge of the screen on that side?
    const bool left = cursor.x() - width - kCursorGap < screen.left();
    const bool right = screen.left() + screen.width() < cursor.x() + width + kCursorGap;
    const bool top = cursor.y() - height - kCursorGap < screen.top();
    const bool bottom = screen.top() + screen.height() < cursor.y() + height + kCursorGap;

    using P = THintPosition;
    P side = preferred;
    switch (preferred) {
    case P::hpAboveLeft:
        // Blocked on both axes, the side moves to the opposite corner; blocked on one, only that
        // axis flips. Example: AboveLeft near the top left corner becomes BelowRight. The new side
        // is not checked again.
        side = left && top ? P::hpBelowRight : left ? P::hpAboveRight : top ? P::hpBelowLeft : P::hpAboveLeft;
        break;
    case P::hpAboveRight:
        side = right && top ? P::hpBelowLeft : right ? P::hpAboveLeft : top ? P::hpBelowRight : P::hpAboveRight;
        break;
    case P::hpBelowLeft:
        side = left && bottom ? P::hpAboveRight : left ? P::hpBelowRight : bottom ? P::hpAboveLeft : P::hpBelowLeft;
        break;
    case P::hpBelowRight:
        side = right && bottom ? P::hpAboveLeft : right ? P::hpBelowLeft : bottom ? P::hpAboveRight : P::hpBelowRight;
        break;
    }

    // A left side puts the window's right edge a gap to the left of the cursor; an above side puts
    // its bottom edge a gap above it.
    const int x = IsLeft(side) ? cursor.x() - width - kCursorGap : cursor.x() + kCursorGap;
    const int y = IsAbove(side) ? cursor.y() - height - kCursorGap : cursor.y() + kCursorGap;
    QRect text(QPoint(0, 0), textSize);
    // The text sits 10 pixels inside the box: at y 10 when the box is on top, at y 30 when the
    // 20-pixel tail strip lies above it.
    text.translate(10, IsAbove(side) ? 10 : 30);
    return {QRect(x, y, width, height), side, text};
}

QPainterPath THintBubble::Shape(QSize window, int shadowDepth, THintPosition side) {
    // The outline leaves out the shadow depth; the shadow copy, moved by shadowDepth, fills the
    // rest of the window.
    const qreal w = window.width() - shadowDepth;
    const qreal h = window.height() - shadowDepth;
    // Drawn for the side "above right": the box on top, the tail at its
    // bottom left, its circles shrinking towards the cursor.
    QPainterPath box;
    // The box leaves the bottom 20 pixels free for the tail.
    box.addRoundedRect(QRectF(0, 0, w, h - 20), 15, 15);
    QPainterPath tail;
    // Three circles of 5, 7 and 8 pixels, the smallest in the bottom left corner next to the
    // cursor, the largest touching the box's lower edge.
    tail.addEllipse(QRectF(0, h - 5, 5, 5));
    tail.addEllipse(QRectF(7, h - 12, 7, 7));
    tail.addEllipse(QRectF(12, h - 20, 8, 8));
    const QPainterPath shape = box.united(tail);

    QTransform turn;
    if (IsLeft(side))
        turn = turn * QTransform(-1, 0, 0, 1, w, 0);
    if (!IsAbove(side))
        turn = turn * QTransform(1, 0, 0, -1, 0, h);
    return turn.map(shape);
}

QImage THintBubble::Render(const QString& text, const TPlacement& placement, const THintSettings& settings,
                           const QImage& background) {
    const QSize size = placement.window.size();
    const QPainterPath shape = Shape(size, settings.shadowDepth, placement.side);
    const QPainterPath shadow = shape.translated(settings.shadowDepth, settings.shadowDepth);
    const bool onBackground = !background.isNull();

    QImage image;
    if (onBackground) {
        // Takes the background's top left part at the window's size as the picture to draw on.
        image = background.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), size));
    } else {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    QPainter painter(&image);
    if (onBackground) {
        // The screen shows through the shadow darkened, as grey ANDed onto it.
        painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        painter.setPen(QColor::fromRgb(kShadowGrey));
        painter.setBrush(QColor::fromRgb(kShadowGrey));
        painter.drawPath(shadow);
        // Back to normal painting for the bubble.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Without a background, the shadow is black at an alpha of 96 over a transparent picture.
        painter.setBrush(QColor(0, 0, 0, 96));
        painter.drawPath(shadow);
    }
    // In both cases the bubble is drawn smoothed, with a one-pixel black outline and the colour
    // from the settings.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(settings.color);
    painter.drawPath(shape);
    painter.setFont(settings.font);
    painter.setPen(Qt::black);
    // Adds vertical centring to the text flags inside the placed text rectangle.
    painter.drawText(placement.textRect, kTextFlags | Qt::AlignVCenter, text);
    return image;
}

QRegion THintBubble::Mask(const TPlacement& placement, int shadowDepth) {
    // Drawn like the picture, outline included, without smoothing: a pixel
    // belongs to the window exactly when the bubble or its shadow covers it.
    const QPainterPath shape = Shape(placement.window.size(), shadowDepth, placement.side);
    // Shadow, then bubble, in opaque black on transparency; the alpha mask turns every covered
    // pixel into a set bit, and the bitmap gives the region.
    QImage covered(placement.window.size(), QImage::Format_ARGB32_Premultiplied);
    covered.fill(Qt::transparent);
    QPainter painter(&covered);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawPath(shape.translated(shadowDepth, shadowDepth));
    painter.drawPath(shape);
    painter.end();
    return QRegion(QBitmap::fromImage(covered.createAlphaMask()));
}
