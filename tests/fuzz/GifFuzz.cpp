// libFuzzer target of the GIF decoder: any input must decode or fail with an
// EGifException, within the limits (no crash, no hang, no allocation past
// them). Every frame's bitmap file is loaded as the program loads it. Seeds: tests/data/pictures/*.gif and bad/*.gif.

#include "pictures/GifBitmap.h"
#include "pictures/GifDecoder.h"
#include "pictures/GifException.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

namespace {

class TSink : public TGIFDecoder::TSink {
public:
    void Frame(TGIFDecoder::TFrame&& frame) override {
        const QImage image = TGIFBitmap::Load(frame.bitmap);
        if (image.isNull() || image.width() != frame.width || image.height() != frame.height)
            __builtin_trap(); // a frame bitmap of ours that we cannot load is a fault
    }
    void Delay(int milliseconds) override {
        if (milliseconds < 10 && milliseconds != 100)
            __builtin_trap();
    }
    void Comment(const QString&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TGIFDecoder::TLimits limits;
    limits.frameBytes = 16 << 20;
    limits.totalBytes = 64 << 20;
    TSink sink;
    try {
        TGIFDecoder::Decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), sink, limits);
    } catch (const EGifException& error) {
        if (error.Code() < 1 || error.Code() > 10)
            __builtin_trap();
    }
    return 0;
}
