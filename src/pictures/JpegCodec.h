#pragma once
// TJpegCodec: the program's small wrapper around the JPEG library. It
// decodes at full size or at 1/2, 1/4 or 1/8 (the library scales while it
// decodes, which makes previews of large covers cheap), always into 24-bit
// RGB, with either the quality-optimised (accurate integer) or the
// speed-optimised (fast integer) inverse DCT, and encodes baseline JPEG at a
// given quality (the program uses 90). Greyscale, RGB, YCbCr, CMYK and YCCK
// files are read; progressive files are decoded to their final scan.
//
// Every failure is an EJpegError; the library's warnings about damaged data
// (a truncated file, for example) do not fail the decode: the missing part
// comes out grey, as the library fills it. What a decode may allocate is
// bounded (TLimits), and so is the number of scans, so that no input makes
// it run away.

#include "pictures/JpegError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <functional>

enum class TJpegDct { Quality, Speed };

class TJpegCodec {
public:
    struct TInfo {
        int width = 0;
        int height = 0;
        int components = 0;
        bool progressive = false;
        bool cmyk = false; // CMYK or YCCK
    };

    struct TLimits {
        qint64 memoryBytes = qint64(512) << 20; // the library's working memory and the output image, each
        int maxScans = 500;                     // scans of a progressive file
    };

    // The header only: size and kind. Throws EJpegError for data that is no
    // JPEG file.
    static TInfo ReadHeader(QByteArrayView data);

    // Decodes into a QImage::Format_RGB888 image of the scaled size
    // (ceil(width / scaleDenom) × ceil(height / scaleDenom)). scaleDenom is
    // 1, 2, 4 or 8. Throws EJpegError.
    static QImage Decode(QByteArrayView data, int scaleDenom, TJpegDct dct, const TLimits& limits);
    // As above, reporting each slice of rows as soon as it is decoded: the
    // image (rows not decoded yet are black), the first row of the slice and
    // its number of rows. The image is valid only during the call, and a copy
    // kept beyond it would make the decoder copy the whole image at the next
    // slice. A slice is about a sixteenth of the height (at least 8 rows).
    using TSliceDone = std::function<void(const QImage& image, int firstRow, int rows)>;
    static QImage Decode(QByteArrayView data, int scaleDenom, TJpegDct dct, const TLimits& limits,
                         const TSliceDone& sliceDone);
    static QImage Decode(QByteArrayView data, int scaleDenom = 1, TJpegDct dct = TJpegDct::Quality);

    // Baseline JPEG of the image, colour (YCbCr 4:2:0 as the library's
    // defaults give it), at the quality (1..100). Throws EJpegError.
    static QByteArray Encode(const QImage& image, int quality = 90);

    // The decode scale for a control: s is the picture's smaller side, d the
    // control's side along the same axis (the control's width when the
    // picture is narrower than high, else its height). 8 when d < s/8, 4 when
    // d < s/4, 2 when d < s/2, else 1 (floating-point comparisons).
    static int ThumbScale(int pictureWidth, int pictureHeight, int controlWidth, int controlHeight);
};
