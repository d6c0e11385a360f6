#pragma once
// A date field: a line edit that takes a typed date (see TDateValidator)
// and a button that opens a calendar. An empty box is an empty date, and
// deleting the whole text empties it; Tab leaves the box like any field.
// The calendar opens at the box's date, or at today for an empty box; a
// double click on the text, F4 or Alt+Down open it as well. Day and month
// names of the calendar follow the application's language (its QLocale).

#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;
class TDateValidator;

class TDateBox : public QWidget {
    Q_OBJECT

public:
    // order: 'd', 'M', 'y' in the language's order; separator between them.
    explicit TDateBox(const QString& order = QStringLiteral("dMy"), QChar separator = QLatin1Char('.'),
                      QWidget* parent = nullptr);

    // The date the box shows; invalid when it is empty or not complete.
    QDate Date() const;
    // Shows a date (an invalid one empties the box); emits nothing.
    void SetDate(const QDate& date);
    bool IsEmpty() const;
    // True when the text is empty or a complete date: what can be stored.
    bool HasAcceptableInput() const;
    QString Text() const;

    QLineEdit* LineEdit() const { return edit_; }
    QToolButton* CalendarButton() const { return button_; }
    // The calendar of the pop-up (made on first use) and whether it is open.
    QCalendarWidget* Calendar();
    bool CalendarVisible() const;
    void ShowCalendar();

signals:
    // The user changed the text (typing, deleting, a date from the calendar).
    void Edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Picked(const QDate& date);

    TDateValidator* validator_;
    QLineEdit* edit_;
    QToolButton* button_;
    QWidget* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    bool setting_ = false; // SetDate is filling the text
};
