#pragma once
// Lines up the designer's selected elements with the first of them, the
// reference: their left, right, top or bottom edges, their horizontal or
// vertical centres, or their width or height. Top, bottom and vertical
// centre are measured from each element's own band's top, so that elements
// of different bands line up the same way as elements of one. No element is
// pushed left of or above its band's origin.

#include "printing/ReportLayout.h"
#include "printing/ui/ElementRef.h"

#include <vector>

enum class TAlignKind { Left, Right, Top, Bottom, HorizontalCentre, VerticalCentre, SameWidth, SameHeight };

class TDesignAlignment {
public:
    // The layout with the elements of the selection after the first lined
    // up with the first; the layout as it is for fewer than two elements.
    static TReportLayout Aligned(const TReportLayout& layout, const std::vector<TElementRef>& selection,
                                 TAlignKind kind);
};
