/*
 * Returns a changed copy of the layout in which each selected element after the first takes one
 * edge, centre or size from the first. Every position it sets is clamped at 0, and the input
 * layout is never changed.
 */
#include "printing/ui/DesignAlignment.h"

#include <algorithm>

TReportLayout TDesignAlignment::Aligned(const TReportLayout& layout, const std::vector<TElementRef>& selection,
                                        TAlignKind kind) {
    TReportLayout after = layout;
    if (selection.size() < 2)
        return after;
    // The reference is read from the unchanged input, so it stays fixed even if the selection
    // names the same element again further on.
    const TReportElement reference =
        layout.bands[size_t(selection.front().band)].elements[size_t(selection.front().element)];
    for (size_t i = 1; i < selection.size(); ++i) {
        TReportElement& e = after.bands[size_t(selection[i].band)].elements[size_t(selection[i].element)];
        switch (kind) {
        case TAlignKind::Left:
            e.left = reference.left;
            break;
        case TAlignKind::Right:
            // Right edges meet: with the reference at left 10 and width 50, an element 20 wide
            // gets left 40; one 70 wide would get -10, which is clamped to 0.
            e.left = std::max(0.0, reference.left + reference.width - e.width);
            break;
        case TAlignKind::Top:
            e.top = reference.top;
            break;
        case TAlignKind::Bottom:
            e.top = std::max(0.0, reference.top + reference.height - e.height);
            break;
        case TAlignKind::HorizontalCentre:
            // Centres meet: with the reference at left 10 and width 50, an element 20 wide gets
            // left 10 + (50 − 20)/2 = 25.
            e.left = std::max(0.0, reference.left + (reference.width - e.width) / 2);
            break;
        case TAlignKind::VerticalCentre:
            e.top = std::max(0.0, reference.top + (reference.height - e.height) / 2);
            break;
        case TAlignKind::SameWidth:
            e.width = reference.width;
            break;
        case TAlignKind::SameHeight:
            e.height = reference.height;
            break;
        }
    }
    return after;
}
