/*
 * Turns a raw mouse displacement or size into the snapped result the canvas uses. Move and Resize
 * start from the whole-millimetre grid. Nearest then lets an edge that lies within the tolerance
 * of a target from TargetsX or TargetsY win over the grid. Each call clears the guides first and
 * sets one only where an edge snap won, so the guides always describe the last call. The layout is
 * held by reference, so it must outlive the object and keep its band and element indexes while
 * snapping.
 */
#include "printing/ui/DesignSnap.h"

#include <algorithm>
#include <cmath>

TDesignSnap::TDesignSnap(const TReportLayout& layout, std::vector<TElementRef> moving, bool edges,
                         double toleranceMm)
    : layout_(layout), moving_(std::move(moving)), edges_(edges), tolerance_(toleranceMm) {}

const TReportElement& TDesignSnap::Element(const TElementRef& ref) const {
    return layout_.bands[size_t(ref.band)].elements[size_t(ref.element)];
}

bool TDesignSnap::Moving(int band, int element) const {
    // Compares whole references, so an element is left out of the targets only when both its band
    // and its index match a moving one.
    return std::find(moving_.begin(), moving_.end(), TElementRef{band, element}) != moving_.end();
}

std::vector<double> TDesignSnap::TargetsX() const {
    // The printable area's two sides are targets even when the layout has no elements at all.
    std::vector<double> targets{0, layout_.PrintableWidth()};
    for (int b = 0; b < int(layout_.bands.size()); ++b)
        for (int i = 0; i < int(layout_.bands[size_t(b)].elements.size()); ++i)
            if (!Moving(b, i)) {
                const TReportElement& e = layout_.bands[size_t(b)].elements[size_t(i)];
                targets.push_back(e.left);
                targets.push_back(e.left + e.width);
            }
    return targets;
}

// Only the given band's elements count, because y is measured from each band's own top.
std::vector<double> TDesignSnap::TargetsY(int band) const {
    const TReportBand& b = layout_.bands[size_t(band)];
    std::vector<double> targets{0, b.height};
    for (int i = 0; i < int(b.elements.size()); ++i)
        if (!Moving(band, i)) {
            targets.push_back(b.elements[size_t(i)].top);
            targets.push_back(b.elements[size_t(i)].top + b.elements[size_t(i)].height);
        }
    return targets;
}

std::optional<double> TDesignSnap::Nearest(const std::vector<double>& edges, const std::vector<double>& targets,
                                           double* target) const {
    if (!edges_)
        return std::nullopt;
    std::optional<double> best;
    for (double edge : edges)
        for (double t : targets)
            if (std::abs(t - edge) <= tolerance_ && (!best || std::abs(t - edge) < std::abs(*best))) {
                best = t - edge;
                *target = t;
            }
    return best;
}

QPointF TDesignSnap::Move(const TElementRef& anchor, const QPointF& raw) {
    guideX_.reset();
    guideY_.reset();
    const TReportElement& a = Element(anchor);
    const double left = a.left + raw.x(), top = a.top + raw.y();
    double target = 0;
    // The grid rounds the anchor's new left, not the distance: left 12 and raw 3.4 give
    // round(15.4) = 15, so dx is 3.
    double dx = std::round(left) - a.left;
    if (const auto shift = Nearest({left, left + a.width}, TargetsX(), &target)) {
        // A snap replaces the grid value, so the edge lands exactly on the target even when the
        // target lies off the grid.
        dx = raw.x() + *shift;
        guideX_ = target;
    }
    double dy = std::round(top) - a.top;
    if (const auto shift = Nearest({top, top + a.height}, TargetsY(anchor.band), &target)) {
        dy = raw.y() + *shift;
        guideY_ = target;
    }
    // The group keeps its shape at the bands' left and top.
    for (const TElementRef& ref : moving_) {
        // Example: moving elements at left 5 and 2 with dx -4 clamp dx to -2, and both move by -2.
        dx = std::max(dx, -Element(ref).left);
        dy = std::max(dy, -Element(ref).top);
    }
    return QPointF(dx, dy);
}

QSizeF TDesignSnap::Resize(const TElementRef& element, const QSizeF& raw) {
    guideX_.reset();
    guideY_.reset();
    const TReportElement& e = Element(element);
    double target = 0;
    double width = std::round(raw.width());
    // A snap that would leave the element less than 1 mm wide is ignored, and the rounded width
    // stays.
    if (const auto shift = Nearest({e.left + raw.width()}, TargetsX(), &target); shift && target - e.left >= 1) {
        width = target - e.left;
        guideX_ = target;
    }
    double height = std::round(raw.height());
    if (const auto shift = Nearest({e.top + raw.height()}, TargetsY(element.band), &target);
        shift && target - e.top >= 1) {
        height = target - e.top;
        guideY_ = target;
    }
    // The 1 mm floor also catches a raw size that rounds to 0 or below.
    return QSizeF(std::max(1.0, width), std::max(1.0, height));
}
