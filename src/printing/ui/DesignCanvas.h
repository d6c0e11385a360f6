#pragma once
// The page of the report designer: the bands one below the other at the
// designer's zoom, each element as a box with its text, the selected one
// with a grip at its bottom right corner. The mouse selects an element,
// moves it, resizes it by its grip and changes a band's height by its
// lower edge; every change is snapped to whole millimetres and handed to
// the designer, which makes it one undoable step.

#include "printing/ReportLayout.h"

#include <QPointF>
#include <QWidget>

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

    TReportDesigner& designer_;
    TDrag drag_ = TDrag::None;
    int dragBand_ = -1;
    QPointF pressPos_;
    QPointF dragDelta_; // mm, snapped, shown while dragging
};
