// The picture control and the viewer as widgets under the offscreen
// platform: keys, the popup on a plain right click but not on a right drag,
// selecting with the control's aspect ratio, zooming into the selection,
// double-click fitting, panning, GIF animation, and the viewer's menu.

#include "PictureTestSupport.h"

#include "pictures/GIFImage.h"
#include "pictures/GraphicFormats.h"
#include "pictures/ui/FormPicView.h"
#include "pictures/ui/PicturePreview.h"
#include "pictures/ui/ZebCursors.h"
#include "pictures/ui/ZebImage.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

QImage Checker(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(250, 10, 10) : qRgb(10, 10, 250));
    return image;
}

struct TShownImage {
    TShownImage() {
        image.resize(200, 100);
        TPicture picture;
        picture.SetBitmap(Checker(400, 200));
        image.AssignPicture(picture);
        image.SetStretch(true);
        image.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&image));
    }
    bool application = (EnsureApplication(), true); // before any widget
    TZebImage image;
};

} // namespace

TEST(ZebImageTest, KeysZoomAndFit) {
    TShownImage shown;
    TZebImage& image = shown.image;
    EXPECT_EQ(image.Zoom(), 50);
    QTest::keyClick(&image, '+');
    EXPECT_EQ(image.Zoom(), 55);
    EXPECT_FALSE(image.Stretch());
    QTest::keyClick(&image, '-');
    QTest::keyClick(&image, '-');
    EXPECT_EQ(image.Zoom(), 45);
    QTest::keyClick(&image, '/');
    EXPECT_EQ(image.Zoom(), 100);
    QTest::keyClick(&image, '*');
    EXPECT_EQ(image.Zoom(), 50);
    // A resize with Stretch fits again; without it the zoom stays.
    image.SetStretch(true);
    image.resize(100, 100);
    EXPECT_EQ(image.Zoom(), 25);
    image.SetStretch(false);
    image.SetZoom(80);
    image.resize(300, 100);
    EXPECT_EQ(image.Zoom(), 80);
}

TEST(ZebImageTest, RightClickOpensThePopupRightDragSelects) {
    TShownImage shown;
    TZebImage& image = shown.image;
    QMenu menu;
    menu.addAction(QStringLiteral("Schliessen"));
    image.SetPopupMenu(&menu);
    QSignalSpy popups(&menu, &QMenu::aboutToShow);
    QSignalSpy downs(&image, &TZebImage::MouseDown);
    QSignalSpy ups(&image, &TZebImage::MouseUp);

    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(popups.count(), 1);
    menu.hide();
    EXPECT_TRUE(image.View().Selection().IsNone());

    // A right drag from (20,20) to (80,50): the box keeps the control's
    // aspect ratio (200 × 100), so it is 60 wide and 30 high; no menu.
    QTest::mousePress(&image, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(image.SelectionTimerActive());
    EXPECT_EQ(image.CursorNumber(), int(TZebCursors::HGrab));
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 50), image.mapToGlobal(QPointF(80, 50)), Qt::NoButton,
                     Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&image, &move);
    QTest::mouseRelease(&image, Qt::RightButton, {}, QPoint(80, 50));
    EXPECT_EQ(popups.count(), 1);
    const TPictureView::TSelection selection = image.View().Selection();
    EXPECT_EQ(selection.left, 20);
    EXPECT_EQ(selection.top, 20);
    EXPECT_EQ(selection.right, 80);
    EXPECT_EQ(selection.bottom, 50);
    EXPECT_TRUE(image.SelectionTimerActive()); // the ants keep moving
    EXPECT_EQ(downs.count(), 2);
    EXPECT_EQ(ups.count(), 0); // release does not report

    // Over the selection the cursor is the magnifier; a left click inside
    // zooms to it, clears it and reports no press.
    QMouseEvent hover(QEvent::MouseMove, QPointF(50, 30), image.mapToGlobal(QPointF(50, 30)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&image, &hover);
    EXPECT_EQ(image.CursorNumber(), int(TZebCursors::LupePlus));
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(50, 30));
    EXPECT_TRUE(image.View().Selection().IsNone());
    EXPECT_FALSE(image.SelectionTimerActive());
    EXPECT_EQ(image.Zoom(), 200 * 100 / (60 * 100 / 50)); // client width × 100 / picture width of the box
    EXPECT_EQ(downs.count(), 2);
}

TEST(ZebImageTest, LeftDragPansAndDoubleClickFits) {
    TShownImage shown;
    TZebImage& image = shown.image;
    image.SetZoom(100); // 400 × 200 in 200 × 100
    QSignalSpy doubles(&image, &TZebImage::DblClick);
    QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(150, 80));
    EXPECT_EQ(image.Drag(), TZebImage::TDrag::Panning);
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 60), image.mapToGlobal(QPointF(120, 60)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&image, &move);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(120, 60));
    EXPECT_EQ(image.View().OffsetX(), -30);
    EXPECT_EQ(image.View().OffsetY(), -20);
    EXPECT_EQ(image.Drag(), TZebImage::TDrag::None);
    QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(image.Zoom(), 50);
    EXPECT_EQ(image.View().OffsetX(), 0);
    EXPECT_EQ(doubles.count(), 1);

    // An empty control: the double-click leaves zoom and offsets alone.
    image.ClearPicture();
    image.SetZoom(77);
    QTest::mouseDClick(&image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(image.Zoom(), 77);
    EXPECT_EQ(doubles.count(), 2);
}

TEST(ZebImageTest, GifFilesAnimateInTheControl) {
    EnsureApplication();
    TZebImage image;
    image.resize(48, 32);
    // The picture objects accept GIF files while the codec is registered.
    EXPECT_THROW(image.LoadFromFile(Corpus(QStringLiteral("animated.gif"))), EMovarixError);
    TGraphicFormats::TGifRegistration registration;
    EXPECT_TRUE(TGraphicFormats::DialogFilters().contains(QStringLiteral("GIF Image File (*.gif)")));
    image.SetCaption(QStringLiteral("[WIDTH]x[HEIGHT]"));
    image.LoadFromFile(Corpus(QStringLiteral("animated.gif")));
    EXPECT_EQ(image.PicW(), 12);
    EXPECT_EQ(image.CaptionText(), QStringLiteral("12x8"));
    const QRgb first = image.View().PictureBitmap().pixel(0, 0);
    ASSERT_NE(image.Picture().Gif(), nullptr);
    image.Picture().Gif()->AnimationTick();
    EXPECT_NE(image.View().PictureBitmap().pixel(0, 0), first); // frame 2 is shown
    EXPECT_EQ(image.View().PictureBitmap().pixel(0, 0), qRgb(10, 20, 30));
    // A file the readers refuse leaves the control empty.
    EXPECT_THROW(image.LoadFromFile(Corpus(QStringLiteral("bad/noglobal.gif"))), EMovarixError);
    EXPECT_EQ(image.PicW(), 0);
    EXPECT_THROW(image.LoadFromFile(Corpus(QStringLiteral("bad/text.jpg"))), EMovarixError);
    EXPECT_TRUE(image.Picture().IsEmpty());
}

TEST(ZebImageTest, ViewerMenuAndDoubleClick) {
    EnsureApplication();
    TFormPicView viewer;
    EXPECT_TRUE(viewer.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(viewer.OriginalGroesse1()->text(), QStringLiteral("OriginalGrösse"));
    EXPECT_EQ(viewer.Schliessen1()->text(), QStringLiteral("Schliessen"));
    viewer.resize(300, 200);
    TPicture picture;
    picture.SetBitmap(Checker(600, 200));
    viewer.ZebImage1().AssignPicture(picture);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    viewer.ZebImage1().SetStretch(true);
    const int fitted = viewer.ZebImage1().Zoom();
    viewer.OriginalGroesse1()->trigger();
    EXPECT_EQ(viewer.ZebImage1().Zoom(), 100);
    viewer.ZoomIn1()->trigger();
    EXPECT_EQ(viewer.ZebImage1().Zoom(), 105);
    viewer.ZoomOut1()->trigger();
    viewer.ZoomOut1()->trigger();
    EXPECT_EQ(viewer.ZebImage1().Zoom(), 95);
    viewer.Stretch1()->trigger();
    EXPECT_EQ(viewer.ZebImage1().Zoom(), fitted);
    // A double-click on the picture switches between 1:1 and fit; the
    // viewer stays open until it is closed.
    viewer.ZebImage1().SetZoom(100);
    QSignalSpy finished(&viewer, &QDialog::finished);
    QTest::mouseDClick(&viewer.ZebImage1(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(viewer.ZebImage1().Zoom(), fitted);
    QTest::mouseDClick(&viewer.ZebImage1(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(viewer.ZebImage1().Zoom(), 100);
    EXPECT_EQ(finished.count(), 0);
    viewer.Schliessen1()->trigger();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(viewer.isVisible());
}

TEST(ZebImageTest, FileDialogPreviewShowsEveryRegisteredFormat) {
    EnsureApplication();
    TGraphicFormats::TGifRegistration registration;
    QFileDialog dialog(nullptr, QString(), Corpus(QString()));
    TPicturePreview* preview = TPicturePreview::Attach(dialog);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->parentWidget(), &dialog);
    emit dialog.currentChanged(Corpus(QStringLiteral("animated.gif")));
    EXPECT_EQ(preview->PicW(), 12);
    EXPECT_EQ(preview->CaptionText(), QStringLiteral("12 x 8"));
    EXPECT_TRUE(preview->Stretch());
    emit dialog.currentChanged(Corpus(QStringLiteral("cover.jpg")));
    EXPECT_EQ(preview->Picture().FullWidth(), 400);
    // Previews decode as thumbnails: speed first; 160 >= 300 / 2 keeps full size.
    EXPECT_EQ(preview->Picture().JpegDctMethod(), TJpegDct::Speed);
    EXPECT_EQ(preview->PicW(), 400);
    emit dialog.currentChanged(Corpus(QStringLiteral("bad/text.jpg")));
    EXPECT_EQ(preview->PicW(), 0);
    EXPECT_TRUE(preview->CaptionText().isEmpty());
    emit dialog.currentChanged(Corpus(QStringLiteral("bad")));
    EXPECT_EQ(preview->PicW(), 0);
}
