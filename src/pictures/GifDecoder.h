#pragma once
// The GIF decoder: reads a GIF87a/GIF89a file and hands every image of it,
// in file order, to a sink as an in-memory 8-bit bitmap file (TGIFBitmap),
// together with the frame delays and the comment. It never writes outside
// its buffers and never allocates more than its limits allow; every failure
// is an EGifException with a specific number.
//
// File layout read here (numbers little-endian):
//   header            6 bytes  "GIF" + version ("87a", "89a"; not checked)
//   screen descriptor 7 bytes  width(2) height(2) packed(1) background(1) aspect(1)
//                              packed bit 7: global colour table present (required),
//                              bits 0-2: n, the table has 2^(n+1) RGB entries
//   global table      3 × 2^(n+1) bytes
//   blocks until ';' (0x3B) or the end of the data:
//     '!' (0x21) label sub-blocks…  extension; sub-blocks are a size byte and
//                                   that many bytes, ended by a size of 0
//        label 0xF9 graphic control: byte 1-2 of its data = delay in 1/100 s
//        label 0xFE comment: the bytes of all sub-blocks are the text
//     ',' (0x2C) image descriptor 9 bytes: left(2) top(2) width(2) height(2)
//                packed(1): bit 7 local table (2^(n+1) entries follow),
//                bit 6 interlaced
//                then the LZW minimum code size (1 byte, 2..9) and the data
//                sub-blocks
//     any other byte is passed over
//
// LZW: codes are read least-significant bit first across the data
// sub-blocks. Clear = 2^size, end = clear + 1; after a clear the code width
// is size + 1 and the next free code end + 1; the width grows when the next
// free code reaches 2^width, up to 12 bits (4096 entries).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TGIFDecoder {
public:
    // What the decoder may allocate for pixels. A frame whose bitmap would
    // exceed frameBytes, or frames that together would exceed totalBytes,
    // raise "Bad bitmap" (10) instead.
    struct TLimits {
        qint64 frameBytes = qint64(256) << 20;
        qint64 totalBytes = qint64(1) << 30;
    };

    struct TFrame {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool interlaced = false;
        bool localColourTable = false;
        QByteArray bitmap; // the TGIFBitmap file of the frame
    };

    class TSink {
    public:
        virtual ~TSink() = default;
        virtual void Frame(TFrame&& frame) = 0;
        // A graphic control extension: its delay in milliseconds (a delay of
        // 0 is reported as 100 ms).
        virtual void Delay(int milliseconds) = 0;
        // A comment extension; a later comment replaces an earlier one.
        virtual void Comment(const QString& text) = 0;
    };

    struct TScreen {
        int width = 0;
        int height = 0;
    };

    // The logical screen size from the header. Throws "Not a GIF file" (2)
    // when the data does not begin with "GIF" and "Unexpected EOF" (6) when
    // it ends before the screen descriptor.
    static TScreen ReadScreen(QByteArrayView data);

    // Decodes the whole file into the sink. Throws EGifException; whatever
    // reached the sink before the error stays with the sink.
    static void Decode(QByteArrayView data, TSink& sink, const TLimits& limits);
    static void Decode(QByteArrayView data, TSink& sink);
};
