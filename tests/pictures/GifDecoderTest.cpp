// The GIF decoder against golden decodes (ImageMagick) and Qt's own GIF
// reader, the byte layout of its frame bitmaps, animation timing, and the
// hostile files that must fail with their own error numbers.

#include "PictureTestSupport.h"

#include "pictures/GIFImage.h"
#include "pictures/GifBitmap.h"
#include "pictures/GifDecoder.h"
#include "pictures/GifException.h"

#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QtEndian>

namespace {

int ErrorOf(const QByteArray& bytes, const TGIFDecoder::TLimits& limits = TGIFDecoder::TLimits()) {
    TGIFImage gif;
    gif.SetLimits(limits);
    try {
        gif.LoadFromData(bytes);
        gif.Decode();
    } catch (const EGifException& error) {
        return error.Code();
    }
    return 0;
}

// A 4 × 1 GIF89a with a 4-colour global table and one image whose
// descriptor and data are given.
QByteArray TinyGif(int width, int height, QByteArray lzw, int codeSize = 2) {
    QByteArray gif("GIF89a");
    gif += char(4), gif += char(0), gif += char(1), gif += char(0);
    gif += char(0x81), gif += char(0), gif += char(0);
    gif += QByteArray::fromHex("000000ffffffff0000" "00ff00");
    gif += char(0x2C);
    gif += QByteArray(4, '\0');
    char size[4];
    qToLittleEndian(quint16(width), size);
    qToLittleEndian(quint16(height), size + 2);
    gif += QByteArray(size, 4);
    gif += char(0);
    gif += char(codeSize);
    gif += char(lzw.size());
    gif += lzw;
    gif += char(0);
    gif += ';';
    return gif;
}

} // namespace

class GifGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(GifGolden, FramesMatchTheGoldenDecodeAndQtsReader) {
    EnsureApplication();
    const QString name = QString::fromLatin1(GetParam());
    TGIFImage gif;
    gif.LoadFromFile(Corpus(name + QStringLiteral(".gif")));
    gif.Decode();
    QImageReader reference(Corpus(name + QStringLiteral(".gif")), "gif");
    ASSERT_GE(gif.Frames().size(), 1u);
    for (size_t i = 0; i < gif.Frames().size(); ++i) {
        const QImage& frame = gif.Frames()[i];
        EXPECT_EQ(frame.format(), QImage::Format_Indexed8) << "an 8-bit bitmap";
        const QImage golden(Corpus(QStringLiteral("%1-%2.ppm").arg(name).arg(i + 1)));
        ASSERT_FALSE(golden.isNull());
        QPoint at;
        EXPECT_EQ(MaxChannelDifference(frame, golden, &at), 0)
            << name.toStdString() << " frame " << i + 1 << " at " << at.x() << "," << at.y();
        const QImage qt = reference.read();
        ASSERT_FALSE(qt.isNull()) << reference.errorString().toStdString();
        EXPECT_EQ(MaxChannelDifference(frame, qt), 0) << name.toStdString() << " frame " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, GifGolden,
                         ::testing::Values("plain", "interlaced", "large", "wide", "twocolours", "animated"));

TEST(GifDecoderTest, AnimationDelaysLoopBlockCommentAndLocalTable) {
    EnsureApplication();
    TGIFImage gif;
    gif.LoadFromFile(Corpus(QStringLiteral("animated.gif")));
    EXPECT_EQ(gif.CurrentFrame(), 0);
    EXPECT_EQ(gif.Width(), 12); // from the header before decoding
    gif.Decode();
    ASSERT_EQ(gif.Frames().size(), 3u);
    EXPECT_EQ(gif.Delays(), (std::vector<int>{100, 3000}));
    EXPECT_EQ(gif.FrameDelay(1), 100);
    EXPECT_EQ(gif.FrameDelay(2), 3000);
    EXPECT_EQ(gif.FrameDelay(3), 100); // no delay of its own
    EXPECT_EQ(gif.Comment(), QStringLiteral("Movarix test animation"));
    EXPECT_EQ(gif.CurrentFrame(), 1);
    EXPECT_TRUE(gif.Animating());
    // The local table of frame 2 gives its colours.
    EXPECT_EQ(gif.Frames()[1].pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(gif.Frames()[1].pixelColor(11, 0), QColor(200, 100, 50));

    QSignalSpy changed(&gif, &TGIFImage::Changed);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        gif.AnimationTick();
        shown.push_back(gif.CurrentFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 1, 2}));
    EXPECT_EQ(changed.count(), 4);
    gif.StopAnimation();
    EXPECT_FALSE(gif.Animating());
}

TEST(GifDecoderTest, AnimationRunsOnItsTimerWithTheFrameDelays) {
    EnsureApplication();
    TGIFImage gif;
    gif.LoadFromFile(Corpus(QStringLiteral("animated.gif")));
    gif.Decode();
    QSignalSpy changed(&gif, &TGIFImage::Changed);
    // First tick after 100 ms shows frame 2, which then stays for 3000 ms.
    ASSERT_TRUE(changed.wait(1000));
    EXPECT_EQ(gif.CurrentFrame(), 2);
    EXPECT_FALSE(changed.wait(1500));
    EXPECT_EQ(gif.CurrentFrame(), 2);
}

TEST(GifDecoderTest, HostileFilesFailWithTheirNumbers) {
    EnsureApplication();
    const struct {
        const char* file;
        int code;
    } cases[] = {{"noglobal.gif", 3},     {"codesize1.gif", 7},      {"codesize10.gif", 7},
                 {"truncated.gif", 6},    {"notgif.gif", 2},         {"endafterclear.gif", 8},
                 {"nodata.gif", 5},       {"pastdictionary.gif", 8}};
    for (const auto& c : cases) {
        const QByteArray bytes = ReadAll(Corpus(QStringLiteral("bad/") + QLatin1String(c.file)));
        EXPECT_EQ(ErrorOf(bytes), c.code) << c.file;
    }
    EXPECT_EQ(EGifException::TextOf(3), QStringLiteral("Missing color table"));
    EXPECT_EQ(EGifException::TextOf(7), QStringLiteral("Bad code size"));
    TGIFImage gif;
    try {
        gif.LoadFromFile(Corpus(QStringLiteral("missing.gif")));
        ADD_FAILURE() << "a missing file loads";
    } catch (const EGifException& error) {
        EXPECT_EQ(error.Code(), 1);
        EXPECT_EQ(error.Message(), QStringLiteral("GIF file not found"));
    }
}

TEST(GifDecoderTest, EveryPrefixOfAFileDecodesOrFailsCleanly) {
    EnsureApplication();
    for (const char* name : {"plain.gif", "interlaced.gif", "animated.gif"}) {
        const QByteArray whole = ReadAll(Corpus(QLatin1String(name)));
        for (qsizetype length = 0; length < whole.size(); ++length) {
            const int code = ErrorOf(whole.left(length));
            EXPECT_TRUE(code == 0 || code == 2 || code == 5 || code == 6) << name << " cut at " << length << ": " << code;
        }
    }
}

TEST(GifDecoderTest, FramesKeptBeforeAnErrorAndTheDictionaryRule) {
    EnsureApplication();
    // The animation cut inside its third image: two frames stay.
    const QByteArray whole = ReadAll(Corpus(QStringLiteral("animated.gif")));
    TGIFImage gif;
    gif.LoadFromData(whole.left(whole.size() - 6));
    EXPECT_THROW(gif.Decode(), EGifException);
    EXPECT_EQ(gif.Frames().size(), 2u);
    EXPECT_EQ(gif.Bitmap().size(), QSize(12, 8));

    // A code past the dictionary right after a clear counts as 0: clear (4),
    // 7, 0, end (5) with 3-bit codes gives pixels 0, 0 of a 2 × 1 image.
    // Bits LSB first: 100 111 000 101 -> 0b101000111100 = 0x3C 0x0A.
    TGIFImage zero;
    zero.LoadFromData(TinyGif(2, 1, QByteArray::fromHex("3c0a")));
    zero.Decode();
    EXPECT_EQ(zero.Bitmap().pixelIndex(0, 0), 0);
    EXPECT_EQ(zero.Bitmap().pixelIndex(1, 0), 0);
}

TEST(GifDecoderTest, SizesAreCheckedBeforeAnythingIsAllocated) {
    EnsureApplication();
    // 65535 × 65535 from a 30-byte file: "Bad bitmap", not 4 GB.
    EXPECT_EQ(ErrorOf(TinyGif(65535, 65535, QByteArray::fromHex("2c"))), 10);
    EXPECT_EQ(ErrorOf(TinyGif(0, 1, QByteArray::fromHex("2c"))), 10);
    // The limits hold across frames too.
    TGIFDecoder::TLimits small;
    small.frameBytes = 1 << 20;
    small.totalBytes = 1500;
    EXPECT_EQ(ErrorOf(ReadAll(Corpus(QStringLiteral("animated.gif"))), small), 10);
    EXPECT_EQ(ErrorOf(ReadAll(Corpus(QStringLiteral("wide.gif")))), 0); // wider than 2048
}

TEST(GifDecoderTest, FrameBitmapLayout) {
    // 3 × 2 pixels, two colours: every header field and the bottom-up,
    // zero-padded rows.
    const uint8_t pixels[] = {0, 1, 0, 1, 1, 0};
    const QByteArray colours = QByteArray::fromHex("ff0000" "00ff00");
    const QByteArray bmp = TGIFBitmap::Build(3, 2, colours, pixels);
    ASSERT_EQ(bmp.size(), 1078 + 8);
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bmp.constData() + at); };
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bmp.constData() + at); };
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(u32(2), 1086u);
    EXPECT_EQ(u32(6), 0u);
    EXPECT_EQ(u32(10), 1078u);
    EXPECT_EQ(u32(14), 40u);
    EXPECT_EQ(u32(18), 3u);
    EXPECT_EQ(u32(22), 2u);
    EXPECT_EQ(u16(26), 1u);
    EXPECT_EQ(u16(28), 8u);
    EXPECT_EQ(u32(30), 0u);
    EXPECT_EQ(u32(34), 8u);
    EXPECT_EQ(u32(38), 143u);
    EXPECT_EQ(u32(42), 143u);
    EXPECT_EQ(bmp.mid(54, 12), QByteArray::fromHex("0000ff00" "00ff0000" "00000000")); // blue, green, red, 0
    EXPECT_EQ(bmp.mid(1078), QByteArray::fromHex("01010000" "00010000")); // last row first
    // The platform's bitmap reader and our own loader of this layout agree.
    const QImage image = QImage::fromData(bmp, "BMP");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 255, 0));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(0, 255, 0));
    const QImage loaded = TGIFBitmap::Load(bmp);
    EXPECT_EQ(loaded.format(), QImage::Format_Indexed8);
    EXPECT_EQ(MaxChannelDifference(loaded, image), 0);
    // Anything else is refused, not guessed at.
    for (int cut : {0, 2, 54, 1078, 1085})
        EXPECT_TRUE(TGIFBitmap::Load(bmp.left(cut)).isNull()) << cut;
    QByteArray sixteen = bmp;
    sixteen[28] = 16;
    EXPECT_TRUE(TGIFBitmap::Load(sixteen).isNull());
}

TEST(GifDecoderTest, StoredFormSharingAndBitmaps) {
    EnsureApplication();
    const QByteArray bytes = ReadAll(Corpus(QStringLiteral("plain.gif")));
    TGIFImage gif;
    gif.LoadFromData(bytes);
    QBuffer stored;
    stored.open(QIODevice::ReadWrite);
    gif.WriteData(&stored);
    EXPECT_EQ(stored.data().size(), bytes.size() + 4);
    stored.seek(0);
    TGIFImage read;
    read.ReadData(&stored);
    EXPECT_EQ(read.Bytes(), bytes); // written as loaded: no GIF writer
    // A damaged length cannot make it read or allocate past the stream.
    QByteArray damaged = stored.data();
    qToLittleEndian(quint32(0x7fffffff), damaged.data());
    QBuffer short_(&damaged);
    short_.open(QIODevice::ReadOnly);
    try {
        read.ReadData(&short_);
        ADD_FAILURE() << "a stream shorter than its length loads";
    } catch (const EGifException& error) {
        EXPECT_EQ(error.Code(), 6);
    }

    TGIFImage shared;
    shared.Assign(gif);
    EXPECT_EQ(shared.Bytes().constData(), gif.Bytes().constData()); // the same data, not a copy
    EXPECT_EQ(shared.ToBitmap().size(), QSize(37, 29));

    TGIFImage empty;
    EXPECT_TRUE(empty.Empty());
    empty.AssignBitmap(QImage(5, 4, QImage::Format_RGB32));
    EXPECT_FALSE(empty.Empty());
    EXPECT_EQ(empty.Width(), 5);
    EXPECT_EQ(ErrorOf(QByteArray("PNG")), 2);
}
