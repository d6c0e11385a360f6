/*
 * Builds the date field from a line edit checked by a TDateValidator and a button that opens a
 * calendar pop-up, which is made on first use. Typed text passes through the validator into the
 * edit. Date() reads the text back through the validator's DateOf, and SetDate writes through
 * TextOf with setting_ raised so Edited stays quiet. Picking a day in the calendar hides the
 * pop-up, gives focus back to the edit and writes the date only when it differs. An event filter
 * on the edit opens the calendar on a double click, F4 or Alt+Down.
 */
#include "controls/ui/DateBox.h"

#include "controls/ui/DateValidator.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TDateBox::TDateBox(const QString& order, QChar separator, QWidget* parent)
    : QWidget(parent), validator_(new TDateValidator(order, separator, this)), edit_(new QLineEdit(this)),
      button_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    edit_->setValidator(validator_);
    // Room for the date, not more: "00.00.0000" and a little.
    edit_->setMaximumWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    // Without this filter, eventFilter never sees the edit's double clicks and keys, and those
    // calendar shortcuts do nothing.
    edit_->installEventFilter(this);
    button_->setText(QStringLiteral("▾"));
    button_->setFocusPolicy(Qt::NoFocus); // Tab goes from date to the next field
    layout->addWidget(edit_);
    layout->addWidget(button_);
    layout->addStretch(1);
    // Focus given to the box itself, as by a Tab from the previous field, goes on to the edit.
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &TDateBox::ShowCalendar);
    // textChanged, not textEdited: the fixup on leaving the box (a padded
    // day, a year put into its century) is the user's change as well.
    connect(edit_, &QLineEdit::textChanged, this, [this] {
        // SetDate raises setting_ around its setText, so a date set by the program is not reported
        // as the user's edit.
        if (!setting_)
            emit Edited();
    });
    // A date typed as "1.2.2024" or "1/2/2024" reads as the others once the
    // box is left.
    connect(edit_, &QLineEdit::editingFinished, this, [this] {
        // Date() is invalid for an empty or unfinished text, which is then left as typed;
        // comparing first avoids a needless setText and a second Edited.
        const QDate date = Date();
        if (date.isValid() && edit_->text() != validator_->TextOf(date))
            edit_->setText(validator_->TextOf(date));
    });
}

QDate TDateBox::Date() const {
    return validator_->DateOf(edit_->text());
}

void TDateBox::SetDate(const QDate& date) {
    setting_ = true;
    // TextOf gives an empty string for an invalid date, which is how an invalid date empties the
    // box.
    edit_->setText(validator_->TextOf(date));
    setting_ = false;
}

bool TDateBox::IsEmpty() const {
    return edit_->text().trimmed().isEmpty();
}

bool TDateBox::HasAcceptableInput() const {
    // An empty text gives an invalid Date(), so it has to be allowed on its own.
    return IsEmpty() || Date().isValid();
}

QString TDateBox::Text() const {
    return edit_->text();
}

QCalendarWidget* TDateBox::Calendar() {
    if (!calendar_) {
        // A Qt::Popup child floats above other windows and closes on a click outside; the box owns
        // it and deletes it with itself.
        popup_ = new QWidget(this, Qt::Popup);
        auto* layout = new QVBoxLayout(popup_);
        layout->setContentsMargins(1, 1, 1, 1);
        calendar_ = new QCalendarWidget(popup_);
        calendar_->setLocale(locale());
        calendar_->setFirstDayOfWeek(locale().firstDayOfWeek());
        calendar_->setGridVisible(true);
        layout->addWidget(calendar_);
        // clicked covers a single click, activated covers Enter or a double click; both pick.
        connect(calendar_, &QCalendarWidget::clicked, this, &TDateBox::Picked);
        connect(calendar_, &QCalendarWidget::activated, this, &TDateBox::Picked);
    }
    return calendar_;
}

bool TDateBox::CalendarVisible() const {
    // False before the first ShowCalendar, while popup_ is still null.
    return popup_ && popup_->isVisible();
}

void TDateBox::ShowCalendar() {
    QCalendarWidget* calendar = Calendar();
    // An empty or unfinished box opens on today's month.
    const QDate date = Date().isValid() ? Date() : QDate::currentDate();
    calendar->setSelectedDate(date);
    calendar->setCurrentPage(date.year(), date.month());
    popup_->adjustSize();
    // Places the pop-up under the box, at its bottom left corner in screen coordinates.
    popup_->move(mapToGlobal(QPoint(0, height())));
    popup_->show();
    // With focus in the calendar, arrow keys move the day and Enter picks it.
    calendar->setFocus();
}

void TDateBox::Picked(const QDate& date) {
    if (popup_)
        popup_->hide();
    edit_->setFocus();
    // This setText runs with setting_ false, so a picked date emits Edited; picking the date
    // already shown writes and emits nothing.
    if (date != Date())
        edit_->setText(validator_->TextOf(date));
}

bool TDateBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            ShowCalendar();
            // Returning true consumes the event, so the edit does not also act on the double
            // click.
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Modifiers must match exactly: Shift+F4 or Ctrl+Alt+Down pass through to the edit.
            if ((key->key() == Qt::Key_F4 && key->modifiers() == Qt::NoModifier) ||
                (key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier)) {
                ShowCalendar();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
