#pragma once
// TZebHint: while active, every tool tip of the program appears as a yellow
// speech bubble (TZebHintWindow) beside the cursor instead of Qt's plain tip.
//
// Qt still decides everything about a tip — which widget, which text (also
// the tips of list items, tabs and tool buttons), when it appears and when
// it goes (THintTiming's pause and display time). The bubble only takes its
// place on the screen: when Qt's tip window is about to appear it is kept
// off the screen and the bubble shows its text instead; when Qt hides its
// tip, the bubble goes too. In addition the bubble goes at once on a key, a
// mouse button, the wheel, a switch of the active application or any move of
// the mouse, so that it never hides what the user turns to.
//
// Inactive, the standard tool tips are shown again. The pause and the
// display time are those of the THintTiming it is given, which also decides
// whether tips appear at all ("Maushilfe").

#include "controls/ui/HintBubble.h"

#include <QObject>
#include <QPointer>

#include <memory>

class THintTiming;
class TZebHintWindow;
class QWidget;

class TZebHint : public QObject {
    Q_OBJECT

public:
    // Active at once, with the defaults: yellow, 150 pixels, above right,
    // shadow depth 10; the timing keeps its pause and display time.
    explicit TZebHint(THintTiming& timing, QObject* parent = nullptr);
    ~TZebHint() override;

    // The version date of the component; writing it changes nothing.
    QString About_ZebTools() const { return QStringLiteral("14.08.98"); }
    void SetAbout_ZebTools(const QString&) {}

    bool Active() const { return active_; }
    // False: Qt's standard tool tips again (a bubble on the screen goes).
    void SetActive(bool active);
    QColor Color() const { return settings_.color; }
    void SetColor(const QColor& color) { settings_.color = color; }
    int DefaultWidth() const { return settings_.defaultWidth; }
    // At least 1 pixel.
    void SetDefaultWidth(int width);
    QFont Font() const { return settings_.font; }
    void SetFont(const QFont& font) { settings_.font = font; }
    // The application's hint timing, passed straight through (ms).
    int HintPause() const;
    void SetHintPause(int ms);
    int HintHidePause() const;
    void SetHintHidePause(int ms);
    THintPosition HintPosition() const { return settings_.position; }
    void SetHintPosition(THintPosition position) { settings_.position = position; }
    int ShadowDepth() const { return settings_.shadowDepth; }
    // Not below 0.
    void SetShadowDepth(int depth);

    // The bubble window (made on the first hint; null before).
    TZebHintWindow* HintWindow() const { return window_.get(); }
    bool BubbleVisible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool IsStandardTip(const QObject* object);
    void ShowBubble();
    void HideBubble();
    // True for the events that end a hint on the screen; records the
    // mouse position of every mouse event.
    bool EndsHint(QEvent* event);
    void FollowStandardTip();
    void KeepTipEffects(bool off);

    THintTiming& timing_;
    THintSettings settings_;
    bool active_ = false;
    std::unique_ptr<TZebHintWindow> window_;
    QPointer<QWidget> standardTip_; // Qt's tip window, kept off the screen
    QPoint cursor_;    // where the mouse rested when the tip was asked for
    QPoint lastMouse_; // the mouse at the latest hide test
    QString shownHint_; // the tip's text as Qt gave it, for the bubble on the screen
    bool fadeTips_ = false;    // the application's tip effects before,
    bool animateTips_ = false; // restored when inactive
};
