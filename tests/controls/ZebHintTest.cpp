// The speech-bubble hint: the side it takes near the edges of the screen,
// how its text wraps, its shape, shadow and mask, and the bubble in place of
// Qt's tool tip on real widgets — shown on a tool-tip event, gone after its
// display time or on the user's next move, and Qt's own tip when inactive.

#include "ControlsTestApp.h"

#include "controls/ui/HintBubble.h"
#include "controls/ui/HintTiming.h"
#include "controls/ui/ZebHint.h"
#include "controls/ui/ZebHintWindow.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using P = THintPosition;

const char* Name(P side) {
    switch (side) {
    case P::hpAboveLeft:
        return "above left";
    case P::hpAboveRight:
        return "above right";
    case P::hpBelowLeft:
        return "below left";
    case P::hpBelowRight:
        return "below right";
    }
    return "?";
}

} // namespace

// Readable sides in failure messages.
inline void PrintTo(THintPosition side, std::ostream* out) {
    *out << Name(side);
}

namespace {

// A screen whose usable area does not start at 0, 0 (a panel above, a
// second monitor to the left), so that every edge test must use its origin.
const QRect kScreen(100, 50, 800, 600);

TEST(HintBubbleTest, TheBubbleLeavesAnEdgeOfTheScreenForTheOppositeSide) {
    // A text of 100 × 30 with shadow depth 10: a window of 130 × 80, placed
    // 10 pixels from the cursor.
    const QSize text(100, 30);
    const QPoint topLeft(110, 60), topRight(890, 60), bottomLeft(110, 640), bottomRight(890, 640),
        middle(500, 350);
    const struct {
        const char* anchor;
        QPoint cursor;
        P preferred, side;
        QPoint window; // top left of the window on the screen
    } cases[] = {
        {"top left", topLeft, P::hpAboveLeft, P::hpBelowRight, {120, 70}},
        {"top left", topLeft, P::hpAboveRight, P::hpBelowRight, {120, 70}},
        {"top left", topLeft, P::hpBelowLeft, P::hpBelowRight, {120, 70}},
        {"top left", topLeft, P::hpBelowRight, P::hpBelowRight, {120, 70}},
        {"top right", topRight, P::hpAboveLeft, P::hpBelowLeft, {750, 70}},
        {"top right", topRight, P::hpAboveRight, P::hpBelowLeft, {750, 70}}, // the bubble below left, tail top right
        {"top right", topRight, P::hpBelowLeft, P::hpBelowLeft, {750, 70}},
        {"top right", topRight, P::hpBelowRight, P::hpBelowLeft, {750, 70}},
        {"bottom left", bottomLeft, P::hpAboveLeft, P::hpAboveRight, {120, 550}},
        {"bottom left", bottomLeft, P::hpAboveRight, P::hpAboveRight, {120, 550}},
        {"bottom left", bottomLeft, P::hpBelowLeft, P::hpAboveRight, {120, 550}},
        {"bottom left", bottomLeft, P::hpBelowRight, P::hpAboveRight, {120, 550}},
        {"bottom right", bottomRight, P::hpAboveLeft, P::hpAboveLeft, {750, 550}},
        {"bottom right", bottomRight, P::hpAboveRight, P::hpAboveLeft, {750, 550}},
        {"bottom right", bottomRight, P::hpBelowLeft, P::hpAboveLeft, {750, 550}},
        {"bottom right", bottomRight, P::hpBelowRight, P::hpAboveLeft, {750, 550}},
        {"middle", middle, P::hpAboveLeft, P::hpAboveLeft, {360, 260}},
        {"middle", middle, P::hpAboveRight, P::hpAboveRight, {510, 260}},
        {"middle", middle, P::hpBelowLeft, P::hpBelowLeft, {360, 360}},
        {"middle", middle, P::hpBelowRight, P::hpBelowRight, {510, 360}},
    };
    for (const auto& c : cases) {
        const auto placement = THintBubble::Place(c.cursor, text, 10, c.preferred, kScreen);
        SCOPED_TRACE(std::string(c.anchor) + ", preferred " + Name(c.preferred));
        EXPECT_EQ(placement.side, c.side);
        EXPECT_EQ(placement.window, QRect(c.window, QSize(130, 80)));
        EXPECT_TRUE(kScreen.contains(placement.window));
        // The text sits in the box, above the tail or below it.
        const bool above = c.side == P::hpAboveLeft || c.side == P::hpAboveRight;
        EXPECT_EQ(placement.textRect, QRect(QPoint(10, above ? 10 : 30), text));
    }
}

TEST(HintBubbleTest, TheTextIsPreparedForWrapping) {
    const QString longWord = QString(60, QLatin1Char('x'));
    const struct {
        QString hint, drawn;
    } cases[] = {
        // no blank and longer than 50: a blank after the 49th character
        {longWord, QString(49, QLatin1Char('x')) + QLatin1Char(' ') + QString(11, QLatin1Char('x'))},
        {QString(50, QLatin1Char('x')), QString(50, QLatin1Char('x'))},
        {QStringLiteral("Ein Hinweis ") + longWord, QStringLiteral("Ein Hinweis ") + longWord},
        {QStringLiteral("Satznummer^Mder Film-DVD"), QStringLiteral("Satznummer\nder Film-DVD")},
        {QString(300, QLatin1Char('a')).insert(5, QLatin1Char(' ')),
         QString(300, QLatin1Char('a')).insert(5, QLatin1Char(' ')).left(256)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(THintBubble::BubbleText(c.hint), c.drawn) << c.hint.toStdString();
}

TEST(HintBubbleTest, LongTextsWrapToTheBubbleWidth) {
    ControlsTestApp();
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const int oneLine = THintBubble::TextSize(QStringLiteral("Titel"), font, 150).height();
    const int twoLines = THintBubble::TextSize(QStringLiteral("Titel\nTitel"), font, 150).height();
    ASSERT_GT(twoLines, oneLine);
    const int lineStep = twoLines - oneLine;

    // Words wrap to lines of at most 150 pixels.
    const QString sentence = QStringLiteral("Geben Sie hier eine Verzögerungszeit (in Sek.) ein, nach der die "
                                            "Maushilfe angezeigt werden soll...");
    const QSize wrapped = THintBubble::TextSize(THintBubble::BubbleText(sentence), font, 150);
    EXPECT_LE(wrapped.width(), 150);
    const int lines = (wrapped.height() - oneLine) / lineStep + 1;
    EXPECT_GE(lines, metrics.horizontalAdvance(sentence) / 150);
    EXPECT_EQ(wrapped.height(), oneLine + (lines - 1) * lineStep);
    // A narrower bubble takes more lines.
    EXPECT_GT(THintBubble::TextSize(THintBubble::BubbleText(sentence), font, 80).height(), wrapped.height());

    // 60 characters without a blank: two lines, the 49 first ones and the
    // rest; the long line keeps its width.
    const QString word = QString(60, QLatin1Char('m'));
    const QSize broken = THintBubble::TextSize(THintBubble::BubbleText(word), font, 150);
    EXPECT_EQ(broken.height(), twoLines);
    EXPECT_EQ(broken.width(), THintBubble::TextSize(QString(49, QLatin1Char('m')), font, 150).width());
    EXPECT_GT(broken.width(), 150);
    // "^M" starts a new line.
    EXPECT_EQ(THintBubble::TextSize(THintBubble::BubbleText(QStringLiteral("Titel^MTitel")), font, 150).height(),
              twoLines);
}

TEST(HintBubbleTest, ShapeShadowAndMaskFollowTheSide) {
    ControlsTestApp();
    THintSettings settings;
    const QRgb ground = qRgb(100, 200, 255);
    const QRgb shadowed = qRgb(100 & 128, 200 & 128, 255 & 128); // grey ANDed onto the screen
    const QRgb yellow = qRgb(255, 255, 0);
    const QString text = QStringLiteral("Zeigt die aktuelle Satznr...");
    const QSize textSize = THintBubble::TextSize(text, settings.font, settings.defaultWidth);
    const struct {
        P side;
        QPoint corner; // a corner of the box cut off by its rounding, away from tail and shadow
    } cases[] = {
        {P::hpAboveRight, {0, 0}},
        {P::hpAboveLeft, {-1, 0}}, // -1: the box's right edge
        {P::hpBelowRight, {0, -1}}, // -1: the box's bottom edge
        {P::hpBelowLeft, {0, 20}},
    };
    for (const auto& c : cases) {
        const P side = c.side;
        SCOPED_TRACE(Name(side));
        THintSettings turned = settings;
        turned.position = side;
        // In the middle of a large screen the preferred side is kept.
        const auto placement = THintBubble::Place({1000, 800}, textSize, 10, side, QRect(0, 0, 2000, 1600));
        ASSERT_EQ(placement.side, side);
        const int W = placement.window.width(), H = placement.window.height();
        const int w = W - 10, h = H - 10;
        EXPECT_EQ(W, textSize.width() + 30);
        EXPECT_EQ(H, textSize.height() + 50);
        const bool above = side == P::hpAboveLeft || side == P::hpAboveRight;
        const bool left = side == P::hpAboveLeft || side == P::hpBelowLeft;
        // Mirrors a point given for "above right" (tail bottom left).
        auto at = [&](int x, int y) { return QPoint(left ? w - x : x, above ? y : h - y); };
        const QPoint body = at(4, (h - 20) / 2);        // inside the box, off the text
        const QPoint tail = at(16, h - 16);             // the largest circle of the tail
        const QPoint corner(c.corner.x() < 0 ? w : c.corner.x(), c.corner.y() < 0 ? h : c.corner.y());
        const QPoint beyondTail = at(w - 5, h - 5);      // the tail's row, away from the tail
        const QPoint shadow(w + 5, above ? h / 2 : h / 2 + 20); // right of the box, in the middle of its shadow

        QImage screen(placement.window.size(), QImage::Format_RGB32);
        screen.fill(ground);
        const QImage bubble = THintBubble::Render(text, placement, turned, screen);
        EXPECT_EQ(bubble.size(), placement.window.size());
        EXPECT_EQ(bubble.pixel(body), yellow);
        EXPECT_EQ(bubble.pixel(tail), yellow);
        EXPECT_EQ(bubble.pixel(corner), ground);
        EXPECT_EQ(bubble.pixel(beyondTail), ground);
        EXPECT_EQ(bubble.pixel(shadow), shadowed);
        // The text is drawn in black inside its rectangle.
        bool black = false;
        for (int y = placement.textRect.top(); y <= placement.textRect.bottom() && !black; ++y)
            for (int x = placement.textRect.left(); x <= placement.textRect.right() && !black; ++x)
                black = bubble.pixel(x, y) == qRgb(0, 0, 0);
        EXPECT_TRUE(black);

        const QRegion mask = THintBubble::Mask(placement, 10);
        for (QPoint inside : {body, tail, shadow})
            EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
        for (QPoint outside : {corner, beyondTail})
            EXPECT_FALSE(mask.contains(outside)) << outside.x() << "," << outside.y();

        // Without a screen to copy: a transparent ground and a shadow that
        // lets the ground show through.
        const QImage translucent = THintBubble::Render(text, placement, turned, QImage());
        EXPECT_EQ(qAlpha(translucent.pixel(corner)), 0);
        EXPECT_EQ(translucent.pixel(body), yellow | 0xFF000000);
        EXPECT_GT(qAlpha(translucent.pixel(shadow)), 0);
        EXPECT_LT(qAlpha(translucent.pixel(shadow)), 255);
    }
}

TEST(HintBubbleTest, ADeeperShadowMakesALargerWindow) {
    ControlsTestApp();
    const QSize text(120, 40);
    for (int depth : {0, 10, 25}) {
        const auto placement = THintBubble::Place({500, 400}, text, depth, P::hpAboveRight, QRect(0, 0, 1000, 800));
        EXPECT_EQ(placement.window.size(), QSize(140 + depth, 80 + depth)) << depth;
        // Right of the box lies the shadow, if there is one.
        const QRegion mask = THintBubble::Mask(placement, depth);
        EXPECT_EQ(mask.contains(QPoint(140 + 2, 40)), depth > 0) << depth;
    }
}

// ---------------------------------------------------------------- on real widgets

class ZebHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ControlsTestApp();
        // A window over the whole offscreen screen, so that the bubble's
        // copy of the screen shows it.
        window = std::make_unique<QWidget>();
        window->setAttribute(Qt::WA_AlwaysShowToolTips);
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, QColor(kGround));
        window->setPalette(palette);
        window->setGeometry(QGuiApplication::primaryScreen()->geometry());
        label = new QLabel(QStringLiteral("Satznummer"), window.get());
        label->setToolTip(kTip);
        label->setGeometry(350, 300, 100, 30);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        DrainEvents();
        timing = std::make_unique<THintTiming>();
        hint = std::make_unique<TZebHint>(*timing);
    }
    void TearDown() override {
        hint.reset();
        QToolTip::hideText();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &key); // closes Qt's "next tip at once" window
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        timing.reset();
        window.reset();
        DrainEvents();
    }
    // What Qt sends a widget when the mouse has rested on it.
    QPoint AskForTip() {
        const QPoint global = label->mapToGlobal(label->rect().center());
        QHelpEvent help(QEvent::ToolTip, label->rect().center(), global);
        QApplication::sendEvent(label, &help);
        return global;
    }
    // Qt's tip window, while it exists.
    static QWidget* StandardTip() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
                return top;
        return nullptr;
    }
    bool BubbleShown() const { return hint->BubbleVisible(); }

    static constexpr QRgb kGround = 0xFF64C8FF; // 100, 200, 255
    const QString kTip = QStringLiteral("Zeigt die aktuelle Satznr...");
    std::unique_ptr<QWidget> window;
    QLabel* label = nullptr;
    std::unique_ptr<THintTiming> timing;
    std::unique_ptr<TZebHint> hint;
};

TEST_F(ZebHintTest, StartsActiveWithTheComponentsDefaults) {
    EXPECT_EQ(hint->About_ZebTools(), QStringLiteral("14.08.98"));
    hint->SetAbout_ZebTools(QStringLiteral("01.01.24"));
    EXPECT_EQ(hint->About_ZebTools(), QStringLiteral("14.08.98"));
    EXPECT_TRUE(hint->Active());
    EXPECT_EQ(hint->Color(), QColor(255, 255, 0));
    EXPECT_EQ(hint->DefaultWidth(), 150);
    EXPECT_EQ(hint->HintPause(), 800);
    EXPECT_EQ(hint->HintHidePause(), 2500);
    EXPECT_EQ(hint->HintPosition(), P::hpAboveRight);
    EXPECT_EQ(hint->ShadowDepth(), 10);
    EXPECT_EQ(hint->Font(), QApplication::font());
    // The timings are the application's.
    hint->SetHintPause(1500);
    hint->SetHintHidePause(4000);
    EXPECT_EQ(THintTiming::ApplicationHintPause(), 1500);
    EXPECT_EQ(timing->HintHidePause(), 4000);
    hint->SetShadowDepth(-4);
    hint->SetDefaultWidth(0);
    EXPECT_EQ(hint->ShadowDepth(), 0);
    EXPECT_EQ(hint->DefaultWidth(), 1);
}

TEST_F(ZebHintTest, ATipAppearsAsTheBubbleAndGoesAfterItsTime) {
    timing->SetHintHidePause(700);
    const QPoint cursor = AskForTip();
    ASSERT_TRUE(BubbleShown());
    TZebHintWindow* bubble = hint->HintWindow();
    EXPECT_EQ(bubble->Text(), kTip);
    EXPECT_EQ(bubble->windowType(), Qt::ToolTip);
    // Qt's own tip is there for its timing but kept off the screen.
    QWidget* standard = StandardTip();
    ASSERT_NE(standard, nullptr);
    EXPECT_TRUE(standard->testAttribute(Qt::WA_DontShowOnScreen));
    // In the middle of the screen the bubble is above right of the cursor.
    EXPECT_EQ(bubble->Placement().side, P::hpAboveRight);
    EXPECT_EQ(bubble->geometry().topLeft(), QPoint(cursor.x() + 10, cursor.y() - bubble->height() - 10));
    const QSize textSize = THintBubble::TextSize(kTip, hint->Font(), 150);
    EXPECT_EQ(bubble->size(), textSize + QSize(30, 50));
    if (!bubble->Translucent()) {
        // The shadow darkens the copy of the window under the bubble.
        const QImage picture = bubble->Bubble();
        EXPECT_EQ(picture.pixel(bubble->width() - 5, bubble->height() / 2 - 5),
                  qRgb(100 & 128, 200 & 128, 255 & 128));
        EXPECT_EQ(picture.pixel(0, 0), kGround);
        EXPECT_FALSE(bubble->mask().isEmpty());
        EXPECT_FALSE(bubble->mask().contains(QPoint(0, 0)));
    }
    QTest::qWait(50);
    EXPECT_TRUE(BubbleShown()); // nothing happened: it stays
    // It goes with Qt's tip when the display time is over.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !BubbleShown(); }, 5000));
    EXPECT_EQ(StandardTip(), nullptr);
}

TEST_F(ZebHintTest, TheUsersNextMoveEndsTheBubble) {
    timing->SetHintHidePause(60000);
    const struct {
        const char* what;
        std::function<void(QWidget*, QPoint)> send;
        bool ends;
    } cases[] = {
        {"mouse move on the spot",
         [](QWidget* w, QPoint at) {
             QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(at), at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(w, &e);
         },
         false},
        {"mouse move",
         [](QWidget* w, QPoint at) {
             const QPoint to = at + QPoint(1, 0);
             QMouseEvent e(QEvent::MouseMove, w->mapFromGlobal(to), to, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(w, &e);
         },
         true},
        {"key",
         [](QWidget* w, QPoint) {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
             QApplication::sendEvent(w, &e);
         },
         true},
        {"mouse button",
         [](QWidget* w, QPoint at) {
             QMouseEvent e(QEvent::MouseButtonPress, w->mapFromGlobal(at), at, Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
             QApplication::sendEvent(w, &e);
         },
         true},
        {"wheel",
         [](QWidget* w, QPoint at) {
             QWheelEvent e(w->mapFromGlobal(at), at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
             QApplication::sendEvent(w, &e);
         },
         true},
        {"another application active",
         [](QWidget*, QPoint) {
             QEvent e(QEvent::ApplicationDeactivate);
             QApplication::sendEvent(qApp, &e);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint cursor = AskForTip();
        ASSERT_TRUE(BubbleShown());
        c.send(label, cursor);
        EXPECT_EQ(BubbleShown(), !c.ends);
        // Qt's tip goes with it, so the next rest of the mouse asks afresh.
        EXPECT_EQ(StandardTip() == nullptr, c.ends);
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        EXPECT_FALSE(BubbleShown());
    }
}

TEST_F(ZebHintTest, TheBubbleGoesWithTheWidgetItExplains) {
    timing->SetHintHidePause(60000);
    AskForTip();
    ASSERT_TRUE(BubbleShown());
    delete label;
    label = nullptr;
    EXPECT_FALSE(BubbleShown());
}

TEST_F(ZebHintTest, InactiveItLeavesTheTipsToQt) {
    const struct {
        bool active, bubble;
    } cases[] = {{false, false}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active);
        hint->SetActive(c.active);
        AskForTip();
        ASSERT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), kTip);
        QWidget* standard = StandardTip();
        ASSERT_NE(standard, nullptr);
        // Qt's tip on the screen exactly when the bubble is not.
        EXPECT_EQ(standard->testAttribute(Qt::WA_DontShowOnScreen), c.bubble);
        EXPECT_EQ(BubbleShown(), c.bubble);
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }
    // With hints switched off nothing appears at all.
    timing->SetActive(false);
    AskForTip();
    DrainEvents();
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_FALSE(BubbleShown());
}

TEST_F(ZebHintTest, NearTheScreensCornersTheBubbleTurns) {
    // The label near each corner of the screen and in its middle; the
    // bubble prefers above right of the cursor.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = label->size();
    const struct {
        const char* where;
        QPoint labelAt; // in the window, which covers the screen
        P side;
    } cases[] = {
        {"top left", screen.topLeft() + QPoint(5, 5), P::hpBelowRight},
        {"top right", QPoint(screen.right() - size.width() - 5, screen.top() + 5), P::hpBelowLeft},
        {"bottom left", QPoint(screen.left() + 5, screen.bottom() - size.height() - 5), P::hpAboveRight},
        {"bottom right", screen.bottomRight() - QPoint(size.width() + 5, size.height() + 5), P::hpAboveLeft},
        {"middle", screen.center(), P::hpAboveRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        label->move(window->mapFromGlobal(c.labelAt));
        const QPoint cursor = AskForTip();
        ASSERT_TRUE(BubbleShown());
        const TZebHintWindow* bubble = hint->HintWindow();
        EXPECT_EQ(bubble->Placement().side, c.side);
        const bool above = c.side == P::hpAboveLeft || c.side == P::hpAboveRight;
        const bool left = c.side == P::hpAboveLeft || c.side == P::hpBelowLeft;
        const QPoint topLeft(left ? cursor.x() - bubble->width() - 10 : cursor.x() + 10,
                             above ? cursor.y() - bubble->height() - 10 : cursor.y() + 10);
        EXPECT_EQ(bubble->geometry(), QRect(topLeft, bubble->size()));
        EXPECT_TRUE(screen.contains(bubble->geometry()));
        // The tail's largest circle is on the cursor's side of the box.
        const int w = bubble->width() - 10, h = bubble->height() - 10;
        EXPECT_EQ(bubble->Bubble().pixel(left ? w - 16 : 16, above ? h - 16 : 16), qRgb(255, 255, 0));
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }
}

} // namespace
