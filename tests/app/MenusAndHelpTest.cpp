// Menus for the keyboard: every menu and item has an Alt letter of its own,
// Alt+letter opens the menus and picks the items, and the help names the
// shortcuts exactly as the menus and the record bar show them.

#include "FormMainFixture.h"

#include "app/ui/HelpWindow.h"
#include "app/ui/Mnemonics.h"
#include "app/ui/NavigatorBar.h"
#include "app/ui/RecordPage.h"
#include "app/ui/TrayMenu.h"
#include "catalogue/CatalogueSession.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QShortcut>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

// The letters of one menu's items: every item has one, none twice.
void ExpectUniqueLetters(const QList<QAction*>& actions, const QString& menu) {
    QSet<QChar> seen;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        const QChar letter = TMnemonics::LetterOf(action->text());
        EXPECT_FALSE(letter.isNull()) << menu.toStdString() << ": " << action->text().toStdString();
        EXPECT_FALSE(seen.contains(letter)) << menu.toStdString() << ": " << action->text().toStdString();
        seen.insert(letter);
    }
}

TEST_F(FormMainTest, EveryMenuAndItemHasItsOwnAltLetter) {
    auto window = Start();
    QMenuBar* bar = window->menuBar();
    ExpectUniqueLetters(bar->actions(), QStringLiteral("menu bar"));
    QStringList titles;
    for (QAction* top : bar->actions()) {
        titles << top->text();
        if (top->menu())
            ExpectUniqueLetters(top->menu()->actions(), top->text());
    }
    ASSERT_NE(window->TrayMenu(), nullptr);
    ExpectUniqueLetters(window->TrayMenu()->actions(), QStringLiteral("tray"));
    // The usual letters of a German program.
    EXPECT_EQ(titles, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Einstellungen", "&Sprache/Language",
                                   "&Hilfe"}));

    // Alt+A opens "Ansicht"; "M" there selects the music kind.
    if (window->HelpWindow())
        window->HelpWindow()->close(); // the first start's help would take the focus
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->title(), QStringLiteral("&Ansicht"));
    QTest::keyClick(open, Qt::Key_M);
    EXPECT_EQ(window->Session().CurrentKind(), TDvdKind::Music);
    EXPECT_TRUE(window->KindAction(TDvdKind::Music)->isChecked());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    window->close();
}

TEST_F(FormMainTest, TheHelpNamesTheShortcutsAsTheMenusShowThem) {
    auto window = Start();
    QFile file(THelpWindow::HelpFolder() + QStringLiteral("movarix.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument help;
    help.setHtml(QString::fromUtf8(file.readAll()));
    const QString text = help.toPlainText();

    QStringList shortcuts;
    for (QAction* top : window->menuBar()->actions())
        if (top->menu())
            for (QAction* action : top->menu()->actions())
                if (!action->shortcut().isEmpty() && action->isVisible())
                    shortcuts << action->shortcut().toString(QKeySequence::NativeText);
    for (QShortcut* key : window->Navigator().findChildren<QShortcut*>())
        shortcuts << key->key().toString(QKeySequence::NativeText);
    // German key names, as on German keyboards.
    EXPECT_TRUE(shortcuts.contains(QStringLiteral("Strg+Alt+C"))) << shortcuts.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(shortcuts.contains(QStringLiteral("Strg+Pos1"))) << shortcuts.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(shortcuts.size(), 12);
    for (const QString& shortcut : shortcuts)
        EXPECT_TRUE(text.contains(shortcut)) << shortcut.toStdString();

    // The help describes what the menus offer: import and export open their
    // dialogs, and the help explains them.
    for (const char* name : {"Import", "Export"}) {
        QAction* item = nullptr;
        for (QAction* action : window->menuBar()->actions().first()->menu()->actions())
            if (action->text().remove(QLatin1Char('&')) == QLatin1String(name))
                item = action;
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isEnabled()) << name;
        EXPECT_TRUE(text.contains(QStringLiteral("Datei – %1").arg(QLatin1String(name)))) << name;
    }
    // and says what the export dialog cannot do yet
    EXPECT_TRUE(text.contains(QStringLiteral("im Fenster noch nicht einstellen")));
    window->close();
}

// The record bar's keys work anywhere in the window.
TEST_F(FormMainTest, TheRecordBarHasKeys) {
    auto window = Start();
    if (window->HelpWindow())
        window->HelpWindow()->close(); // the first start's help would take the focus
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TAdsTable& table = window->Session().TableDVD();
    QWidget* title = window->Page(TDvdKind::Film).Editor(QStringLiteral("Title"));
    title->setFocus();
    QTest::keyClick(title, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(table.State(), TAdsTable::TState::Insert);
    QTest::keyClicks(title, QStringLiteral("Metropolis"));
    QTest::keyClick(title, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(table.State(), TAdsTable::TState::Browse);
    EXPECT_EQ(table.TotalRecordCount(), 1);
    // The first record's full-text index was built with its progress window
    // in front; the main window is active again afterwards.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClicks(title, QStringLiteral("x"));
    EXPECT_EQ(table.State(), TAdsTable::TState::Edit);
    QTest::keyClick(title, Qt::Key_Escape);
    EXPECT_EQ(table.State(), TAdsTable::TState::Browse);
    EXPECT_EQ(table.FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("Metropolis"));
    ui.answers.push_back(true);
    QTest::keyClick(title, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(ui.calls.filter(QStringLiteral("confirm: ")).size(), 1);
    EXPECT_EQ(table.TotalRecordCount(), 0);
    window->close();
}

} // namespace
