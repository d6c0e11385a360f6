/*
 * Carries out the TUserInterface calls with Qt widgets. Every message and confirmation goes
 * through Run, which prepares message boxes (non-breaking blanks before marks, a width taken from
 * the caption) and hands each modal dialog to the optional hook before exec. The hourglass counts
 * the override cursors it set, so unmatched calls and destruction undo only those. At most one
 * status window exists: StatusShow closes any earlier one, StatusUpdate and StatusCaption do
 * nothing without one, and the window deletes itself when closed, which the QPointer notices.
 */
#include "controls/ui/GuiUserInterface.h"

#include "controls/ui/Status4Frm.h"
#include "controls/ui/TimedMessage.h"
#include "controls/ui/ZebGauge.h"
#include "platform/Translate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon IconOf(TUserInterface::TDialogKind kind) {
    switch (kind) {
    case TUserInterface::TDialogKind::Information:
        return QMessageBox::Information;
    case TUserInterface::TDialogKind::Warning:
        return QMessageBox::Warning;
    case TUserInterface::TDialogKind::Error:
        return QMessageBox::Critical;
    case TUserInterface::TDialogKind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enumerators, which gets no icon.
    return QMessageBox::NoIcon;
}

// German texts put a blank before "!" and "?": a non-breaking one keeps the
// mark on the line of its last word instead of alone on a line of its own.
QString KeepMarksWithWords(QString text) {
    // Only an ordinary blank directly before the mark is replaced; "Fertig!" stays as it is.
    text.replace(QStringLiteral(" !"), QStringLiteral("\u00A0!"));
    text.replace(QStringLiteral(" ?"), QStringLiteral("\u00A0?"));
    return text;
}

// A message box is as wide as its text; a short text made it narrower than
// its caption, which the title bar then cut. The box is kept at least as
// wide as the caption and the title bar's buttons.
void FitCaption(QMessageBox& box) {
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    // A box whose layout is not a QGridLayout is left at its own width.
    if (!layout)
        return;
    const int width = TGuiUserInterface::CaptionWidth(box.windowTitle()).width();
    // A new bottom row spanning all columns, zero high, so the spacer only sets the box's least
    // width.
    layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), layout->rowCount(), 0, 1,
                    layout->columnCount());
}

} // namespace

QSize TGuiUserInterface::CaptionWidth(const QString& caption) {
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    // Adds three title-bar heights and 48 pixels to the caption's width: a 200-pixel caption with
    // a 16-pixel title font needs 296 pixels.
    return QSize(title.horizontalAdvance(caption) + 3 * title.height() + 48, 0);
}

TGuiUserInterface::TGuiUserInterface(QWidget* parent, const QString& applicationTitle)
    : parent_(parent), applicationTitle_(applicationTitle) {}

TGuiUserInterface::~TGuiUserInterface() {
    // Pops each override cursor this object pushed, so none is left behind once it is gone.
    StatusClose();
    while (hourglassDepth_ > 0)
        SetHourglass(false);
}

QString TGuiUserInterface::ApplicationTitle() const {
    // The display name is read at each call, so a later change of it shows.
    return applicationTitle_.isEmpty() ? QGuiApplication::applicationDisplayName() : applicationTitle_;
}

QString TGuiUserInterface::DialogCaption(TDialogKind kind) {
    switch (kind) {
    case TDialogKind::Information:
        return Tr("Information");
    case TDialogKind::Warning:
        return Tr("Warnung");
    case TDialogKind::Error:
        return Tr("Fehler");
    case TDialogKind::Confirmation:
        return Tr("Bestätigen");
    }
    return {};
}

int TGuiUserInterface::Run(QDialog& dialog) {
    // Only message boxes are reworked; a timed message or any other dialog goes straight to the
    // hook.
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        box->setText(KeepMarksWithWords(box->text()));
        FitCaption(*box);
    }
    // The hook sees the dialog fully set up, right before its event loop starts.
    if (dialogHook_)
        dialogHook_(dialog);
    return dialog.exec();
}

void TGuiUserInterface::OkBox(const QString& caption, const QString& text, TDialogKind kind) {
    QMessageBox box(IconOf(kind), caption, text, QMessageBox::Ok, parent_);
    // The button's text is replaced so that it goes through Tr.
    box.button(QMessageBox::Ok)->setText(Tr("OK"));
    Run(box);
}

void TGuiUserInterface::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent_);
    box.button(QMessageBox::Ok)->setText(Tr("OK"));
    Run(box);
}

void TGuiUserInterface::MessageBox(const QString& caption, const QString& text, TDialogKind kind) {
    OkBox(caption, text, kind);
}

// Unlike MessageBox, the caption comes from the kind.
void TGuiUserInterface::Dialog(const QString& text, TDialogKind kind) {
    OkBox(DialogCaption(kind), text, kind);
}

bool TGuiUserInterface::Confirm(const QString& text, TDialogKind kind) {
    QMessageBox box(IconOf(kind), DialogCaption(kind), text, QMessageBox::Yes | QMessageBox::No, parent_);
    QAbstractButton* yes = box.button(QMessageBox::Yes);
    yes->setText(Tr("&Ja"));
    box.button(QMessageBox::No)->setText(Tr("&Nein"));
    // Enter answers Yes, Escape answers No.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    Run(box);
    // Only Yes is consent: No, Escape and closing the window all refuse.
    return box.clickedButton() == yes;
}

void TGuiUserInterface::TimedNotice(const QString& caption, const QString& text, int seconds) {
    // Zero or negative seconds take the default timeout; otherwise seconds become milliseconds.
    TTimedMessage message(caption, text, seconds > 0 ? seconds * 1000 : TTimedMessage::kDefaultTimeoutMs, parent_);
    Run(message);
}

void TGuiUserInterface::ErrorBox(const QString& title, const QString& text) {
    // An empty title takes the application title.
    OkBox(title.isEmpty() ? ApplicationTitle() : title, text, TDialogKind::Error);
}

void TGuiUserInterface::SetHourglass(bool on) {
    if (on) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Each "on" pushes one override cursor and is counted: two ons and one off still show the
        // wait cursor.
        ++hourglassDepth_;
    } else if (hourglassDepth_ > 0) {
        // An unmatched "off" must not take away a cursor someone else set.
        QGuiApplication::restoreOverrideCursor();
        --hourglassDepth_;
    }
}

void TGuiUserInterface::ProcessEvents() {
    // Lets waiting paint and input events run, so the status window repaints during long work.
    QCoreApplication::processEvents();
}

void TGuiUserInterface::Beep() {
    QApplication::beep();
}

void TGuiUserInterface::StatusShow(const QString& text, bool showGauges, bool showSecondPanel) {
    StatusClose();
    // Any earlier status window was closed by StatusClose just above.
    status_ = new TStatus4Frm(parent_);
    // The window deletes itself when the user closes it; status_ is a QPointer and becomes null
    // then.
    status_->setAttribute(Qt::WA_DeleteOnClose);
    status_->SetFileCount(showSecondPanel ? 2 : 1);
    status_->Label1()->setText(text);
    status_->ZebGauge1()->setVisible(showGauges);
    status_->ZebGauge2()->setVisible(showGauges);
    // Both gauges start at zero, even when they are hidden.
    status_->ZebGauge1()->SetProgress(0);
    status_->ZebGauge2()->SetProgress(0);
    status_->show();
    status_->raise();
    // Puts the window on screen at once, before the caller's long work blocks the event loop.
    ProcessEvents();
}

void TGuiUserInterface::StatusUpdate(const QString& text, const QString& secondText, int percent1, int percent2) {
    // Without an open status window, updates do nothing.
    if (!status_)
        return;
    status_->Label1()->setText(text);
    status_->Label2()->setText(secondText);
    status_->ZebGauge1()->SetProgress(percent1);
    status_->ZebGauge2()->SetProgress(percent2);
    ProcessEvents();
}

void TGuiUserInterface::StatusCaption(const QString& caption) {
    if (status_)
        status_->setWindowTitle(caption);
}

void TGuiUserInterface::StatusClose() {
    // Deleting null does nothing, so StatusClose may run when no window is open.
    delete status_.data(); // QPointer: null when the window is gone already
    status_ = nullptr;
}
