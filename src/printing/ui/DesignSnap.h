#pragma once
// Where an element lands when the mouse moves or resizes it in the
// designer: on the grid of whole millimetres, or, when edge snapping is on
// and one of its edges comes within the tolerance of another element's
// edge, exactly on that edge. Left and right edges snap to those of the
// elements of every band (the bands share the page's width) and to the
// printable area's sides; top and bottom edges to those of the elements of
// the same band and to the band's top and bottom. The elements that move
// are no targets.

#include "printing/ReportLayout.h"
#include "printing/ui/ElementRef.h"

#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

class TDesignSnap {
public:
    // moving: the elements that move (or the one that is resized).
    TDesignSnap(const TReportLayout& layout, std::vector<TElementRef> moving, bool edges, double toleranceMm);

    // The distance (mm) the moving elements go when the mouse went `raw`:
    // the anchor's left and top land on the grid or its edges on another
    // element's; no moving element goes left of or above its band's origin.
    QPointF Move(const TElementRef& anchor, const QPointF& raw);
    // The size of `element` when its grip was pulled to give `raw`: whole
    // millimetres, or its right or bottom edge on another element's edge;
    // at least 1 mm.
    QSizeF Resize(const TElementRef& element, const QSizeF& raw);

    // Where the last Move or Resize snapped to an edge: x across the page,
    // y from the top of the anchor's band (mm).
    std::optional<double> GuideX() const { return guideX_; }
    std::optional<double> GuideY() const { return guideY_; }

private:
    const TReportElement& Element(const TElementRef& ref) const;
    bool Moving(int band, int element) const;
    std::vector<double> TargetsX() const;
    std::vector<double> TargetsY(int band) const;
    // The shift (closest first) that puts one of `edges` on a target within
    // the tolerance.
    std::optional<double> Nearest(const std::vector<double>& edges, const std::vector<double>& targets,
                                  double* target) const;

    const TReportLayout& layout_;
    std::vector<TElementRef> moving_;
    bool edges_;
    double tolerance_;
    std::optional<double> guideX_, guideY_;
};
