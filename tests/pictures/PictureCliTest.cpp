// The picture and gif-info commands of movarix-cli as a script uses them.

#include "PictureTestSupport.h"

#include "support/TempFolder.h"

#include <QProcess>

namespace {

// The outcome of one command-line run: its exit code and both output streams, decoded with the
// local 8-bit encoding.
struct TRun {
    int exitCode;
    QString out;
    QString err;
};

// Each test gets its own temporary folder, and SetUp stops the test unless `init` first exits with
// 0 there.
class PictureCliTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Run({QStringLiteral("init")}).exitCode, 0); }
    // Starts movarix-cli with the offscreen Qt platform, so no display is needed. It always passes
    // data and config folders inside the temporary folder, so runs never share a catalogue between
    // tests.
    TRun Run(const QStringList& args) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(MOVARIX_CLI),
                      QStringList{QStringLiteral("--data-dir"), folder.File(QStringLiteral("data")),
                                  QStringLiteral("--config-dir"), folder.File(QStringLiteral("cfg"))} +
                          args);
        // Waits at most 60 seconds. Both output streams are read only after this, so the whole of
        // each is captured.
        process.waitForFinished(60000);
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }
    // Shorthand for the `picture` subcommand; the arguments follow it unchanged.
    TRun Picture(const QStringList& args) { return Run(QStringList{QStringLiteral("picture")} + args); }

    TTempFolder folder;
};

} // namespace

TEST_F(PictureCliTest, SetGetInfoClearConvert) {
    ASSERT_EQ(Run({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"), QStringLiteral("Title=Eins")})
                  .exitCode,
              0);
    ASSERT_EQ(Run({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"), QStringLiteral("Title=Zwei")})
                  .exitCode,
              0);
    const QString cover = Corpus(QStringLiteral("cover.jpg"));
    // A record without a picture prints nothing at all, not even an empty line.
    EXPECT_EQ(Picture({QStringLiteral("info"), QStringLiteral("--ftsno"), QStringLiteral("1")}).out, QString());
    TRun run = Picture({QStringLiteral("set"), QStringLiteral("--ftsno"), QStringLiteral("1"), cover});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Info prints one tab-separated line: the stored kind, the width, the height and a size field.
    EXPECT_EQ(Picture({QStringLiteral("info"), QStringLiteral("--ftsno"), QStringLiteral("1")}).out,
              QStringLiteral("jpeg\t400\t300\t27516\n"));
    const QString out = folder.File(QStringLiteral("out.jpg"));
    EXPECT_EQ(Picture({QStringLiteral("get"), QStringLiteral("--ftsno"), QStringLiteral("1"), out}).exitCode, 0);
    // `get` hands back the stored bytes unchanged: the output equals the JPEG file that was set.
    EXPECT_EQ(ReadAll(out), ReadAll(cover));

    // A file the readers refuse: a message, the record keeps its picture.
    run = Picture({QStringLiteral("set"), QStringLiteral("--ftsno"), QStringLiteral("1"),
                   Corpus(QStringLiteral("bad/text.jpg"))});
    // A refused file exits with 1. The following info check proves the earlier picture was left in
    // place.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("neither a JPEG nor a BMP"))) << run.err.toStdString();
    EXPECT_TRUE(Picture({QStringLiteral("info"), QStringLiteral("--ftsno"), QStringLiteral("1")}).out.startsWith(
        QStringLiteral("jpeg\t400\t300")));

    // Convert: counters on standard error, the count on standard output.
    run = Picture({QStringLiteral("convert"), QStringLiteral("--to"), QStringLiteral("bmp")});
    // Record 1 has a picture and record 2 has none, so one record is converted. Standard error
    // shows the counter reaching 2/2 with 1 converted.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("1\n"));
    EXPECT_TRUE(run.err.contains(QStringLiteral("2/2\t1"))) << run.err.toStdString();
    EXPECT_TRUE(Picture({QStringLiteral("info"), QStringLiteral("--ftsno"), QStringLiteral("1")}).out.startsWith(
        QStringLiteral("bmp\t400\t300\t")));
    // A second conversion to the same format finds nothing to do. Converting back to jpg converts
    // the one record again.
    EXPECT_EQ(Picture({QStringLiteral("convert"), QStringLiteral("--to"), QStringLiteral("bmp")}).out,
              QStringLiteral("0\n"));
    EXPECT_EQ(Picture({QStringLiteral("convert"), QStringLiteral("--to"), QStringLiteral("jpg")}).out,
              QStringLiteral("1\n"));

    // After `clear`, info is empty and `get` fails with 1. An unknown target format exits with 2
    // instead.
    EXPECT_EQ(Picture({QStringLiteral("clear"), QStringLiteral("--ftsno"), QStringLiteral("1")}).exitCode, 0);
    EXPECT_EQ(Picture({QStringLiteral("info"), QStringLiteral("--ftsno"), QStringLiteral("1")}).out, QString());
    EXPECT_EQ(Picture({QStringLiteral("get"), QStringLiteral("--ftsno"), QStringLiteral("1"), out}).exitCode, 1);
    EXPECT_EQ(Picture({QStringLiteral("convert"), QStringLiteral("--to"), QStringLiteral("gif")}).exitCode, 2);
}

TEST_F(PictureCliTest, RenderPaintsWhatTheControlShows) {
    ASSERT_EQ(Run({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"), QStringLiteral("Title=Eins")})
                  .exitCode,
              0);
    ASSERT_EQ(Picture({QStringLiteral("set"), QStringLiteral("--ftsno"), QStringLiteral("1"),
                       Corpus(QStringLiteral("cover.jpg"))})
                  .exitCode,
              0);
    // Fitted into 264 × 300: 400 × 300 at 1/2 (thumb scale) -> 200 × 150
    // fitted to zoom 132 -> 264 × 198, centred vertically on black.
    const QString png = folder.File(QStringLiteral("r.png"));
    TRun run = Picture({QStringLiteral("render"), QStringLiteral("--ftsno"), QStringLiteral("1"),
                        QStringLiteral("--size"), QStringLiteral("264x300"), QStringLiteral("--zoom"),
                        QStringLiteral("0"), png});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QImage image(png);
    ASSERT_EQ(image.size(), QSize(264, 300));
    // The fitted picture is 198 rows high in a 300-row control, leaving (300 − 198) / 2 = 51 black
    // rows above and below it. Row 10 and row 290 fall in those bands; row 150 falls inside the
    // picture.
    EXPECT_EQ(image.pixel(100, 10), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(100, 150), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 290), qRgb(0, 0, 0));
    // 50 × 40: the thumb scale is 1/4 (37.5 <= 40 < 75), speed-optimised; at
    // zoom 100 the client shows the top left part of that decode.
    run = Picture({QStringLiteral("render"), QStringLiteral("--ftsno"), QStringLiteral("1"), QStringLiteral("--size"),
                   QStringLiteral("50x40"), QStringLiteral("--zoom"), QStringLiteral("100"), png});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    image.load(png);
    // The golden 1/4 speed decode of the 400 × 300 cover is 100 × 75. At zoom 100 only its
    // top-left 50 × 40 is shown, and it must match exactly.
    const QImage quarter = QImage(Corpus(QStringLiteral("cover-s4-fast.ppm")));
    EXPECT_EQ(MaxChannelDifference(image, quarter.copy(0, 0, 50, 40)), 0);
    // A size that is not width × height is a usage error, exit 2, as with the unknown convert
    // target.
    EXPECT_EQ(Picture({QStringLiteral("render"), QStringLiteral("--ftsno"), QStringLiteral("1"),
                       QStringLiteral("--size"), QStringLiteral("big"), QStringLiteral("--zoom"), QStringLiteral("0"),
                       png})
                  .exitCode,
              2);
}

TEST_F(PictureCliTest, GifInfo) {
    TRun run = Run({QStringLiteral("gif-info"), Corpus(QStringLiteral("animated.gif"))});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The first line gives the frame count and the logical size. Then one line per frame: number,
    // left, top, width, height and delay. Last comes the comment text.
    EXPECT_EQ(run.out, QStringLiteral("3\t12\t8\n"
                                      "1\t0\t0\t12\t8\t100\n"
                                      "2\t0\t0\t12\t8\t3000\n"
                                      "3\t0\t0\t12\t8\t100\n"
                                      "Movarix test animation\n"));
    run = Run({QStringLiteral("gif-info"), Corpus(QStringLiteral("interlaced.gif"))});
    // A file without a comment prints no comment line.
    EXPECT_EQ(run.out, QStringLiteral("1\t37\t29\n1\t0\t0\t37\t29\t100\n"));
    run = Run({QStringLiteral("gif-info"), Corpus(QStringLiteral("bad/codesize10.gif"))});
    // A decoder error exits with 1 and prints nothing on standard output. The decoder's own
    // message text appears on standard error.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Bad code size"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
}
