/*
 * Writes and reads the one fixed 8-bit bitmap layout described in the header. Build turns a
 * decoded GIF frame (index bytes plus an RGB colour table) into such a file. Load, which the frame
 * sink uses, checks every header field and the exact size before turning the file back into an
 * indexed QImage. Rows are flipped on both paths, so Load's top row is Build's first input row.
 */
#include "pictures/GifBitmap.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

void Put16(char* at, quint16 value) {
    qToLittleEndian(value, at);
}

void Put32(char* at, quint32 value) {
    qToLittleEndian(value, at);
}

} // namespace

QByteArray TGIFBitmap::Build(int width, int height, QByteArrayView colours, const uint8_t* pixels) {
    const qint64 stride = Stride(width);
    const qint64 dataSize = stride * height;
    // Zero-filled, so the reserved fields, colour counts, row padding and palette entries past the
    // colour table need no writes. For width 5 and height 3 this gives stride 8, 24 data bytes and
    // a 1102-byte file.
    QByteArray file(qsizetype(kPixelOffset + dataSize), '\0');
    char* out = file.data();
    out[0] = 'B';
    out[1] = 'M';
    Put32(out + 2, quint32(kPixelOffset + dataSize));
    Put32(out + 10, kPixelOffset);
    Put32(out + 14, 40);
    Put32(out + 18, quint32(width));
    Put32(out + 22, quint32(height));
    Put16(out + 26, 1);
    Put16(out + 28, 8);
    Put32(out + 34, quint32(dataSize));
    Put32(out + 38, 143);
    Put32(out + 42, 143);
    const qsizetype entries = std::min<qsizetype>(colours.size() / 3, 256);
    for (qsizetype i = 0; i < entries; ++i) {
        char* entry = out + 54 + 4 * i;
        // The GIF table is red, green, blue; the file wants blue, green, red, then a zero byte.
        entry[0] = colours[3 * i + 2];
        entry[1] = colours[3 * i + 1];
        entry[2] = colours[3 * i];
    }
    for (int row = 0; row < height; ++row)
        std::memcpy(out + kPixelOffset + stride * (height - 1 - row), pixels + qint64(width) * row, size_t(width));
    return file;
}

QImage TGIFBitmap::Load(QByteArrayView file) {
    if (file.size() < kPixelOffset || file[0] != 'B' || file[1] != 'M')
        return QImage();
    const char* in = file.data();
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(in + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(in + at); };
    const qint64 width = u32(18), height = u32(22);
    // 65535 is the largest size that a GIF's 16-bit fields can give.
    if (u32(10) != quint32(kPixelOffset) || u32(14) != 40 || u16(26) != 1 || u16(28) != 8 || u32(30) != 0 ||
        width <= 0 || height <= 0 || width > 65535 || height > 65535)
        return QImage();
    const qint64 stride = Stride(width);
    // Stride and the product are 64-bit, so 65535 × 65535 does not overflow.
    if (file.size() != kPixelOffset + stride * height || u32(2) != quint32(file.size()))
        return QImage();
    QImage image(int(width), int(height), QImage::Format_Indexed8);
    if (image.isNull())
        return QImage();
    QList<QRgb> palette(256);
    for (int i = 0; i < 256; ++i) {
        const uchar* entry = reinterpret_cast<const uchar*>(in + 54 + 4 * i);
        palette[i] = qRgb(entry[2], entry[1], entry[0]);
    }
    image.setColorTable(palette);
    for (qint64 row = 0; row < height; ++row)
        std::memcpy(image.scanLine(int(row)), in + kPixelOffset + stride * (height - 1 - row), size_t(width));
    return image;
}
