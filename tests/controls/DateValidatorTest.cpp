// The typed-date rules: what a keystroke turns the text into, what is
// refused, what is unfinished, and what leaving the field completes.

#include "ControlsTestApp.h"

#include "controls/ui/DateBox.h"
#include "controls/ui/DateValidator.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The two validators differ only in field order and separator, so the same rules are checked for
// both orders.
TEST(DateValidatorTest, KeystrokesBecomeDatesWithTheirSeparators) {
    const TDateValidator german(QStringLiteral("dMy"), QLatin1Char('.'));
    const TDateValidator american(QStringLiteral("Mdy"), QLatin1Char('/'));
    using S = QValidator::State;
    const struct {
        const TDateValidator& validator;
        const char* input;
        S state;
        const char* text; // after validate (unchanged when refused)
        int pos;          // cursor after validate, typed at the end
    } cases[] = {
        {german, "", S::Acceptable, "", 0},
        {german, "   ", S::Acceptable, "", 0},
        {german, "0", S::Intermediate, "0", 1},
        {german, "010", S::Intermediate, "01.0", 4},
        {german, "0102", S::Intermediate, "01.02", 5},
        {german, "01022", S::Intermediate, "01.02.2", 7},
        {german, "01022024", S::Acceptable, "01.02.2024", 10},
        {german, "1.2.2024", S::Acceptable, "1.2.2024", 8},
        {german, "1.", S::Intermediate, "1.", 2},
        {german, "1/2-2024", S::Acceptable, "1.2.2024", 8},
        {german, "01.02.20245", S::Invalid, "01.02.20245", 11},
        {german, "32", S::Invalid, "32", 2},
        {german, "00", S::Invalid, "00", 2},
        {german, "31.13", S::Invalid, "31.13", 5},
        {german, "1a", S::Invalid, "1a", 2},
        {german, "1.2.3.4", S::Invalid, "1.2.3.4", 7},
        {german, "31.02.2024", S::Intermediate, "31.02.2024", 10}, // no such day: cannot be stored
        {german, "01.02.24", S::Intermediate, "01.02.24", 8},      // the year is completed on leaving
        {american, "12312024", S::Acceptable, "12/31/2024", 10},
        {american, "13", S::Invalid, "13", 2},
    };
    for (const auto& c : cases) {
        QString text = QString::fromLatin1(c.input);
        int pos = int(text.size());
        EXPECT_EQ(c.validator.validate(text, pos), c.state) << c.input;
        // Refused input is only checked for its state, not for its text or cursor.
        if (c.state != S::Invalid) {
            EXPECT_EQ(text, QLatin1String(c.text)) << c.input;
            EXPECT_EQ(pos, c.pos) << c.input;
        }
    }

    const struct {
        const char* input;
        const char* fixed;
    } fixups[] = {
        {"1.2.2024", "01.02.2024"},
        {"1.2.24", "01.02.2024"}, // the nearest year not more than 20 years ahead
        {"24.12.99", "24.12.1999"},
        {"1.2.", "01.02."}, // no year yet: the day and month are padded
    };
    // fixup pads the day and month to two digits and widens a two-digit year; for "99" the year
    // 2099 is more than 20 years ahead, so 1999 is chosen.
    for (const auto& f : fixups) {
        QString fixed = QString::fromLatin1(f.input);
        german.fixup(fixed);
        EXPECT_EQ(fixed.toStdString(), f.fixed) << f.input;
    }
    // DateOf returns an invalid date for a day that does not exist, e.g. 29 February in a year
    // that is not a leap year.
    EXPECT_EQ(german.DateOf(QStringLiteral("29.02.2024")), QDate(2024, 2, 29));
    EXPECT_FALSE(german.DateOf(QStringLiteral("29.02.2023")).isValid());
    // TextOf always writes two-digit day and month and a four-digit year, padded with zeros.
    EXPECT_EQ(german.TextOf(QDate(987, 6, 5)), QStringLiteral("05.06.0987"));
    EXPECT_EQ(american.TextOf(QDate(2024, 2, 1)), QStringLiteral("02/01/2024"));
}

// Alt+Down on an empty box opens the calendar at today; picking a date closes it, fills the text
// and emits Edited once, while SetDate emits nothing and an invalid date empties the box.
TEST(DateBoxTest, AnEmptyBoxOpensItsCalendarAtTodayAndPickingFillsIt) {
    ControlsTestApp();
    TDateBox box;
    box.show();
    QSignalSpy edited(&box, &TDateBox::Edited);
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_TRUE(box.HasAcceptableInput());
    QTest::keyClick(box.LineEdit(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box.CalendarVisible());
    EXPECT_EQ(box.Calendar()->selectedDate(), QDate::currentDate());
    // The calendar's clicked signal is emitted directly instead of simulating a mouse click.
    emit box.Calendar()->clicked(QDate(2020, 1, 31));
    EXPECT_FALSE(box.CalendarVisible());
    EXPECT_EQ(box.Date(), QDate(2020, 1, 31));
    EXPECT_EQ(box.Text(), QStringLiteral("31.01.2020"));
    EXPECT_EQ(edited.count(), 1);
    box.SetDate(QDate(2021, 7, 4)); // showing a record's date is no edit
    EXPECT_EQ(edited.count(), 1);
    box.SetDate(QDate());
    EXPECT_TRUE(box.IsEmpty());
}

} // namespace
