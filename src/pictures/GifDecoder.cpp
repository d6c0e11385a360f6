#include "pictures/GifDecoder.h"

#include "pictures/GifBitmap.h"
#include "pictures/GifException.h"
#include "platform/Ansi.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

constexpr int kMaxCodes = 4096; // 12-bit codes
constexpr int kMaxCodeWidth = 12;

// Reads bytes from the file with a bounds check on every read.
class TByteReader {
public:
    explicit TByteReader(QByteArrayView data) : data_(data) {}

    bool AtEnd() const { return pos_ >= data_.size(); }
    qsizetype Position() const { return pos_; }

    uint8_t Byte() {
        if (pos_ >= data_.size())
            throw EGifException(EGifException::UnexpectedEof);
        return uint8_t(data_[pos_++]);
    }
    int Word() {
        const int low = Byte();
        return low | (Byte() << 8);
    }
    QByteArrayView Bytes(qsizetype count) {
        if (count > data_.size() - pos_)
            throw EGifException(EGifException::UnexpectedEof);
        QByteArrayView bytes = data_.sliced(pos_, count);
        pos_ += count;
        return bytes;
    }
    void Skip(qsizetype count) { Bytes(count); }
    // Passes over sub-blocks up to and including the size-0 terminator; the
    // end of the data ends it as well (a missing terminator at the very end
    // of a file loses nothing).
    void SkipSubBlocks() {
        while (!AtEnd()) {
            const int size = Byte();
            if (size == 0)
                return;
            if (size > data_.size() - pos_) {
                pos_ = data_.size();
                return;
            }
            pos_ += size;
        }
    }

private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
};

// The LZW code stream of one image, spread over data sub-blocks.
class TCodeReader {
public:
    explicit TCodeReader(TByteReader& bytes) : bytes_(bytes) {}

    int Read(int width) {
        while (bitCount_ < width) {
            if (blockLeft_ == 0) {
                blockLeft_ = bytes_.Byte();
                if (blockLeft_ == 0) {
                    terminated_ = true;
                    throw EGifException(EGifException::NoData);
                }
            }
            bits_ |= uint32_t(bytes_.Byte()) << bitCount_;
            bitCount_ += 8;
            --blockLeft_;
        }
        const int code = int(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return code;
    }

    // After the end code: the rest of the current sub-block and the
    // following ones up to the terminator.
    void Finish() {
        if (terminated_)
            return;
        if (blockLeft_ > 0) {
            for (; blockLeft_ > 0 && !bytes_.AtEnd(); --blockLeft_)
                bytes_.Byte();
        }
        bytes_.SkipSubBlocks();
    }

private:
    TByteReader& bytes_;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
    int blockLeft_ = 0;
    bool terminated_ = false;
};

// Where the decoded pixels go: rows of the image in the order the file
// sends them (top to bottom, or the four interlace passes).
class TPixelWriter {
public:
    TPixelWriter(std::vector<uint8_t>& pixels, int width, int height, bool interlaced)
        : pixels_(pixels), width_(width), height_(height) {
        rows_.reserve(size_t(height));
        if (interlaced) {
            static constexpr int kStart[] = {0, 4, 2, 1};
            static constexpr int kStep[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int row = kStart[pass]; row < height; row += kStep[pass])
                    rows_.push_back(row);
        } else {
            for (int row = 0; row < height; ++row)
                rows_.push_back(row);
        }
        SetRow();
    }

    // Pixels past the last row are dropped.
    void Put(const uint8_t* from, int count) {
        while (count > 0 && row_ < height_) {
            const int take = std::min(count, width_ - column_);
            std::copy(from, from + take, rowStart_ + column_);
            from += take;
            count -= take;
            column_ += take;
            if (column_ == width_) {
                column_ = 0;
                ++row_;
                SetRow();
            }
        }
    }

private:
    void SetRow() {
        if (row_ < height_)
            rowStart_ = pixels_.data() + qint64(rows_[size_t(row_)]) * width_;
    }

    std::vector<uint8_t>& pixels_;
    int width_;
    int height_;
    std::vector<int> rows_;
    int row_ = 0;
    int column_ = 0;
    uint8_t* rowStart_ = nullptr;
};

// Decodes the LZW data of one image into the writer.
void DecodeLzw(TByteReader& bytes, int minimumSize, TPixelWriter& out) {
    if (minimumSize < 2 || minimumSize > 9)
        throw EGifException(EGifException::BadCodeSize);
    const int clear = 1 << minimumSize;
    const int end = clear + 1;

    // Code c stands for the string of prefix_[c] followed by suffix_[c];
    // length_[c] is its length, first_[c] its first character.
    // Entries past the roots are written before they are read (a code is
    // only used once it is below the next free code), so the tables are left
    // uninitialised: frames of animations are often tiny.
    std::array<uint16_t, kMaxCodes> prefix;
    std::array<uint8_t, kMaxCodes> suffix;
    std::array<uint8_t, kMaxCodes> first;
    std::array<uint16_t, kMaxCodes> length;
    for (int c = 0; c < clear; ++c) {
        prefix[size_t(c)] = 0;
        suffix[size_t(c)] = uint8_t(c);
        first[size_t(c)] = uint8_t(c);
        length[size_t(c)] = 1;
    }
    std::array<uint8_t, kMaxCodes + 1> string; // one string, written back to front

    TCodeReader codes(bytes);
    int width = minimumSize + 1;
    int next = end + 1;
    int previous = -1; // -1: right after a clear

    auto output = [&](int code, int extra) {
        // The string of `code`, plus one more character when extra >= 0.
        const int size = length[size_t(code)] + (extra >= 0 ? 1 : 0);
        int at = length[size_t(code)];
        if (extra >= 0)
            string[size_t(at)] = uint8_t(extra);
        for (int c = code; at > 0; c = prefix[size_t(c)])
            string[size_t(--at)] = suffix[size_t(c)];
        out.Put(string.data(), size);
    };

    for (;;) {
        int code = codes.Read(width);
        if (code == clear) {
            width = minimumSize + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        if (code == end) {
            if (previous < 0)
                throw EGifException(EGifException::BadCode);
            break;
        }
        if (previous < 0) {
            if (code >= next)
                code = 0;
            output(code, -1);
            previous = code;
            continue;
        }
        if (next >= kMaxCodes)
            throw EGifException(EGifException::BadBitSize);
        if (code < next) {
            output(code, -1);
            prefix[size_t(next)] = uint16_t(previous);
            suffix[size_t(next)] = first[size_t(code)];
        } else if (code == next) {
            const uint8_t character = first[size_t(previous)];
            output(previous, character);
            prefix[size_t(next)] = uint16_t(previous);
            suffix[size_t(next)] = character;
        } else {
            throw EGifException(EGifException::BadCode);
        }
        first[size_t(next)] = first[size_t(previous)];
        length[size_t(next)] = uint16_t(length[size_t(previous)] + 1);
        ++next;
        if (next == (1 << width) && width < kMaxCodeWidth)
            ++width;
        previous = code;
    }
    codes.Finish();
}

int TableEntries(uint8_t packed) {
    return 2 << (packed & 7);
}

} // namespace

TGIFDecoder::TScreen TGIFDecoder::ReadScreen(QByteArrayView data) {
    if (data.size() < 3 || !data.startsWith(QByteArrayView("GIF")))
        throw EGifException(EGifException::NotAGif);
    TByteReader bytes(data);
    bytes.Skip(6);
    TScreen screen;
    screen.width = bytes.Word();
    screen.height = bytes.Word();
    return screen;
}

void TGIFDecoder::Decode(QByteArrayView data, TSink& sink, const TLimits& limits) {
    ReadScreen(data);
    TByteReader bytes(data);
    bytes.Skip(6 + 4);
    const uint8_t screenPacked = bytes.Byte();
    bytes.Skip(2);
    if (!(screenPacked & 0x80))
        throw EGifException(EGifException::MissingColorTable);
    const QByteArrayView globalTable = bytes.Bytes(3 * TableEntries(screenPacked));

    qint64 allocated = 0;
    std::vector<uint8_t> pixels;
    while (!bytes.AtEnd()) {
        const uint8_t introducer = bytes.Byte();
        if (introducer == 0x3B)
            break;
        if (introducer == 0x21) {
            const uint8_t label = bytes.Byte();
            if (label == 0xF9 || label == 0xFE) {
                QByteArray content;
                for (;;) {
                    const int size = bytes.Byte();
                    if (size == 0)
                        break;
                    content += bytes.Bytes(size);
                }
                if (label == 0xF9) {
                    const int delay = content.size() >= 3 ? (uint8_t(content[1]) | (uint8_t(content[2]) << 8)) : 0;
                    sink.Delay(delay == 0 ? 100 : delay * 10);
                } else {
                    sink.Comment(TAnsi::ToUnicode(content));
                }
            } else {
                for (;;) {
                    const int size = bytes.Byte();
                    if (size == 0)
                        break;
                    bytes.Skip(size);
                }
            }
            continue;
        }
        if (introducer != 0x2C)
            continue; // stray bytes between blocks are passed over

        TFrame frame;
        frame.left = bytes.Word();
        frame.top = bytes.Word();
        frame.width = bytes.Word();
        frame.height = bytes.Word();
        const uint8_t packed = bytes.Byte();
        frame.localColourTable = packed & 0x80;
        frame.interlaced = packed & 0x40;
        const QByteArrayView colours = frame.localColourTable ? bytes.Bytes(3 * TableEntries(packed)) : globalTable;

        // Widths up to 65535 are held: the row store is the frame itself,
        // sized in 64 bits and checked against the limits before it exists.
        const qint64 bitmapBytes = TGIFBitmap::kPixelOffset + TGIFBitmap::Stride(frame.width) * frame.height;
        const qint64 pixelBytes = qint64(frame.width) * frame.height;
        if (frame.width == 0 || frame.height == 0 || bitmapBytes + pixelBytes > limits.frameBytes ||
            allocated + bitmapBytes > limits.totalBytes)
            throw EGifException(EGifException::BadBitmap);
        pixels.assign(size_t(pixelBytes), 0);
        TPixelWriter writer(pixels, frame.width, frame.height, frame.interlaced);
        DecodeLzw(bytes, bytes.Byte(), writer);

        frame.bitmap = TGIFBitmap::Build(frame.width, frame.height, colours, pixels.data());
        allocated += bitmapBytes;
        sink.Frame(std::move(frame));
    }
}

void TGIFDecoder::Decode(QByteArrayView data, TSink& sink) {
    Decode(data, sink, TLimits());
}
