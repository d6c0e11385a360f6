#pragma once
// The in-memory 8-bit bitmap file a decoded GIF frame becomes before it is
// loaded as a picture. Layout (all numbers little-endian):
//
//   offset size  field
//   0      2     "BM"
//   2      4     file size = 1078 + stride × height
//   6      4     reserved, 0
//   10     4     offset of the pixel data = 1078
//   14     4     info header size = 40
//   18     4     width in pixels
//   22     4     height in pixels (positive: rows stored bottom-up)
//   26     2     planes = 1
//   28     2     bits per pixel = 8
//   30     4     compression = 0 (none)
//   34     4     size of the pixel data = stride × height
//   38     4     horizontal resolution = 143 pixels per metre
//   42     4     vertical resolution = 143 pixels per metre
//   46     4     colours used = 0 (all 256)
//   50     4     important colours = 0
//   54     1024  256 palette entries: blue, green, red, 0; entries past the
//                colour table are black
//   1078   ...   rows from the last to the first, each `width` index bytes
//                padded with zeros to stride = width rounded up to 4

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <cstdint>

class TGIFBitmap {
public:
    static constexpr int kPixelOffset = 1078;

    // The bytes of a row in the file: width rounded up to a multiple of 4.
    static qint64 Stride(qint64 width) { return (width + 3) / 4 * 4; }

    // Builds the file. `pixels` holds width × height colour indexes, top row
    // first; `colours` holds the colour table as red, green, blue triples
    // (at most 256 of them are used). The caller has checked that the size
    // fits in memory (see TGIFDecoder's limits).
    static QByteArray Build(int width, int height, QByteArrayView colours, const uint8_t* pixels);

    // Loads a file of exactly this layout (as Build makes it) into an 8-bit
    // indexed image; a null image when the bytes are not of this layout.
    // Frames take this path instead of the general bitmap reader: it reads
    // only what Build writes, so it is short and checks every field.
    static QImage Load(QByteArrayView file);
};
