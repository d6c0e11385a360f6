// The picture control while the mouse drags (the cursor kept within the
// control, not for a control covering the screen) and while a JPEG decodes
// (slice reports, painted at once with IncrementalDisplay).

#include "PictureTestSupport.h"

#include "pictures/JpegCodec.h"
#include "pictures/ui/ZebImage.h"
#include "support/TempFolder.h"

#include <QCursor>
#include <QScreen>
#include <QTest>

#include <vector>

namespace {

QImage Checker(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(250, 10, 10) : qRgb(10, 10, 250));
    return image;
}

bool Reddish(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

bool Black(QRgb pixel) {
    return qRed(pixel) < 30 && qGreen(pixel) < 30 && qBlue(pixel) < 30;
}

// Notes, at every paint, what the picture bitmap held: its first row and
// its last row (red: decoded, black: still to come).
class TWatchedImage : public TZebImage {
public:
    struct TPaint {
        bool firstRowRed = false;
        bool lastRowBlack = false;
    };
    std::vector<TPaint> paints;

protected:
    void paintEvent(QPaintEvent* event) override {
        TZebImage::paintEvent(event);
        const QImage& bitmap = View().PictureBitmap();
        TPaint paint;
        if (!bitmap.isNull()) {
            paint.firstRowRed = Reddish(bitmap.pixel(bitmap.width() / 2, 0));
            paint.lastRowBlack = Black(bitmap.pixel(bitmap.width() / 2, bitmap.height() - 1));
        }
        paints.push_back(paint);
    }
};

struct TReport {
    TProgressStage stage;
    int percent;
    bool redrawNow;
    QRect rect;
    size_t paintsBefore; // paints of the control when the report arrived
};

} // namespace

TEST(ZebImageDragTest, DragKeepsTheCursorWithinTheControl) {
    EnsureApplication();
    QWidget window;
    window.setGeometry(100, 100, 500, 400);
    TZebImage image(&window);
    image.setGeometry(100, 100, 200, 100);
    TPicture picture;
    picture.SetBitmap(Checker(400, 200));
    image.AssignPicture(picture);
    image.SetZoom(100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect global(image.mapToGlobal(QPoint(0, 0)), image.size());

    // Panning: the mouse runs far up and left, out of the control and the
    // window; the cursor is put back at the control's corner and the pan
    // only counts the way to there.
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(image.CursorConfinement(), global);
    QTest::mouseMove(&image, QPoint(-150, -120));
    EXPECT_EQ(QCursor::pos(image.screen()), global.topLeft());
    EXPECT_EQ(image.View().OffsetX(), -20);
    EXPECT_EQ(image.View().OffsetY(), -20);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(-150, -120));
    EXPECT_TRUE(image.CursorConfinement().isEmpty());
    EXPECT_EQ(image.Drag(), TZebImage::TDrag::None);

    // Released, the mouse is free again: a move outside is left alone.
    QTest::mouseMove(&image, QPoint(300, 150));
    EXPECT_EQ(QCursor::pos(image.screen()), image.mapToGlobal(QPoint(300, 150)));

    // Selecting: dragged out to the right, the selection ends at the edge.
    image.SetZoom(100);
    QTest::mousePress(&image, Qt::RightButton, {}, QPoint(40, 10));
    QTest::mouseMove(&image, QPoint(450, 10));
    EXPECT_EQ(QCursor::pos(image.screen()), image.mapToGlobal(QPoint(199, 10)));
    const TPictureView::TSelection selection = image.View().Selection();
    EXPECT_EQ(selection.right + image.View().OffsetX(), 199);
    QTest::mouseRelease(&image, Qt::RightButton, {}, QPoint(450, 10));
    EXPECT_TRUE(image.CursorConfinement().isEmpty());
}

TEST(ZebImageDragTest, ControlCoveringTheScreenLeavesTheMouseFree) {
    EnsureApplication();
    TZebImage image;
    image.setWindowFlags(Qt::FramelessWindowHint);
    image.setGeometry(image.screen()->geometry());
    TPicture picture;
    picture.SetBitmap(Checker(400, 200));
    image.AssignPicture(picture);
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    ASSERT_EQ(QRect(image.mapToGlobal(QPoint(0, 0)), image.size()), image.screen()->geometry());
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(image.Drag(), TZebImage::TDrag::Panning);
    EXPECT_TRUE(image.CursorConfinement().isEmpty());
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(30, 30));
}

TEST(JpegProgressTest, SlicesCoverEveryRowOnceAndDecodeTheSamePixels) {
    EnsureApplication();
    const QByteArray jpeg = TJpegCodec::Encode(Checker(90, 301));
    for (int scale : {1, 2, 8}) {
        std::vector<std::pair<int, int>> slices;
        const QImage sliced = TJpegCodec::Decode(jpeg, scale, TJpegDct::Quality, TJpegCodec::TLimits(),
                                                 [&](const QImage&, int first, int rows) {
                                                     slices.emplace_back(first, rows);
                                                 });
        const QImage plain = TJpegCodec::Decode(jpeg, scale, TJpegDct::Quality);
        EXPECT_EQ(MaxChannelDifference(sliced, plain), 0) << scale;
        int next = 0;
        for (auto [first, rows] : slices) {
            EXPECT_EQ(first, next) << scale;
            EXPECT_GE(rows, 1);
            next = first + rows;
        }
        EXPECT_EQ(next, plain.height()) << scale;
        EXPECT_GE(slices.size(), scale == 8 ? 5u : 16u) << scale; // 38 rows at 1/8: slices of 8
    }
}

TEST(JpegProgressTest, IncrementalDisplayPaintsEachSliceAtOnce) {
    EnsureApplication();
    TTempFolder folder;
    QImage red(64, 256, QImage::Format_RGB32);
    red.fill(qRgb(240, 0, 0));
    const QString file = folder.File(QStringLiteral("red.jpg"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(TJpegCodec::Encode(red));
    }

    for (bool incremental : {true, false}) {
        TWatchedImage image;
        image.resize(64, 256);
        image.SetIncrementalDisplay(incremental);
        image.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
        std::vector<TReport> reports;
        std::vector<TWatchedImage::TPaint> paintsAtReports;
        QObject::connect(&image, &TZebImage::Progress, &image, [&](const TPictureProgress& progress) {
            reports.push_back({progress.stage, progress.percentDone, progress.redrawNow, progress.rect,
                               image.paints.size()});
            paintsAtReports.push_back(image.paints.empty() ? TWatchedImage::TPaint() : image.paints.back());
        });
        image.paints.clear();
        image.LoadFromFile(file);

        ASSERT_EQ(reports.size(), 18u) << incremental; // start, 16 slices of 16 rows, end
        EXPECT_EQ(reports.front().stage, TProgressStage::Starting);
        EXPECT_EQ(reports.front().percent, 0);
        EXPECT_EQ(reports.back().stage, TProgressStage::Ending);
        EXPECT_EQ(reports.back().percent, 100);
        for (size_t i = 1; i + 1 < reports.size(); ++i) {
            const TReport& report = reports[i];
            EXPECT_EQ(report.stage, TProgressStage::Running);
            EXPECT_TRUE(report.redrawNow);
            EXPECT_EQ(report.rect, QRect(0, int(i - 1) * 16, 64, 16));
            EXPECT_EQ(report.percent, int(i) * 100 / 16);
            if (incremental) {
                // Painted before the report went out, with the rows so far.
                EXPECT_EQ(report.paintsBefore, i) << i;
                EXPECT_TRUE(paintsAtReports[i].firstRowRed) << i;
                EXPECT_EQ(paintsAtReports[i].lastRowBlack, i < 16) << i;
            } else {
                EXPECT_EQ(report.paintsBefore, 0u) << i;
            }
        }
        // Afterwards the whole picture is the control's bitmap.
        EXPECT_TRUE(Reddish(image.View().PictureBitmap().pixel(32, 255)));
    }
}
