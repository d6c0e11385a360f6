// The JPEG wrapper against golden decodes made by the library's own
// command-line decoder (and ImageMagick for CMYK), its scale rule, its
// baseline quality-90 encoder and its refusals.

#include "PictureTestSupport.h"

#include "pictures/JpegCodec.h"

namespace {

QImage Decode(const char* file, int scale = 1, TJpegDct dct = TJpegDct::Quality) {
    return TJpegCodec::Decode(ReadAll(Corpus(QLatin1String(file))), scale, dct);
}

// The marker segments of a JPEG file up to the first scan.
QList<int> Markers(const QByteArray& jpeg) {
    QList<int> markers;
    for (qsizetype at = 2; at + 4 <= jpeg.size();) {
        const int marker = uchar(jpeg[at + 1]);
        markers << marker;
        if (marker == 0xDA)
            break;
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return markers;
}

} // namespace

TEST(JpegCodecTest, DecodesMatchTheGoldenDecodes) {
    const struct {
        const char* jpeg;
        const char* golden;
        int scale;
        TJpegDct dct;
    } cases[] = {
        {"baseline.jpg", "baseline.ppm", 1, TJpegDct::Quality},
        {"progressive.jpg", "progressive.ppm", 1, TJpegDct::Quality},
        {"truncated.jpg", "truncated.ppm", 1, TJpegDct::Quality}, // the missing part grey, as the library fills it
        {"grey.jpg", "grey.pgm", 1, TJpegDct::Quality},
        {"cover.jpg", "cover.ppm", 1, TJpegDct::Quality},
        {"cover.jpg", "cover-s2.ppm", 2, TJpegDct::Quality},
        {"cover.jpg", "cover-s4.ppm", 4, TJpegDct::Quality},
        {"cover.jpg", "cover-s8.ppm", 8, TJpegDct::Quality},
        {"cover.jpg", "cover-s2-fast.ppm", 2, TJpegDct::Speed},
        {"cover.jpg", "cover-s4-fast.ppm", 4, TJpegDct::Speed},
        {"cover.jpg", "cover-s8-fast.ppm", 8, TJpegDct::Speed},
    };
    for (const auto& c : cases) {
        const QImage image = Decode(c.jpeg, c.scale, c.dct);
        EXPECT_EQ(image.format(), QImage::Format_RGB888) << c.jpeg;
        const QImage golden(Corpus(QLatin1String(c.golden)));
        ASSERT_FALSE(golden.isNull()) << c.golden;
        QPoint at;
        EXPECT_EQ(MaxChannelDifference(image, golden, &at), 0)
            << c.jpeg << " 1/" << c.scale << " at " << at.x() << "," << at.y();
    }
    // CMYK (stored inverted, as Adobe writes it) comes out as the colours
    // ImageMagick gives; the two conversions round differently.
    EXPECT_LE(MaxChannelDifference(Decode("cmyk.jpg"), QImage(Corpus(QStringLiteral("cmyk.png")))), 4);
    EXPECT_TRUE(TJpegCodec::ReadHeader(ReadAll(Corpus(QStringLiteral("cmyk.jpg")))).cmyk);
    EXPECT_TRUE(TJpegCodec::ReadHeader(ReadAll(Corpus(QStringLiteral("progressive.jpg")))).progressive);
}

TEST(JpegCodecTest, ThumbScaleCoversTheControl) {
    // s = the picture's smaller side, d = the control's side on that axis.
    const struct {
        int pw, ph, cw, ch, scale;
    } cases[] = {
        {4000, 3000, 254, 360, 8},   // d = 360 < 375 = s/8
        {4000, 3000, 254, 375, 4},   // s/8 <= d < s/4
        {4000, 3000, 254, 749, 4},
        {4000, 3000, 254, 750, 2},   // s/4 <= d < s/2
        {4000, 3000, 254, 1500, 1},  // d >= s/2
        {3000, 4000, 374, 100, 8},   // portrait: the width counts
        {3000, 4000, 375, 100, 4},
        {100, 100, 5, 5, 8},
        {15, 15, 1, 1, 8},           // 1 < 1.875
        {16, 16, 2, 2, 4},           // 2 = 16/8: not less
    };
    for (const auto& c : cases)
        EXPECT_EQ(TJpegCodec::ThumbScale(c.pw, c.ph, c.cw, c.ch), c.scale)
            << c.pw << "x" << c.ph << " in " << c.cw << "x" << c.ch;
}

TEST(JpegCodecTest, EncodesBaselineAtQualityNinety) {
    const QImage source = Decode("cover.jpg");
    const QByteArray jpeg = TJpegCodec::Encode(source, 90);
    const QList<int> markers = Markers(jpeg);
    EXPECT_TRUE(markers.contains(0xC0)) << "baseline frame";
    EXPECT_FALSE(markers.contains(0xC2)) << "no progressive frame";
    // Quality 90 scales the standard luminance table so that its first entry
    // (16) becomes 16 × 20 / 100 = 3.
    const qsizetype dqt = jpeg.indexOf(QByteArray::fromHex("ffdb"));
    ASSERT_GT(dqt, 0);
    EXPECT_EQ(uchar(jpeg[dqt + 5]), 3);
    const QImage back = TJpegCodec::Decode(jpeg);
    EXPECT_EQ(back.size(), source.size());
    EXPECT_LE(MaxChannelDifference(back, source), 64); // lossy, but the same picture
    // An indexed bitmap (as stored BMPs often are) encodes as colour.
    QImage indexed = source.convertToFormat(QImage::Format_Indexed8);
    EXPECT_EQ(TJpegCodec::ReadHeader(TJpegCodec::Encode(indexed)).components, 3);
}

TEST(JpegCodecTest, RefusalsAndLimits) {
    for (const QByteArray& bad : {QByteArray(), ReadAll(Corpus(QStringLiteral("bad/text.jpg"))),
                                  ReadAll(Corpus(QStringLiteral("plain.gif"))),
                                  ReadAll(Corpus(QStringLiteral("baseline.jpg"))).left(100)})
        EXPECT_THROW(TJpegCodec::Decode(bad), EJpegError);
    EXPECT_THROW(TJpegCodec::Decode(ReadAll(Corpus(QStringLiteral("baseline.jpg"))), 3), EJpegError);
    // A header claiming 60000 × 60000 is refused before anything is allocated.
    QByteArray huge = ReadAll(Corpus(QStringLiteral("baseline.jpg")));
    const qsizetype sof = huge.indexOf(QByteArray::fromHex("ffc0"));
    ASSERT_GT(sof, 0);
    huge[sof + 5] = char(0xEA), huge[sof + 6] = char(0x60); // height 60000
    huge[sof + 7] = char(0xEA), huge[sof + 8] = char(0x60); // width 60000
    TJpegCodec::TLimits limits;
    limits.memoryBytes = 64 << 20;
    EXPECT_THROW(TJpegCodec::Decode(huge, 1, TJpegDct::Quality, limits), EJpegError);
    EXPECT_EQ(TJpegCodec::ReadHeader(huge).width, 60000);
    try {
        TJpegCodec::Decode(ReadAll(Corpus(QStringLiteral("bad/text.jpg"))));
    } catch (const EJpegError& error) {
        EXPECT_FALSE(error.Message().isEmpty()); // the library's own words
    }
}
