#pragma once
// TZebHintWindow: the window that shows one speech-bubble hint beside the
// cursor. It takes no input and never becomes active.
//
// Where the windowing system can shape windows (X11), the window is masked
// to the bubble and its shadow, and the shadow darkens a copy of the screen
// under it. Wayland neither lets a program read the screen nor shape its
// windows that way, so there the window has a transparent ground and a
// half-transparent shadow instead.

#include "controls/ui/HintBubble.h"

#include <QImage>
#include <QWidget>

class TZebHintWindow : public QWidget {
    Q_OBJECT

public:
    explicit TZebHintWindow(QWidget* parent = nullptr);

    // True on platforms without window masks (Wayland): a translucent window.
    static bool TranslucentPlatform();

    // Builds the bubble for `hint` with the cursor at `cursor` (on the
    // screen) and shows it.
    void ActivateHint(const QString& hint, QPoint cursor, const THintSettings& settings);

    // What is shown: the text as drawn, where and on which side, the picture.
    const QString& Text() const { return text_; }
    const THintBubble::TPlacement& Placement() const { return placement_; }
    const QImage& Bubble() const { return bubble_; }
    bool Translucent() const { return translucent_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage ScreenUnder(const QRect& area) const;

    bool translucent_ = false;
    QString text_;
    THintBubble::TPlacement placement_{};
    QImage bubble_; // the finished picture; painting copies it to the window
};
