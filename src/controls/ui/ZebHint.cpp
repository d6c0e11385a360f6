#include "controls/ui/ZebHint.h"

#include "controls/ui/HintTiming.h"
#include "controls/ui/ZebHintWindow.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextDocumentFragment>
#include <QWindow>

#include <algorithm>

TZebHint::TZebHint(THintTiming& timing, QObject* parent) : QObject(parent), timing_(timing) {
    setObjectName(QStringLiteral("ZebHint1"));
    settings_.font = QApplication::font();
    qApp->installEventFilter(this);
    SetActive(true);
}

TZebHint::~TZebHint() {
    if (active_)
        SetActive(false);
}

void TZebHint::SetActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    KeepTipEffects(active);
    if (!active) {
        HideBubble();
        // The next tip is a standard one, on the screen again.
        if (standardTip_ && standardTip_->isVisible())
            standardTip_->hide();
        standardTip_ = nullptr;
    }
}

void TZebHint::SetDefaultWidth(int width) {
    settings_.defaultWidth = std::max(1, width);
}

int TZebHint::HintPause() const {
    return timing_.HintPause();
}

void TZebHint::SetHintPause(int ms) {
    timing_.SetHintPause(ms);
}

int TZebHint::HintHidePause() const {
    return timing_.HintHidePause();
}

void TZebHint::SetHintHidePause(int ms) {
    timing_.SetHintHidePause(ms);
}

void TZebHint::SetShadowDepth(int depth) {
    settings_.shadowDepth = std::max(0, depth);
}

bool TZebHint::BubbleVisible() const {
    return window_ && window_->isVisible();
}

void TZebHint::KeepTipEffects(bool off) {
    // A fading or sliding tip is shown through a copy of Qt's tip window,
    // which could not be kept off the screen; the bubble appears at once.
    if (off) {
        fadeTips_ = QApplication::isEffectEnabled(Qt::UI_FadeTooltip);
        animateTips_ = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    } else {
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, fadeTips_);
        QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, animateTips_);
    }
}

bool TZebHint::IsStandardTip(const QObject* object) {
    // QToolTip names its tip window so (style sheets address it by it).
    if (!object->isWidgetType() || object->objectName() != QLatin1String("qtooltip_label"))
        return false;
    return static_cast<const QWidget*>(object)->windowType() == Qt::ToolTip;
}

void TZebHint::ShowBubble() {
    const auto* label = qobject_cast<const QLabel*>(standardTip_.data());
    if (!label)
        return;
    QString hint = label->text();
    if (Qt::mightBeRichText(hint))
        hint = QTextDocumentFragment::fromHtml(hint).toPlainText();
    if (hint.isEmpty())
        return;
    if (cursor_.isNull())
        cursor_ = QCursor::pos(); // a tip shown by a program, not by a resting mouse
    if (!window_)
        window_ = std::make_unique<TZebHintWindow>();
    // Like Qt's own tip, the bubble belongs to the window of the widget it
    // explains (Wayland places a tip only relative to such a window).
    if (QWidget* owner = standardTip_->parentWidget()) {
        window_->winId();
        if (QWindow* handle = window_->windowHandle())
            handle->setTransientParent(owner->window()->windowHandle());
    }
    window_->ActivateHint(hint, cursor_, settings_);
    lastMouse_ = cursor_;
    shownHint_ = label->text();
    cursor_ = QPoint();
}

void TZebHint::HideBubble() {
    if (window_)
        window_->hide();
}

void TZebHint::FollowStandardTip() {
    // Qt reuses its tip window when the mouse rests on another widget while
    // a tip is up; only its text changes then.
    if (!active_ || !standardTip_ || !standardTip_->isVisible())
        return;
    const auto* label = qobject_cast<const QLabel*>(standardTip_.data());
    if (label && (!BubbleVisible() || label->text() != shownHint_))
        ShowBubble();
}

bool TZebHint::EndsHint(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate:
    case QEvent::ApplicationDeactivate:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseMove: {
        // Qt repeats a move for each widget it passes through; only a real
        // change of place counts.
        const QPoint now = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const bool moved = now != lastMouse_;
        lastMouse_ = now;
        return moved;
    }
    default:
        return false;
    }
}

bool TZebHint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        if (active_ && watched->isWidgetType()) {
            cursor_ = static_cast<QHelpEvent*>(event)->globalPos();
            QMetaObject::invokeMethod(this, &TZebHint::FollowStandardTip, Qt::QueuedConnection);
        }
        return false;
    case QEvent::Show:
        // Sent before the window reaches the screen: kept off it from now on.
        if (active_ && IsStandardTip(watched)) {
            auto* tip = static_cast<QWidget*>(watched);
            tip->setAttribute(Qt::WA_DontShowOnScreen);
            standardTip_ = tip;
            ShowBubble();
        }
        return false;
    case QEvent::Hide:
        if (standardTip_ && watched == standardTip_.data())
            HideBubble();
        return false;
    default:
        break;
    }
    if (BubbleVisible() && watched != window_.get() && watched != standardTip_.data() && EndsHint(event)) {
        HideBubble();
        if (standardTip_ && standardTip_->isVisible())
            standardTip_->hide(); // so that the next rest of the mouse asks for a fresh tip
    }
    return false;
}
