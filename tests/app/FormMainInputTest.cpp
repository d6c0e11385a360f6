// Typing on the record pages: dates and numbers take what fits, in the
// program's language, and what cannot be stored yet keeps the record in edit.

#include "FormMainFixture.h"

#include "app/ui/HelpWindow.h"
#include "app/ui/NavigatorBar.h"
#include "app/ui/RecordPage.h"
#include "catalogue/CatalogueSession.h"
#include "controls/ui/DateBox.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class FormMainInputTest : public FormMainTest {
protected:
    // The program shown and active, a new film record being entered with
    // its title typed, the film page in front.
    std::unique_ptr<TFormMain> StartEntering() {
        auto window = Start();
        if (window->HelpWindow())
            window->HelpWindow()->close(); // the first start's help would take the focus
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->PageSet(TDvdKind::Film).setCurrentIndex(0);
        window->Navigator().Button(QStringLiteral("insert"))->click();
        QTest::keyClicks(LineEdit(*window, "Title"), QStringLiteral("Metropolis"));
        return window;
    }
    static QLineEdit* LineEdit(TFormMain& window, const char* field) {
        QWidget* editor = window.Page(TDvdKind::Film).Editor(QString::fromLatin1(field));
        if (auto* date = qobject_cast<TDateBox*>(editor))
            return date->LineEdit();
        return qobject_cast<QLineEdit*>(editor);
    }
    static TDateBox* DateBox(TFormMain& window, const char* field) {
        return qobject_cast<TDateBox*>(window.Page(TDvdKind::Film).Editor(QString::fromLatin1(field)));
    }
    static TField& Field(TFormMain& window, const char* field) {
        return window.Session().TableDVD().FieldByName(QString::fromLatin1(field));
    }
    // Types into a field that has the focus and leaves it with Tab.
    // Types over a field's whole text (deleting it for an empty text) and
    // leaves the field with Tab.
    static void TypeAndLeave(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    QStringList Errors() const {
        return ui.calls.filter(QStringLiteral("error: "));
    }
};

TEST_F(FormMainInputTest, DatesAreTypedWithTheirSeparatorsAndTabLeavesTheField) {
    auto window = StartEntering();
    TDateBox* date = DateBox(*window, "Date");
    ASSERT_NE(date, nullptr);
    QLineEdit* edit = date->LineEdit();
    EXPECT_TRUE(date->IsEmpty());

    const struct {
        const char* typed;
        const char* shown; // after leaving the field
        QDate stored;
    } cases[] = {
        {"01022024", "01.02.2024", QDate(2024, 2, 1)},
        {"1.2.2024", "01.02.2024", QDate(2024, 2, 1)},
        {"24.12.99", "24.12.1999", QDate(1999, 12, 24)},
        {"3/4/2025", "03.04.2025", QDate(2025, 4, 3)},
        {"31z12x2023", "31.12.2023", QDate(2023, 12, 31)}, // letters are not taken
        {"", "", QDate()},                                 // deleting the text empties the date
    };
    for (const auto& c : cases) {
        TypeAndLeave(edit, QString::fromLatin1(c.typed));
        EXPECT_NE(QApplication::focusWidget(), edit) << c.typed; // Tab went on
        EXPECT_EQ(edit->text(), QLatin1String(c.shown)) << c.typed;
        EXPECT_EQ(Field(*window, "Date").AsDate(), c.stored) << c.typed;
    }
    // While typing, the separators appear as the digits run on.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("0102"));
    EXPECT_EQ(edit->text(), QStringLiteral("01.02"));
    QTest::keyClicks(edit, QStringLiteral("2"));
    EXPECT_EQ(edit->text(), QStringLiteral("01.02.2"));
    // Not a day or a month: the key is refused.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("32"));
    EXPECT_EQ(edit->text(), QStringLiteral("3"));
    QTest::keyClicks(edit, QStringLiteral("1.13"));
    EXPECT_EQ(edit->text(), QStringLiteral("31.1"));
    edit->clear();

    // The calendar of an empty field opens at today, with German names;
    // picking a day fills the field.
    QTest::keyClick(edit, Qt::Key_F4);
    QCalendarWidget* calendar = date->Calendar();
    ASSERT_TRUE(date->CalendarVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    EXPECT_EQ(calendar->locale().monthName(3), QStringLiteral("März"));
    EXPECT_EQ(calendar->locale().language(), QLocale::German);
    EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
    calendar->setSelectedDate(QDate(2023, 5, 17));
    emit calendar->activated(QDate(2023, 5, 17));
    EXPECT_FALSE(date->CalendarVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("17.05.2023"));
    EXPECT_EQ(Field(*window, "Date").AsDate(), QDate(2023, 5, 17));
    // A filled field's calendar opens at its date.
    date->ShowCalendar();
    EXPECT_EQ(calendar->selectedDate(), QDate(2023, 5, 17));
    EXPECT_EQ(calendar->yearShown(), 2023);
    calendar->window()->hide();

    window->Navigator().Button(QStringLiteral("post"))->click();
    EXPECT_EQ(window->Session().TableDVD().State(), TAdsTable::TState::Browse);
    EXPECT_EQ(Field(*window, "Date").AsDate(), QDate(2023, 5, 17));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
    window->close();
}

TEST_F(FormMainInputTest, NumbersTakeOnlyWhatFitsAndUnfinishedValuesKeepTheRecordInEdit) {
    auto window = StartEntering();
    TAdsTable& table = window->Session().TableDVD();
    QLineEdit* count = LineEdit(*window, "DVDCount");
    QLineEdit* price = LineEdit(*window, "Price");

    // A wrong character is not taken; the rest of the typing is.
    TypeAndLeave(count, QStringLiteral("3z4"));
    EXPECT_EQ(count->text(), QStringLiteral("34"));
    EXPECT_EQ(Field(*window, "DVDCount").AsInteger(), 34);
    TypeAndLeave(price, QStringLiteral("7,49"));
    EXPECT_DOUBLE_EQ(Field(*window, "Price").AsFloat(), 7.49);
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
    window->Navigator().Button(QStringLiteral("post"))->click();
    ASSERT_EQ(table.State(), TAdsTable::TState::Browse);
    // Shown in the program's language.
    EXPECT_EQ(price->text(), QStringLiteral("7,49"));

    // Unfinished values refuse the post with a German message; the record
    // stays in edit and keeps its stored values until the text is finished.
    const struct {
        QLineEdit* edit;
        const char* typed;
        const char* caption;
    } unfinished[] = {
        {price, "-", "Preis"},
        {price, ",", "Preis"},
        {LineEdit(*window, "ProducerDate"), "01.02.202", "Produktionsdatum"},
    };
    for (const auto& c : unfinished) {
        TypeAndLeave(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.edit->text(), QLatin1String(c.typed)) << c.typed;
        EXPECT_EQ(table.State(), TAdsTable::TState::Edit) << c.typed;
        ui.calls.clear();
        window->Navigator().Button(QStringLiteral("post"))->click();
        EXPECT_EQ(table.State(), TAdsTable::TState::Edit) << c.typed;
        EXPECT_EQ(ui.Messages(),
                  QStringList{QStringLiteral("„%1“ im Feld „%2“ ist unvollständig oder passt nicht in das Feld. Bitte "
                                             "korrigieren Sie den Wert oder brechen Sie das Editieren ab.")
                                  .arg(QLatin1String(c.typed), QLatin1String(c.caption))})
            << c.typed;
        EXPECT_EQ(window->focusWidget(), c.edit) << c.typed; // the field to correct
        window->Navigator().Button(QStringLiteral("cancel"))->click();
        EXPECT_EQ(table.State(), TAdsTable::TState::Browse);
        EXPECT_DOUBLE_EQ(Field(*window, "Price").AsFloat(), 7.49) << c.typed;
        EXPECT_EQ(price->text(), QStringLiteral("7,49")) << c.typed;
    }
    TypeAndLeave(price, QStringLiteral("12,5"));
    window->Navigator().Button(QStringLiteral("post"))->click();
    EXPECT_EQ(table.State(), TAdsTable::TState::Browse);
    EXPECT_DOUBLE_EQ(Field(*window, "Price").AsFloat(), 12.5);
    EXPECT_EQ(price->text(), QStringLiteral("12,50"));
    EXPECT_TRUE(Errors().isEmpty()) << Errors().join(QLatin1Char('\n')).toStdString();
    window->close();
}

} // namespace
