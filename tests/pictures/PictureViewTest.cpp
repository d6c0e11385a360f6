// The picture control's geometry and painting (TPictureView, shared by the
// widget and the renderer): the fit rule, zoom steps and limits, zoom to a
// rectangle, centring on black, the visible-part scaling, the moving ants
// and the caption placeholders.

#include "PictureTestSupport.h"

#include "pictures/Picture.h"
#include "pictures/PictureView.h"

#include <QPainter>

namespace {

QImage Checker(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(250, 10, 10) : qRgb(10, 10, 250));
    return image;
}

// Paints the view into a green-filled image of the client size, handing Paint a second
// client-sized image and the ants phase; any green left over would show a part Paint did not
// cover.
QImage Render(TPictureView& view, QSize client, quint8 phase = 0) {
    QImage back(client, QImage::Format_RGB32);
    QImage out(client, QImage::Format_RGB32);
    out.fill(Qt::green);
    QPainter painter(&out);
    view.Paint(painter, client, back, phase);
    return out;
}

} // namespace

TEST(PictureViewTest, FitRuleAndTheEmptyPicture) {
    TPicture picture;
    TPictureView view(picture);
    view.SetZoom(250, QSize(100, 100));
    view.SetStretch(true, QSize(100, 100)); // empty picture: nothing changes
    EXPECT_EQ(view.Zoom(), 250);
    view.Fit(QSize(100, 100));
    EXPECT_EQ(view.Zoom(), 250);

    // Each expected zoom is the smaller of the two fits, by integer division: 400 × 300 in 264 ×
    // 400 gives min(264 × 100 / 400, 400 × 100 / 300) = min(66, 133) = 66, and 3000 wide in 2
    // gives 200 / 3000 = 0.
    const struct {
        int pw, ph, cw, ch, zoom;
    } cases[] = {
        {200, 100, 100, 100, 50},   // width decides
        {100, 200, 100, 100, 50},   // height decides: 100 < 100 × 200 / 100
        {400, 300, 264, 400, 66},
        {400, 300, 264, 100, 33},
        {10, 10, 105, 105, 1050},  // small pictures grow
        {3000, 1, 2, 200, 0},       // narrower than a percent
    };
    for (const auto& c : cases) {
        picture.SetBitmap(Checker(c.pw, c.ph));
        view.PictureChanged(QSize(c.cw, c.ch));
        // Offsets are set away from zero first so the check below proves that SetZoom(0) resets
        // them.
        view.SetOffsets(7, 9);
        // Zoom 0 asks for the fit, giving the zoom listed in each case.
        view.SetZoom(0, QSize(c.cw, c.ch));
        EXPECT_EQ(view.Zoom(), c.zoom) << c.pw << "x" << c.ph << " in " << c.cw << "x" << c.ch;
        EXPECT_EQ(view.OffsetX(), 0);
        EXPECT_EQ(view.OffsetY(), 0);
    }
}

TEST(PictureViewTest, ZoomStepsKeepTheCentreAndStopAtTheirLimits) {
    TPicture picture;
    picture.SetBitmap(Checker(200, 100));
    TPictureView view(picture);
    const QSize client(100, 100);
    view.PictureChanged(client);
    view.SetStretch(true, client);
    EXPECT_EQ(view.Zoom(), 50);
    // '+' adds 5 percent and turns Stretch off.
    EXPECT_TRUE(view.KeyPress(QLatin1Char('+'), client));
    EXPECT_EQ(view.Zoom(), 55);
    EXPECT_FALSE(view.Stretch());
    // Zoomed width 100 -> 110: the offset moves by half the growth.
    EXPECT_EQ(view.OffsetX(), -5);
    EXPECT_EQ(view.OffsetY(), -2); // 50 -> 55: 5 / 2 toward zero
    // At 10000 a further zoom-in step is refused.
    view.SetZoom(10000, client);
    view.ZoomPicture(true);
    EXPECT_EQ(view.Zoom(), 10000);
    // Six minus five would give 1 and is refused, while seven steps down to 2, so 2 is the lowest
    // zoom a step reaches.
    view.SetZoom(6, client);
    view.ZoomPicture(false);
    EXPECT_EQ(view.Zoom(), 6);
    view.SetZoom(7, client);
    view.ZoomPicture(false);
    EXPECT_EQ(view.Zoom(), 2);
    view.SetZoom(100, client);
    // Here '*' gives 50, the fit zoom of 200 × 100 in 100 × 100, and '/' gives 100; keys without a
    // meaning return false.
    EXPECT_TRUE(view.KeyPress(QLatin1Char('*'), client));
    EXPECT_EQ(view.Zoom(), 50);
    EXPECT_TRUE(view.KeyPress(QLatin1Char('/'), client));
    EXPECT_EQ(view.Zoom(), 100);
    EXPECT_FALSE(view.KeyPress(QLatin1Char('x'), client));
}

TEST(PictureViewTest, ZoomToRectFillsTheWidth) {
    TPicture picture;
    picture.SetBitmap(Checker(400, 300));
    TPictureView view(picture);
    const QSize client(200, 150);
    view.PictureChanged(client);
    view.SetZoom(100, client);
    // The rectangle is in client coordinates: 100 wide at zoom 100 covers 100 picture pixels.
    TPictureView::TSelection rect{50, 40, 150, 115};
    view.SetSelection(rect);
    EXPECT_TRUE(view.ZoomToRect(rect, client));
    EXPECT_EQ(view.Zoom(), 200);       // 200 × 100 / 100
    EXPECT_EQ(view.OffsetX(), -100);   // 200 × -(50 × 100 / 100) / 100
    EXPECT_EQ(view.OffsetY(), -80);
    // Zooming to the rectangle clears the selection.
    EXPECT_TRUE(view.Selection().IsNone());
    // Drawn right to left and upwards: the same rectangle.
    view.SetZoom(100, client);
    // The corners are given as right-bottom, then left-top; the result matches the first call, so
    // the corners are put in order first.
    EXPECT_TRUE(view.ZoomToRect({150, 115, 50, 40}, client));
    EXPECT_EQ(view.Zoom(), 200);
    EXPECT_EQ(view.OffsetX(), -100);
    // Narrower than a picture pixel at this zoom: refused (the control beeps).
    view.SetZoom(1000, client);
    // Five client pixels at zoom 1000 make 5 × 100 / 1000 = 0 picture pixels.
    EXPECT_FALSE(view.ZoomToRect({10, 10, 15, 20}, client));
    EXPECT_EQ(view.Zoom(), 1000);
}

TEST(PictureViewTest, SmallPicturesAreCentredOnBlackAtAnyZoom) {
    TPicture picture;
    picture.SetBitmap(Checker(20, 10));
    TPictureView view(picture);
    const QSize client(100, 60);
    view.PictureChanged(client);
    for (int zoom : {100, 200, 300}) {
        view.SetZoom(zoom, client);
        const QImage out = Render(view, client);
        // At zoom 300 the picture is 60 × 30 and the client 100 × 60, so it starts at left 20 and
        // top 15.
        const int w = 20 * zoom / 100, h = 10 * zoom / 100;
        const int left = (100 - w) / 2, top = (60 - h) / 2;
        // Outside the picture the client is painted black, not left green.
        EXPECT_EQ(out.pixel(left - 1, top + 1), qRgb(0, 0, 0)) << zoom;
        EXPECT_EQ(out.pixel(left, top), qRgb(10, 10, 250)) << zoom;
        EXPECT_EQ(out.pixel(left + w - 1, top + h - 1), Checker(20, 10).pixel(19, 9)) << zoom;
        EXPECT_EQ(out.pixel(left + w, top + h), qRgb(0, 0, 0)) << zoom;
        // For a picture smaller than the client, the X offset holds the centring position.
        EXPECT_EQ(view.OffsetX(), left);
    }
}

TEST(PictureViewTest, VisiblePartScalingShowsWhatTheWholePictureWould) {
    // PicW × Zoom = 1000 × 600 >= 500000: only the visible part is scaled.
    TPicture picture;
    picture.SetBitmap(Checker(1000, 800));
    TPictureView view(picture);
    const QSize client(300, 240);
    view.PictureChanged(client);
    view.SetZoom(600, client);
    // At zoom 600 the picture is 6000 × 4800, so these offsets lie inside it.
    view.SetOffsets(-1200, -2400);
    const QImage part = Render(view, client);
    // The same place drawn the plain way: the whole picture scaled.
    QImage whole(client, QImage::Format_RGB32);
    {
        QPainter painter(&whole);
        painter.drawImage(QRect(-1200, -2400, 6000, 4800), picture.Image());
    }
    int differing = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 300; ++x)
            differing += part.pixel(x, y) != whole.pixel(x, y);
    // One percent of the 72000 client pixels allows up to 719 mismatches.
    EXPECT_LT(differing, 300 * 240 / 100) << "at most a few edge pixels differ by rounding";
    // Panning past the picture's end is clamped.
    view.SetOffsets(-100000, 5);
    Render(view, client);
    EXPECT_EQ(view.OffsetX(), 300 - 6000);
    EXPECT_EQ(view.OffsetY(), 0);
}

TEST(PictureViewTest, MovingAntsAndCaption) {
    EnsureApplication();
    std::vector<int> phases;
    quint8 phase = 0;
    // Starting from 0, the phase runs 0x80, 0x20, 0x08, 0x02 and then repeats with a period of
    // four.
    for (int i = 0; i < 5; ++i)
        phases.push_back(phase = TPictureView::NextPhase(phase));
    EXPECT_EQ(phases, (std::vector<int>{0x80, 0x20, 0x08, 0x02, 0x80}));

    TPicture picture;
    picture.SetBitmap(QImage(40, 40, QImage::Format_RGB32));
    TPictureView view(picture);
    const QSize client(40, 40);
    view.PictureChanged(client);
    // The selection's top edge lies on row 5 and starts at column 2.
    view.SetSelection({2, 5, 30, 20});
    const QImage out = Render(view, client, 0x80);
    // Along the top edge from its left end: pattern 0x80 shifted gives
    // 0x00 -> 1, 2, 4, 8, 16 (black), 32, 64, 128 (white), 1 ...
    QString top;
    for (int x = 2; x < 18; ++x)
        top += out.pixel(x, 5) == qRgb(255, 255, 255) ? QLatin1Char('w') : QLatin1Char('b');
    EXPECT_EQ(top, QStringLiteral("bbbbbwwwbbbbbwww"));

    // The placeholders take the picture's size and follow it after PictureChanged.
    view.SetCaption(QStringLiteral("[WIDTH] x [HEIGHT] Pixel"));
    EXPECT_EQ(view.CaptionText(), QStringLiteral("40 x 40 Pixel"));
    picture.SetBitmap(QImage(64, 48, QImage::Format_RGB32));
    view.PictureChanged(client);
    EXPECT_EQ(view.CaptionText(), QStringLiteral("64 x 48 Pixel"));
}

// With thumbnails on, the JPEG is decoded reduced by 1, 2, 4 or 8, chosen from the client size;
// sizes round up, so 300 / 8 gives 38.
TEST(PictureViewTest, ShowThumbChoosesTheJpegScale) {
    TPicture picture;
    picture.LoadJpeg(ReadAll(Corpus(QStringLiteral("cover.jpg")))); // 400 × 300
    TPictureView view(picture);
    view.SetShowThumb(true);
    const struct {
        QSize client;
        int scale;
        QSize decoded;
    } cases[] = {{QSize(30, 30), 8, QSize(50, 38)},
                 {QSize(254, 40), 4, QSize(100, 75)},
                 {QSize(254, 100), 2, QSize(200, 150)},
                 {QSize(254, 150), 1, QSize(400, 300)}};
    for (const auto& c : cases) {
        // With the width of 254 held the same, only a change in client height alters the chosen
        // scale.
        view.PictureChanged(c.client);
        EXPECT_EQ(picture.JpegScale(), c.scale);
        EXPECT_EQ(picture.JpegDctMethod(), TJpegDct::Speed);
        EXPECT_EQ(QSize(view.PicW(), view.PicH()), c.decoded);
    }
    // Switched off, decoding returns to full size with the quality DCT, even in a client as small
    // as 30 × 30.
    view.SetShowThumb(false);
    view.PictureChanged(QSize(30, 30));
    EXPECT_EQ(picture.JpegScale(), 1);
    EXPECT_EQ(picture.JpegDctMethod(), TJpegDct::Quality);
}
