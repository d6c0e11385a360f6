#pragma once
// THintBubble: the picture of a speech-bubble hint — the text laid out, the
// side of the cursor the bubble goes to, its shape (a rounded box with a tail
// of three shrinking circles pointing at the cursor), the drop shadow and the
// window mask. Pure drawing and geometry, so that every rule can be checked
// without a screen; TZebHintWindow shows the result.
//
// Geometry of a bubble window of W × H pixels with shadow depth SD:
//   the box and its tail fill w × h = (W − SD) × (H − SD) at (0, 0);
//   the shadow is the same shape moved by (SD, SD);
//   the box is h − 20 high, the 20 pixels left over hold the tail, at the
//   bottom for the two "above" sides and at the top for the "below" sides;
//   the tail sits on the side of the cursor: left for the "right" sides,
//   right for the "left" sides.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

// The side of the cursor the bubble is shown on.
enum class THintPosition { hpAboveLeft, hpAboveRight, hpBelowLeft, hpBelowRight };

// What every bubble is drawn with.
struct THintSettings {
    QColor color = QColor(255, 255, 0); // fill of the box
    QFont font;                         // the hint text
    int defaultWidth = 150;             // widest text line before it wraps, pixels
    THintPosition position = THintPosition::hpAboveRight; // preferred side
    int shadowDepth = 10;               // offset of the shadow, pixels
};

class THintBubble {
public:
    static constexpr int kMaxChars = 256;       // longest text drawn
    static constexpr int kBlankAt = 49;         // where a long word gets its blank
    static constexpr int kLongWithoutBlank = 50; // longer than this without a blank gets one
    static constexpr int kCursorGap = 10;       // between the cursor and the window
    static constexpr QRgb kShadowGrey = 0xFF808080;

    // Where the window goes and what is in it.
    struct TPlacement {
        QRect window;        // on the screen, W × H
        THintPosition side;  // the side actually used
        QRect textRect;      // inside the window
    };

    // The text as drawn: a text longer than 50 characters without a blank
    // gets one after its 49th character so that it can wrap, each "^M"
    // becomes a line break, and at most 256 characters remain.
    static QString BubbleText(const QString& hint);
    // The size of the wrapped text: lines at most defaultWidth wide (a
    // single longer word keeps its width), as many lines as needed.
    static QSize TextSize(const QString& text, const QFont& font, int defaultWidth);
    // The side and the window for a text of textSize with the cursor at
    // `cursor` on a screen whose usable area is `screen`. The preferred side
    // is left for its opposite when the window would cross the screen's
    // edge there.
    static TPlacement Place(QPoint cursor, QSize textSize, int shadowDepth, THintPosition preferred,
                            const QRect& screen);
    // The outline of box and tail for a window of `window` size, turned so
    // that the tail points at the cursor from `side`.
    static QPainterPath Shape(QSize window, int shadowDepth, THintPosition side);
    // The window's picture. With a background (the screen under the
    // window), the shadow darkens it (grey AND background, as a shadow on
    // paper) and the bubble is painted over it; the result is opaque and
    // meant for a masked window. Without one, the picture has a transparent
    // ground and a half-transparent shadow, for a translucent window.
    static QImage Render(const QString& text, const TPlacement& placement, const THintSettings& settings,
                         const QImage& background);
    // The pixels of the window that belong to the bubble or its shadow.
    static QRegion Mask(const TPlacement& placement, int shadowDepth);
    // Text flags for measuring and drawing alike.
    static constexpr int kTextFlags = Qt::AlignHCenter | Qt::TextWordWrap;
};
