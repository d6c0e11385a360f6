#pragma once
// The page of the report designer: the bands one below the other at the
// designer's zoom, each element as a box with its text, the selected ones
// in blue and the first selected with a grip at its bottom right corner.
// The mouse selects an element (Ctrl or Shift adds it to the selection or
// takes it out), moves the selection, resizes the first selected element
// by its grip and changes a band's height by its lower edge. Moves and
// sizes snap to whole millimetres or to other elements' edges (a guide line
// shows the edge while dragging); the result goes to the designer, which
// makes it one undoable step.

#include "printing/ReportLayout.h"
#include "printing/ui/ElementRef.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>

#include <optional>

class TReportDesigner;

class TDesignCanvas : public QWidget {
    Q_OBJECT

public:
    TDesignCanvas(TReportDesigner& designer, QWidget* parent = nullptr);

    // Pixels per millimetre at the current zoom.
    double Scale() const;
    // Where a band's top lies on the canvas (pixels).
    double BandTop(int band) const;
    // The canvas position of a point of a band given in millimetres.
    QPointF ToCanvas(int band, double xMm, double yMm) const;
    void LayoutChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class TDrag { None, Move, Resize, BandHeight };
    static constexpr double kBandGap = 18; // px: the band's caption bar
    QRectF ElementRect(int band, const TReportElement& element) const;

    // Works out where the drag has got to (snapped) from the mouse.
    void Drag(const QPointF& position);

    TReportDesigner& designer_;
    TDrag drag_ = TDrag::None;
    bool moved_ = false; // the mouse went further than a click's jitter
    int dragBand_ = -1;
    TElementRef anchor_; // the element under the mouse when a move began
    QPointF pressPos_;
    QPointF dragDelta_; // mm, snapped: a move or a band's height change
    QSizeF dragSize_;   // mm, snapped: a resize
    std::optional<double> guideX_, guideY_; // mm: the edge snapped to
};
