/*
 * Shows a fixed-height message dialog with a centred, bold, word-wrapped text above an OK button.
 * It closes on OK, on a left click on the dialog or its text, or by itself after timeoutMs. The
 * constructor lays everything out once, and showEvent centres the dialog and starts the
 * single-shot timer. Every way of closing passes through done.
 */
#include "controls/ui/TimedMessage.h"

#include "platform/Translate.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace {

constexpr int kMargin = 12;
constexpr int kMinWidth = 240;
constexpr int kMaxWidth = 640;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

} // namespace

TTimedMessage::TTimedMessage(const QString& caption, const QString& text, int timeoutMs, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      timeoutMs_(timeoutMs) {
    setWindowTitle(caption.isEmpty() ? Tr("Ereignisnachricht") : caption);

    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(kBackground));
    setPalette(pal);
    setAutoFillBackground(true);

    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPointSize(10);

    // A non-breaking blank keeps a closing "!" or "?" with its word when
    // the text wraps.
    QString shown = text;
    shown.replace(QStringLiteral(" !"), QStringLiteral("\u00A0!")).replace(QStringLiteral(" ?"), QStringLiteral("\u00A0?"));
    label_ = new QLabel(shown, this);
    label_->setFont(font);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    QPalette textPal = label_->palette();
    textPal.setColor(QPalette::WindowText, QColor::fromRgb(kTextColor));
    label_->setPalette(textPal);
    label_->installEventFilter(this);

    okButton_ = new QPushButton(Tr("OK"), this);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    // Wide enough for the text on one line, within sensible bounds; the
    // height is fixed.
    const int textWidth = QFontMetrics(font).horizontalAdvance(text);
    // Example: a text 100 pixels wide needs 124 and gets the minimum 240; one of 700 needs 724 and
    // is held to 640, so the label wraps it.
    const int width = std::clamp(textWidth + 2 * kMargin, kMinWidth, kMaxWidth);
    setFixedSize(width, kHeight);
    const int buttonTop = kHeight - kButtonFromBottom;
    // The label takes the width less 6 pixels on each side and ends 2 pixels above the button.
    label_->setGeometry(kMargin / 2, 2, width - kMargin, buttonTop - 4);
    // Centred: at width 240 the button starts at (240 − 75) / 2 = 82.
    okButton_->setGeometry((width - kButtonWidth) / 2, buttonTop, kButtonWidth, kButtonHeight);

    closeTimer_.setSingleShot(true);
    connect(&closeTimer_, &QTimer::timeout, this, &QDialog::accept);
}

void TTimedMessage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the program's own show centres the dialog and starts the timer; a spontaneous show from
    // the window system leaves both alone.
    if (event->spontaneous())
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    // A timeout of zero or less means the dialog stays until it is closed by hand.
    if (timeoutMs_ > 0)
        closeTimer_.start(timeoutMs_);
}

void TTimedMessage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

// A left press on the label closes the dialog just as a press on the dialog does, and is consumed
// here.
bool TTimedMessage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_ && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TTimedMessage::done(int result) {
    closeTimer_.stop(); // closed once, it must not close (and report) again
    QDialog::done(result);
}
