#include "controls/ui/ZebHintWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

TZebHintWindow::TZebHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                          Qt::WindowDoesNotAcceptFocus | Qt::BypassGraphicsProxyWidget),
      translucent_(TranslucentPlatform()) {
    setObjectName(QStringLiteral("ZebHintWindow"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Set before the window exists: the platform window is made with an
    // alpha channel or without one.
    if (translucent_)
        setAttribute(Qt::WA_TranslucentBackground);
    else
        setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TZebHintWindow::TranslucentPlatform() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void TZebHintWindow::ActivateHint(const QString& hint, QPoint cursor, const THintSettings& settings) {
    text_ = THintBubble::BubbleText(hint);
    const QSize textSize = THintBubble::TextSize(text_, settings.font, settings.defaultWidth);
    QScreen* screen = QGuiApplication::screenAt(cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    placement_ = THintBubble::Place(cursor, textSize, settings.shadowDepth, settings.position, area);

    if (isVisible())
        hide(); // an earlier bubble must not end up in the copy of the screen
    if (translucent_) {
        bubble_ = THintBubble::Render(text_, placement_, settings, QImage());
        clearMask();
    } else {
        bubble_ = THintBubble::Render(text_, placement_, settings, ScreenUnder(placement_.window));
        setMask(THintBubble::Mask(placement_, settings.shadowDepth));
    }
    setGeometry(placement_.window);
    show(); // a tool-tip window: always on top
    update();
}

QImage TZebHintWindow::ScreenUnder(const QRect& area) const {
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QImage copy;
    if (screen) {
        const QPoint origin = screen->geometry().topLeft();
        copy = screen->grabWindow(0, area.x() - origin.x(), area.y() - origin.y(), area.width(), area.height())
                   .toImage();
    }
    if (!copy.isNull() && copy.size() != area.size())
        copy = copy.scaled(area.size()); // a high-density screen gives more pixels than the window has
    if (copy.isNull()) {
        // Nothing to copy (no screen to read): the shadow falls on white,
        // which leaves it plain grey; the mask keeps the rest see-through.
        copy = QImage(area.size(), QImage::Format_RGB32);
        copy.fill(Qt::white);
    }
    return copy;
}

void TZebHintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, bubble_);
}
