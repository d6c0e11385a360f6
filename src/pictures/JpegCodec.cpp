#include "pictures/JpegCodec.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t
#include <cstdlib>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// The library reports a fatal error by calling error_exit, which must not
// return: it jumps back to the call that started the work. Only C calls and
// plain data lie between that call and the jump, so no destructor is skipped.
struct TErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    int maxScans;
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<TErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void OutputMessage(j_common_ptr) {
    // Warnings and traces stay quiet: damaged data still decodes.
}

// Ends a progressive decode that has too many scans (such files exist
// only to make a decoder spin).
void Progress(j_common_ptr info) {
    if (!info->is_decompressor)
        return;
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    auto* manager = reinterpret_cast<TErrorManager*>(info->err);
    if (decompress->input_scan_number > manager->maxScans) {
        std::snprintf(manager->message, sizeof manager->message, "Too many scans in the JPEG file");
        std::longjmp(manager->jump, 1);
    }
}

void InitErrors(TErrorManager& manager, int maxScans) {
    jpeg_std_error(&manager.pub);
    manager.pub.error_exit = ErrorExit;
    manager.pub.output_message = OutputMessage;
    manager.message[0] = '\0';
    manager.maxScans = maxScans;
}

// The library's message of the failure that jumped back.
EJpegError Failure(const TErrorManager& manager) {
    return EJpegError(QString::fromLocal8Bit(manager.message));
}

// A decompressor with its header read. Everything that can jump lives in
// the C calls of Start(); destroy() runs in every case.
struct TDecompressor {
    jpeg_decompress_struct info{};
    TErrorManager errors{};
    jpeg_progress_mgr progress{};

    TDecompressor() { info.err = nullptr; }
    ~TDecompressor() {
        if (info.err)
            jpeg_destroy_decompress(&info);
    }
};

// Adobe files store CMYK inverted; the library hands the bytes on as they
// are. Red = C × K / 255 etc. on the inverted values gives the colour.
void CmykToRgb(const JSAMPLE* cmyk, uchar* rgb, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x) {
        int c = cmyk[4 * x], m = cmyk[4 * x + 1], y = cmyk[4 * x + 2], k = cmyk[4 * x + 3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        rgb[3 * x] = uchar(c * k / 255);
        rgb[3 * x + 1] = uchar(m * k / 255);
        rgb[3 * x + 2] = uchar(y * k / 255);
    }
}

} // namespace

TJpegCodec::TInfo TJpegCodec::ReadHeader(QByteArrayView data) {
    TDecompressor d;
    InitErrors(d.errors, 0);
    d.info.err = &d.errors.pub;
    if (setjmp(d.errors.jump))
        throw Failure(d.errors);
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    TInfo result;
    result.width = int(d.info.image_width);
    result.height = int(d.info.image_height);
    result.components = d.info.num_components;
    result.progressive = d.info.progressive_mode;
    result.cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    return result;
}

QImage TJpegCodec::Decode(QByteArrayView data, int scaleDenom, TJpegDct dct, const TLimits& limits) {
    return Decode(data, scaleDenom, dct, limits, nullptr);
}

QImage TJpegCodec::Decode(QByteArrayView data, int scaleDenom, TJpegDct dct, const TLimits& limits,
                          const TSliceDone& sliceDone) {
    if (scaleDenom != 1 && scaleDenom != 2 && scaleDenom != 4 && scaleDenom != 8)
        throw EJpegError(QStringLiteral("Invalid JPEG scale 1/%1").arg(scaleDenom));
    if (data.isEmpty())
        throw EJpegError(QStringLiteral("Empty input file"));
    TDecompressor d;
    InitErrors(d.errors, limits.maxScans);
    d.info.err = &d.errors.pub;
    QImage image;
    std::vector<JSAMPLE> row;
    if (setjmp(d.errors.jump))
        throw Failure(d.errors);
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = long(std::min<qint64>(limits.memoryBytes, LONG_MAX));
    d.progress.progress_monitor = Progress;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&d.info, TRUE);
    const bool cmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    d.info.scale_num = 1;
    d.info.scale_denom = unsigned(scaleDenom);
    d.info.dct_method = dct == TJpegDct::Quality ? JDCT_ISLOW : JDCT_IFAST;
    d.info.do_fancy_upsampling = dct == TJpegDct::Quality ? TRUE : FALSE;
    d.info.buffered_image = FALSE;
    jpeg_calc_output_dimensions(&d.info);
    const qint64 outputBytes = qint64(d.info.output_width) * d.info.output_height * 3;
    if (outputBytes > limits.memoryBytes) {
        std::snprintf(d.errors.message, sizeof d.errors.message, "JPEG image too large (%ux%u)",
                      d.info.output_width, d.info.output_height);
        std::longjmp(d.errors.jump, 1);
    }
    jpeg_start_decompress(&d.info);
    image = QImage(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        std::snprintf(d.errors.message, sizeof d.errors.message, "Not enough memory for the JPEG image");
        std::longjmp(d.errors.jump, 1);
    }
    if (cmyk)
        row.resize(size_t(d.info.output_width) * 4);
    const bool inverted = d.info.saw_Adobe_marker;
    // Without a listener the whole height is one slice: no extra work.
    const JDIMENSION slice =
        sliceDone ? std::max<JDIMENSION>(8, (d.info.output_height + 15) / 16) : d.info.output_height;
    if (sliceDone)
        image.fill(Qt::black); // what a listener shows of the rows still to come
    bool ended = false;
    while (!ended && d.info.output_scanline < d.info.output_height) {
        const JDIMENSION first = d.info.output_scanline;
        const JDIMENSION end = std::min(d.info.output_height, first + slice);
        while (d.info.output_scanline < end) {
            uchar* line = image.scanLine(int(d.info.output_scanline));
            JSAMPROW target = cmyk ? row.data() : line;
            if (jpeg_read_scanlines(&d.info, &target, 1) != 1) {
                ended = true;
                break;
            }
            if (cmyk)
                CmykToRgb(row.data(), line, d.info.output_width, inverted);
        }
        // Called between the library's calls: an exception from the listener
        // leaves through the decompressor's destructor, not across C frames.
        if (sliceDone && d.info.output_scanline > first)
            sliceDone(image, int(first), int(d.info.output_scanline - first));
    }
    jpeg_finish_decompress(&d.info);
    return image;
}

QImage TJpegCodec::Decode(QByteArrayView data, int scaleDenom, TJpegDct dct) {
    return Decode(data, scaleDenom, dct, TLimits());
}

QByteArray TJpegCodec::Encode(const QImage& source, int quality) {
    if (source.isNull())
        throw EJpegError(QStringLiteral("Empty image"));
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    struct TCompressor {
        jpeg_compress_struct info{};
        TErrorManager errors{};
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        ~TCompressor() {
            if (info.err)
                jpeg_destroy_compress(&info);
            std::free(buffer);
        }
    } c;
    InitErrors(c.errors, 0);
    c.info.err = &c.errors.pub;
    if (setjmp(c.errors.jump))
        throw Failure(c.errors);
    jpeg_create_compress(&c.info);
    jpeg_mem_dest(&c.info, &c.buffer, &c.size);
    c.info.image_width = JDIMENSION(image.width());
    c.info.image_height = JDIMENSION(image.height());
    c.info.input_components = 3;
    c.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, quality, TRUE);
    jpeg_start_compress(&c.info, TRUE);
    while (c.info.next_scanline < c.info.image_height) {
        JSAMPROW line = const_cast<JSAMPROW>(image.constScanLine(int(c.info.next_scanline)));
        jpeg_write_scanlines(&c.info, &line, 1);
    }
    jpeg_finish_compress(&c.info);
    return QByteArray(reinterpret_cast<const char*>(c.buffer), qsizetype(c.size));
}

int TJpegCodec::ThumbScale(int pictureWidth, int pictureHeight, int controlWidth, int controlHeight) {
    const bool narrow = pictureWidth < pictureHeight;
    const double s = narrow ? pictureWidth : pictureHeight;
    const double d = narrow ? controlWidth : controlHeight;
    if (d < s / 8)
        return 8;
    if (d < s / 4)
        return 4;
    if (d < s / 2)
        return 2;
    return 1;
}
