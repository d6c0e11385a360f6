/*
 * Keeps the view state of one picture (zoom, pan offsets, selection and caption) and paints it.
 * PictureChanged decodes the picture into picBitmap_, whose size (PicW/PicH) drives every zoom
 * computation. The zoom methods change zoom_ and the offsets, and Place, called by each Paint,
 * settles the offsets against the client size before anything is drawn. Paint composes the picture
 * in the back buffer and copies it to the painter, then draws the selection outline with a phase
 * the caller advances through NextPhase, and finally the caption on top.
 */
#include "pictures/PictureView.h"

#include "pictures/GIFImage.h"
#include "pictures/JpegCodec.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr int kMaxZoomIn = 10000; // "+" stops here
constexpr int kMinZoomOut = 6;    // "-" stops here
constexpr int kZoomStep = 5;
// From this PicW × Zoom on only the visible part of the picture is scaled.
constexpr qint64 kVisiblePartFrom = 500000;

} // namespace

void TPictureView::SetZoom(int zoom, QSize client) {
    // With an empty picture Fit does nothing, so a zoom of 0 or less then stays stored as given.
    zoom_ = zoom;
    if (zoom <= 0)
        Fit(client);
}

void TPictureView::SetStretch(bool stretch, QSize client) {
    stretch_ = stretch;
    if (stretch)
        Fit(client);
}

void TPictureView::SetCaption(const QString& caption) {
    caption_ = caption;
    captionText_ = caption;
    captionText_.replace(QStringLiteral("[WIDTH]"), QString::number(picture_.Width()));
    captionText_.replace(QStringLiteral("[HEIGHT]"), QString::number(picture_.Height()));
}

void TPictureView::PictureChanged(QSize client) {
    // The decode scale must be set before Image() is taken below, because it decides the size of
    // the bitmap and so PicW/PicH.
    if (picture_.Kind() == TPicture::TKind::Jpeg) {
        if (showThumb_)
            picture_.SetJpegScale(TJpegCodec::ThumbScale(picture_.FullWidth(), picture_.FullHeight(), client.width(),
                                                         client.height()),
                                  TJpegDct::Speed);
        else
            picture_.SetJpegScale(1, TJpegDct::Quality);
    }
    picBitmap_ = QImage();
    try {
        picBitmap_ = picture_.Image();
    } catch (...) {
        SetCaption(caption_);
        throw;
    }
    SetCaption(caption_);
}

void TPictureView::FrameChanged() {
    picBitmap_ = picture_.Image();
}

int TPictureView::FitZoom(QSize client) const {
    const qint64 picW = PicW(), picH = PicH();
    if (picW * picH <= 0)
        return 0;
    // Fits by width first and falls back to height when the height would overflow. For a client of
    // 800×600: a 1600×900 bitmap gives 50, and 450 ≤ 600 keeps it; a 1000×1200 bitmap gives 80,
    // but 960 > 600, so 600·100/1200 = 50.
    qint64 zoom = qint64(client.width()) * 100 / picW;
    if (client.height() < zoom * picH / 100)
        zoom = qint64(client.height()) * 100 / picH;
    return int(zoom);
}

void TPictureView::Fit(QSize client) {
    if (qint64(PicW()) * PicH() <= 0)
        return;
    zoom_ = FitZoom(client);
    offsetX_ = offsetY_ = 0;
}

void TPictureView::ZoomPicture(bool zoomIn) {
    ClearSelection();
    // The old zoomed size is kept so that the offsets can move by half the change, which keeps the
    // centre in place. A 1000-pixel-wide bitmap going from 100 to 105 grows by 50, so offsetX
    // drops by 25.
    const qint64 oldW = qint64(zoom_) * PicW() / 100, oldH = qint64(zoom_) * PicH() / 100;
    if (zoomIn) {
        if (zoom_ < kMaxZoomIn)
            zoom_ += kZoomStep;
    } else if (zoom_ > kMinZoomOut) {
        // "-" acts only above 6, so stepping down from 100 ends at 5. A fitted zoom such as 8 goes
        // to 3, and one of 6 or less stays.
        zoom_ -= kZoomStep;
    }
    // A stored zoom of 0 or less, which SetZoom can leave, is raised to 1 here.
    if (zoom_ <= 1)
        zoom_ = 1;
    const qint64 newW = qint64(zoom_) * PicW() / 100, newH = qint64(zoom_) * PicH() / 100;
    offsetX_ -= (newW - oldW) / 2;
    offsetY_ -= (newH - oldH) / 2;
    stretch_ = false;
}

bool TPictureView::ZoomToRect(TSelection rect, QSize client) {
    // By value: the rectangle is often the selection that is cleared here.
    ClearSelection();
    // A rectangle with no width or no height returns true and leaves the zoom unchanged. False
    // comes only from a zoom of 0 or less, or from a width that scales to 0 picture pixels.
    if (rect.left == rect.right || rect.top == rect.bottom)
        return true; // nothing to zoom to
    const qint64 left = std::min(rect.left, rect.right);
    const qint64 top = std::min(rect.top, rect.bottom);
    const qint64 oldZoom = zoom_;
    if (oldZoom <= 0)
        return false;
    // The width is converted to picture pixels. A selection 200 wide at zoom 200 covers 100
    // pixels, so a client of 800 gives zoom 800. At zoom 1000, a 5-pixel selection gives 0 and
    // returns false.
    const qint64 width = (std::max(rect.left, rect.right) - left) * 100 / oldZoom;
    if (width == 0)
        return false;
    // The zoom is an int like the property; a rectangle narrower than a
    // picture pixel cannot make it overflow because width >= 1 here.
    const qint64 zoom = qint64(client.width()) * 100 / width;
    zoom_ = int(std::min<qint64>(zoom, std::numeric_limits<int>::max()));
    // The picture pixel at the rectangle's left edge is moved to client x 0. With left 300 at old
    // zoom 200, pixel 150 at zoom 800 gives an offset of -1200.
    offsetX_ = zoom_ * -(left * 100 / oldZoom) / 100;
    offsetY_ = zoom_ * -(top * 100 / oldZoom) / 100;
    stretch_ = false;
    return true;
}

bool TPictureView::KeyPress(QChar key, QSize client) {
    switch (key.unicode()) {
    case '+':
        ZoomPicture(true);
        return true;
    case '-':
        ZoomPicture(false);
        return true;
    case '/':
        SetZoom(100, client);
        return true;
    case '*':
        Fit(client);
        return true;
    default:
        return false;
    }
}

void TPictureView::Place(QSize client, qint64* left, qint64* top, qint64* width, qint64* height) {
    *width = qint64(zoom_) * PicW() / 100;
    *height = qint64(PicH()) * zoom_ / 100;
    // When the picture is smaller than the client, the offset is overwritten to centre it.
    // Otherwise it is clamped to [client − zoomed, 0], so no gap shows at either edge. For
    // example, client 800, zoomed 1200 and offset -500 give -400.
    auto placeAxis = [](qint64 clientSize, qint64 zoomed, qint64& offset) {
        if (zoomed < clientSize)
            offset = (clientSize - zoomed) / 2;
        else
            offset = std::clamp(offset, clientSize - zoomed, qint64(0));
    };
    placeAxis(client.width(), *width, offsetX_);
    placeAxis(client.height(), *height, offsetY_);
    *left = offsetX_;
    *top = offsetY_;
}

void TPictureView::Paint(QPainter& painter, QSize client, QImage& backBuffer, quint8 phase) {
    qint64 left, top, width, height;
    Place(client, &left, &top, &width, &height);
    const QRect clientRect(QPoint(0, 0), client);
    {
        QPainter back(&backBuffer);
        // Without smoothing, scaling uses the nearest pixel, so zoomed-in pixels show as blocks.
        back.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // A positive left or top means the picture is centred within the client on that axis, so
        // the whole buffer is filled black first. Otherwise the picture is drawn over the buffer
        // without a fill. The visible-part branch below applies, for example, to a 2000-pixel-wide
        // bitmap at zoom 300 (600000 ≥ 500000).
        if (left > 0 || top > 0) {
            back.fillRect(clientRect, Qt::black);
            if (!picBitmap_.isNull() && width > 0 && height > 0)
                back.drawImage(QRect(int(left), int(top), int(width), int(height)), picBitmap_);
        } else if (qint64(PicW()) * zoom_ >= kVisiblePartFrom) {
            // Only the part of the picture that shows is scaled.
            const qint64 sourceLeft = qint64(PicW()) * std::abs(left) / width;
            // Source rectangle in bitmap pixels from the negative offsets. For PicW 2000 at zoom
            // 300 (width 6000) and left -1500, sourceLeft is 500, and a client 800 wide adds 266,
            // so the right edge is 766. The max with 1 keeps the source at least one pixel.
            const qint64 sourceTop = std::abs(top) * PicH() / height;
            const qint64 sourceRight = qint64(client.width()) * PicW() / width + sourceLeft;
            const qint64 sourceBottom = qint64(client.height()) * PicH() / height + sourceTop;
            back.drawImage(clientRect, picBitmap_,
                           QRect(int(sourceLeft), int(sourceTop), int(std::max<qint64>(1, sourceRight - sourceLeft)),
                                 int(std::max<qint64>(1, sourceBottom - sourceTop))));
        } else if (!picBitmap_.isNull()) {
            back.drawImage(QRect(int(left), int(top), int(width), int(height)), picBitmap_);
        }
    }
    // Only the client part is copied, since the back buffer may be larger than the client.
    painter.drawImage(QPoint(0, 0), backBuffer, clientRect);
    PaintSelection(painter, phase);
    if (!captionText_.isEmpty()) {
        int flags = Qt::TextSingleLine;
        flags |= alignment_ == THorizontal::LeftJustify    ? Qt::AlignLeft
                 : alignment_ == THorizontal::RightJustify ? Qt::AlignRight
                                                           : Qt::AlignHCenter;
        flags |= alignmentVert_ == TVertical::TopJustify      ? Qt::AlignTop
                 : alignmentVert_ == TVertical::BottomJustify ? Qt::AlignBottom
                                                              : Qt::AlignVCenter;
        painter.setFont(font_);
        painter.setPen(fontColour_);
        painter.drawText(clientRect, flags, captionText_);
    }
}

quint8 TPictureView::NextPhase(quint8 phase) {
    // Two bits right per step. 0x02 and any value that shifts to 0, such as 0x03, restart at 0x80.
    phase = quint8(phase >> 2);
    return phase == 0 ? 0x80 : phase;
}

void TPictureView::PaintSelection(QPainter& painter, quint8 phase) const {
    if (selection_.IsNone())
        return;
    // The selection is stored without the pan offset; adding it gives client coordinates.
    const qint64 x1 = selection_.left + offsetX_, y1 = selection_.top + offsetY_;
    const qint64 x2 = selection_.right + offsetX_, y2 = selection_.bottom + offsetY_;
    quint8 pattern = phase;
    auto dot = [&](qint64 x, qint64 y) {
        // Each dot shifts the pattern one bit left, restarting at 1 after 0x80; bits 0x20 to 0x80
        // draw white. From phase 0x80 the dots run 5 black, 3 white and repeat, and each new phase
        // moves this start so the dashes appear to travel.
        pattern = quint8(pattern << 1);
        if (pattern == 0)
            pattern = 1;
        painter.setPen((pattern & 0xE0) ? Qt::white : Qt::black);
        painter.drawPoint(int(x), int(y));
    };
    // Top left to right, right top to bottom, bottom right to left, left
    // bottom to top: the pattern runs around the rectangle.
    const int dx = x2 >= x1 ? 1 : -1, dy = y2 >= y1 ? 1 : -1;
    for (qint64 x = x1; x != x2; x += dx)
        dot(x, y1);
    for (qint64 y = y1; y != y2; y += dy)
        dot(x2, y);
    for (qint64 x = x2; x != x1; x -= dx)
        dot(x, y2);
    for (qint64 y = y2; y != y1; y -= dy)
        dot(x1, y);
}
