// libFuzzer target of the JPEG wrapper: header, decode at the scale the
// first byte chooses, and for small pictures the quality-90 encode of the
// result. Any input must decode or fail with an EJpegError, within the
// memory and scan limits. Seeds: tests/data/pictures/*.jpg.

#include "pictures/JpegCodec.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    static const int kScales[] = {1, 2, 4, 8};
    const int scale = kScales[data[0] & 3];
    const TJpegDct dct = (data[0] & 4) ? TJpegDct::Speed : TJpegDct::Quality;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    TJpegCodec::TLimits limits;
    limits.memoryBytes = 64 << 20;
    limits.maxScans = 100;
    try {
        TJpegCodec::ReadHeader(bytes);
        const QImage image = TJpegCodec::Decode(bytes, scale, dct, limits);
        if (image.isNull())
            __builtin_trap(); // success means pixels
        if (qint64(image.width()) * image.height() <= 256 * 256)
            TJpegCodec::ReadHeader(TJpegCodec::Encode(image, 90));
    } catch (const EJpegError&) {
    }
    return 0;
}
