#pragma once
// TPictureView: what the picture control shows and how, without the widget:
// the picture and its decoded bitmap, zoom in percent, fit ("Stretch"), the
// pan offsets, the selection, the caption, and the painting into a back
// buffer. TZebImage (pictures/ui) puts a widget around it for the mouse,
// keys, cursors and the selection timer; the command-line tool renders
// through it into a file, so both paint the same pixels.
//
// Sizes: PicW × PicH is the decoded picture bitmap; zoomed sizes and offsets
// are kept in 64 bits because zoom × size can pass 2^31 at high zoom.

#include "pictures/Picture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

class TPictureView {
public:
    enum class THorizontal { LeftJustify, RightJustify, Center };
    enum class TVertical { TopJustify, BottomJustify, Center };

    // A selection in zoomed-picture coordinates (without the pan offset).
    // As drawn by the mouse its corners need not be ordered; all four 0
    // means no selection.
    struct TSelection {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool IsNone() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
        QRect Normalised() const {
            return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                         QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
        }
    };

    explicit TPictureView(TPicture& picture) : picture_(picture) {}

    TPicture& Picture() const { return picture_; }

    // --- properties -------------------------------------------------------
    int Zoom() const { return zoom_; }
    // Stores the zoom; 0 or less fits the picture into the client size.
    void SetZoom(int zoom, QSize client);
    bool Stretch() const { return stretch_; }
    // Stores the flag; true fits.
    void SetStretch(bool stretch, QSize client);
    bool ShowThumb() const { return showThumb_; }
    void SetShowThumb(bool showThumb) { showThumb_ = showThumb; }
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The caption with "[WIDTH]" and "[HEIGHT]" replaced (as of the last
    // picture change).
    const QString& CaptionText() const { return captionText_; }
    THorizontal Alignment() const { return alignment_; }
    void SetAlignment(THorizontal alignment) { alignment_ = alignment; }
    TVertical AlignmentVert() const { return alignmentVert_; }
    void SetAlignmentVert(TVertical alignment) { alignmentVert_ = alignment; }
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }
    QColor FontColour() const { return fontColour_; }
    void SetFontColour(QColor colour) { fontColour_ = colour; }

    qint64 OffsetX() const { return offsetX_; }
    qint64 OffsetY() const { return offsetY_; }
    void SetOffsets(qint64 x, qint64 y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    void Pan(int dx, int dy) {
        offsetX_ += dx;
        offsetY_ += dy;
    }
    int PicW() const { return picBitmap_.width(); }
    int PicH() const { return picBitmap_.height(); }
    const QImage& PictureBitmap() const { return picBitmap_; }
    // Exchanges the picture bitmap with another image: a control paints a
    // partly decoded picture this way and swaps back at once.
    void SwapBitmap(QImage& other) { picBitmap_.swap(other); }

    const TSelection& Selection() const { return selection_; }
    void SetSelection(const TSelection& selection) { selection_ = selection; }
    void ClearSelection() { selection_ = TSelection(); }

    // --- the picture ---------------------------------------------------------
    // The steps after every change of the picture: the JPEG decode scale
    // (with ShowThumb the smallest of 1/8, 1/4, 1/2, full that still covers
    // the client, speed-optimised; else full size, quality-optimised), the
    // picture bitmap, PicW/PicH and the caption text. Throws the reader's
    // error when the picture cannot be decoded; the bitmap is then empty.
    void PictureChanged(QSize client);
    // A new frame of an animated picture: only the bitmap is taken again.
    void FrameChanged();

    // --- zooming ---------------------------------------------------------------
    // Zoom so that the picture fits the client, offsets 0. Only with a
    // non-empty picture.
    void Fit(QSize client);
    // The zoom Fit would give; 0 for an empty picture.
    int FitZoom(QSize client) const;
    // One step of 5 percentage points in or out around the centre (in up to
    // 10000, out down to 1); clears the selection; Stretch becomes false.
    void ZoomPicture(bool zoomIn);
    // Zooms so that the rectangle (zoomed-picture coordinates) fills the
    // client width. False when it could not (an empty width): the caller
    // beeps. Clears the selection in every case; Stretch becomes false.
    bool ZoomToRect(TSelection rect, QSize client);
    // "+", "-", "/" (100 %), "*" (fit); false for other keys.
    bool KeyPress(QChar key, QSize client);

    // --- painting -------------------------------------------------------------
    // Paints the client area into the back buffer (at least the client's
    // size) and the back buffer onto the painter at 0,0, then the selection
    // with the phase of the moving pattern and the caption.
    void Paint(QPainter& painter, QSize client, QImage& backBuffer, quint8 phase);
    // The selection's outline alone (the timer redraws only that).
    void PaintSelection(QPainter& painter, quint8 phase) const;
    // The next phase of the moving pattern: 0x80, 0x20, 0x08, 0x02, 0x80 …
    static quint8 NextPhase(quint8 phase);
    // The zoomed picture's rectangle in client coordinates after placement
    // (centred on an axis where it is smaller than the client, else kept
    // within the client); updates the offsets as painting does.
    void Place(QSize client, qint64* left, qint64* top, qint64* width, qint64* height);

private:
    TPicture& picture_;
    QImage picBitmap_;
    int zoom_ = 100;
    bool stretch_ = false;
    bool showThumb_ = false;
    QString caption_;
    QString captionText_;
    THorizontal alignment_ = THorizontal::LeftJustify;
    TVertical alignmentVert_ = TVertical::BottomJustify;
    QFont font_;
    QColor fontColour_ = Qt::black;
    qint64 offsetX_ = 0;
    qint64 offsetY_ = 0;
    TSelection selection_;
};
