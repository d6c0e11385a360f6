#pragma once
// The data a TGIFImage shares with the images assigned from it: a copy of
// the complete GIF file and the logical screen size from its header.
// Immutable once made; held through std::shared_ptr<const TGIFData>, which
// does the reference counting.

#include <QByteArray>

struct TGIFData {
    QByteArray bytes;
    int width = 0;  // logical screen width from the header
    int height = 0; // logical screen height from the header
};
