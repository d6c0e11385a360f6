#pragma once
// An element of a layout by where it stands: the band's index in the layout
// and the element's index in that band.

struct TElementRef {
    int band = -1;
    int element = -1;
    bool operator==(const TElementRef&) const = default;
};
