/*
 * Checks the GUI user interface's dialogs, wait cursor and status window against real Qt widgets.
 * Before a call that opens a modal dialog, a test installs a hook on the fixture's ui through
 * AnswerWith. The hook copies the dialog's title, text, icon, sorted button captions, timeout or
 * laid-out width into seen, then posts the chosen answer with a zero-delay timer so that it runs
 * inside the dialog's own event loop. The ui call returns once that answer has closed the dialog,
 * so the checks after it read what the hook stored. Status window tests watch the window through a
 * QPointer and drain events before checking that it was deleted.
 */
#include "ControlsTestApp.h"

#include "controls/ui/GuiUserInterface.h"
#include "controls/ui/Status4Frm.h"
#include "controls/ui/TimedMessage.h"
#include "controls/ui/ZebGauge.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using TKind = TUserInterface::TDialogKind;

// What the dialog hook saw of one dialog.
struct TSeen {
    // Counts every dialog the hook has seen since the fixture was built; one test expects a
    // running total of eight.
    int count = 0;
    QString title;
    QString text;
    // Set only when the dialog is a QMessageBox; any other dialog leaves the previous value in
    // place.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Sorted by the hook, so comparisons do not depend on the order in which the box lays out its
    // buttons.
    QStringList buttons;
    int timeoutMs = -1; // of a timed message
    int width = 0;      // of a message box, laid out
};

// Each test gets a fresh ui and a fresh seen record.
class GuiUserInterfaceTest : public ::testing::Test {
protected:
    // Runs the shared test-application helper before the test body creates any widget.
    void SetUp() override { ControlsTestApp(); }

    // Records each dialog and answers it from inside its event loop with the
    // given action.
    void AnswerWith(std::function<void(QDialog&)> answer) {
        // The lambda keeps its own copy of answer, because the hook is called later, after
        // AnswerWith has returned.
        ui.SetDialogHook([this, answer](QDialog& dialog) {
            ++seen.count;
            seen.title = dialog.windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                seen.text = box->text();
                seen.icon = box->icon();
                seen.buttons.clear();
                for (QAbstractButton* button : box->buttons())
                    seen.buttons << button->text();
                seen.buttons.sort();
                // The box is laid out before its size hint is read, so the recorded width is the
                // one it is shown with.
                box->adjustSize();
                seen.width = box->sizeHint().width();
            }
            if (auto* timed = qobject_cast<TTimedMessage*>(&dialog)) {
                seen.text = timed->TextLabel()->text();
                seen.timeoutMs = timed->TimeoutMs();
            }
            // With a zero delay, the answer runs only after the hook returns and the dialog's loop
            // picks up posted events. Passing the dialog as the context object makes Qt drop the
            // call if the dialog is destroyed first.
            QTimer::singleShot(0, &dialog, [&dialog, answer] { answer(dialog); });
        });
    }

    // Makes an answer that clicks one standard button of a message box; for example,
    // Click(QMessageBox::Yes) makes Confirm return true. The cast requires the dialog to be a
    // QMessageBox.
    static std::function<void(QDialog&)> Click(QMessageBox::StandardButton which) {
        return [which](QDialog& dialog) { static_cast<QMessageBox&>(dialog).button(which)->click(); };
    }

    // The explicit title is what plain messages and an ErrorBox without a caption show, and what
    // CaptionWidth is measured from.
    TGuiUserInterface ui{nullptr, QStringLiteral("Talmer-Movarix")};
    TSeen seen;
};

TEST_F(GuiUserInterfaceTest, PlainMessageHasTheApplicationTitleAndOk) {
    AnswerWith(Click(QMessageBox::Ok));
    ui.ShowMessage(QStringLiteral("Neue Datenbank erzeugt !"));
    EXPECT_EQ(seen.count, 1);
    // ShowMessage uses the application title rather than a caption of its own.
    EXPECT_EQ(seen.title, QStringLiteral("Talmer-Movarix"));
    // The "!" stays with its word (a non-breaking blank); the short box is
    // still wide enough for its caption.
    EXPECT_EQ(seen.text, QStringLiteral("Neue Datenbank erzeugt\u00A0!"));
    // CaptionWidth gives the room the title needs, and the laid-out box must be at least that
    // wide.
    EXPECT_GE(seen.width, TGuiUserInterface::CaptionWidth(QStringLiteral("Talmer-Movarix")).width());
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
}

TEST_F(GuiUserInterfaceTest, WithoutATitleUsesTheApplicationName) {
    // Without a title argument, ApplicationTitle falls back to the application display name set
    // here.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Movarix Test"));
    TGuiUserInterface plain;
    EXPECT_EQ(plain.ApplicationTitle(), QStringLiteral("Movarix Test"));
}

// Each kind maps to a message-box icon and, for Dialog, to a fixed German caption; MessageBox
// instead takes its caption from its first argument.
TEST_F(GuiUserInterfaceTest, MessageBoxesAndDialogsCarryTheirIcons) {
    const struct {
        TKind kind;
        QMessageBox::Icon icon;
        const char* caption;
    } cases[] = {
        {TKind::Information, QMessageBox::Information, "Information"},
        {TKind::Warning, QMessageBox::Warning, "Warnung"},
        {TKind::Error, QMessageBox::Critical, "Fehler"},
        {TKind::Confirmation, QMessageBox::Question, "Bestätigen"},
    };
    AnswerWith(Click(QMessageBox::Ok));
    for (const auto& c : cases) {
        // The first argument becomes the window title and the second the text.
        ui.MessageBox(QStringLiteral("Datenbank nicht vorhanden"), QStringLiteral("Datenbank fehlt"), c.kind);
        EXPECT_EQ(seen.title, QStringLiteral("Datenbank nicht vorhanden"));
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});

        // Dialog has no title argument, so its title is the kind's caption; for example,
        // TKind::Error gives "Fehler" with the Critical icon.
        ui.Dialog(QStringLiteral("Fertig"), c.kind);
        EXPECT_EQ(seen.title, QString::fromUtf8(c.caption));
        EXPECT_EQ(seen.text, QStringLiteral("Fertig"));
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("OK")});
    }
    // Four kinds with two dialogs each make eight dialogs in all.
    EXPECT_EQ(seen.count, 8);
}

// Consent is true only for Yes and for Return, which presses Yes as the default button; every way
// of closing without it yields false.
TEST_F(GuiUserInterfaceTest, OnlyYesCountsAsConsent) {
    const struct {
        const char* name;
        std::function<void(QDialog&)> answer;
        bool consent;
    } cases[] = {
        {"Yes", Click(QMessageBox::Yes), true},
        {"No", Click(QMessageBox::No), false},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"closed", [](QDialog& d) { d.close(); }, false},
        {"rejected", [](QDialog& d) { d.reject(); }, false},
        {"Enter on the default", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, true},
    };
    for (const auto& c : cases) {
        AnswerWith(c.answer);
        // The case name is streamed into the failure message to tell the cases apart.
        EXPECT_EQ(ui.Confirm(QStringLiteral("Jetzt erzeugen ?")), c.consent) << c.name;
        EXPECT_EQ(seen.icon, QMessageBox::Question) << c.name;
        // Confirm offers Ja and Nein instead of OK, each with an ampersand mnemonic.
        EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")})) << c.name;
    }
    AnswerWith(Click(QMessageBox::Yes));
    // A kind passed to Confirm sets both its icon and its caption, here Warning and "Warnung".
    EXPECT_TRUE(ui.Confirm(QStringLiteral("Wirklich ?"), TKind::Warning));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.title, QStringLiteral("Warnung"));
}

TEST_F(GuiUserInterfaceTest, TimedNoticeUsesTheTimedWindow) {
    // Left-clicking the text closes a timed message without waiting for its timeout.
    AnswerWith([](QDialog& d) { QTest::mouseClick(static_cast<TTimedMessage&>(d).TextLabel(), Qt::LeftButton); });
    // The duration is given in seconds, so 5 becomes a timeout of 5000 ms.
    ui.TimedNotice(QStringLiteral("Hinweis"), QStringLiteral("Angeklicktes Feld ist nicht indiziert !"), 5);
    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, QStringLiteral("Hinweis"));
    // As with ShowMessage, the blank before "!" becomes a non-breaking one.
    EXPECT_EQ(seen.text, QStringLiteral("Angeklicktes Feld ist nicht indiziert\u00A0!"));
    EXPECT_EQ(seen.timeoutMs, 5000);

    // An empty caption gives the timed window's default title, and 2 seconds give 2000 ms.
    ui.TimedNotice(QString(), QStringLiteral("x"), 2);
    EXPECT_EQ(seen.title, QStringLiteral("Ereignisnachricht"));
    EXPECT_EQ(seen.timeoutMs, 2000);
}

TEST_F(GuiUserInterfaceTest, TimedNoticeEndsByItself) {
    // The hook only watches; the window closes on its own after one second.
    ui.SetDialogHook([this](QDialog&) { ++seen.count; });
    QElapsedTimer clock;
    clock.start();
    // TimedNotice blocks until the window times out, so the elapsed time measures the one-second
    // timeout.
    ui.TimedNotice(QStringLiteral("Hinweis"), QStringLiteral("x"), 1);
    EXPECT_EQ(seen.count, 1);
    // The bounds of 900 and 5000 ms leave slack for timer precision and a slow machine.
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(GuiUserInterfaceTest, ErrorBoxShowsTheErrorIcon) {
    AnswerWith(Click(QMessageBox::Ok));
    ui.ErrorBox(QStringLiteral("Fehler"), QStringLiteral("Datei nicht gefunden"));
    EXPECT_EQ(seen.title, QStringLiteral("Fehler"));
    EXPECT_EQ(seen.text, QStringLiteral("Datei nicht gefunden"));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    ui.ErrorBox(QString(), QStringLiteral("x"));
    EXPECT_EQ(seen.title, QStringLiteral("Talmer-Movarix"));
}

// Each "on" pushes one level, and the cursor returns only after as many "off" calls have followed.
TEST_F(GuiUserInterfaceTest, HourglassNests) {
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ui.SetHourglass(true);
    ui.SetHourglass(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // After one of two "off" calls, the wait cursor is still in place.
    ui.SetHourglass(false);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.SetHourglass(false);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The depth counter is back to zero after matched calls.
    EXPECT_EQ(ui.HourglassDepth(), 0);

    // An unmatched "off" leaves a cursor set by someone else alone.
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    ui.SetHourglass(false);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // The test removes its own cursor so that later tests start without an override.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GuiUserInterfaceTest, HourglassScopeAndDestructionRestoreTheCursor) {
    {
        // THourglass turns the wait cursor on for its lifetime and off when the scope ends.
        THourglass scope(ui);
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        // Destroying a ui that is still at depth 2 restores both levels.
        TGuiUserInterface other;
        other.SetHourglass(true);
        other.SetHourglass(true);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(GuiUserInterfaceTest, ProcessEventsRunsPendingWork) {
    bool ran = false;
    // A zero-delay timer fires only when events are processed, so ran shows that ProcessEvents ran
    // the queue.
    QTimer::singleShot(0, [&ran] { ran = true; });
    ui.ProcessEvents();
    EXPECT_TRUE(ran);
}

TEST_F(GuiUserInterfaceTest, StatusWindowShowsUpdatesAndCloses) {
    // The two flags choose the first gauge and the second panel; both are off here.
    ui.StatusShow(QStringLiteral("Baue Index neu auf, bitte warten Sie...."), false, false);
    // A QPointer turns null once the window is deleted, and the checks after StatusClose rely on
    // this.
    QPointer<TStatus4Frm> window = ui.StatusWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bearbeitungs-Status"));
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("Baue Index neu auf, bitte warten Sie...."));
    EXPECT_FALSE(window->ZebGauge1()->isVisible());
    EXPECT_FALSE(window->Panel2()->isVisible());

    ui.StatusClose();
    // Events are drained first, so a deletion that waits on the event loop has also happened.
    DrainEvents();
    EXPECT_FALSE(window);
    EXPECT_EQ(ui.StatusWindow(), nullptr);
    ui.StatusClose(); // twice is harmless
}

TEST_F(GuiUserInterfaceTest, StatusWindowWithGaugesAndSecondPanel) {
    // With both flags on, the gauges and the second panel become visible.
    ui.StatusShow(QStringLiteral("Von /data/DVD.A*"), true, true);
    QPointer<TStatus4Frm> window = ui.StatusWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->ZebGauge1()->isVisible());
    EXPECT_TRUE(window->Panel2()->isVisible());
    EXPECT_TRUE(window->ZebGauge2()->isVisible());
    // A fresh gauge starts at zero.
    EXPECT_EQ(window->ZebGauge1()->Progress(), 0);
    // StatusCaption changes only the window title.
    ui.StatusCaption(QStringLiteral("Packe Datei(en)....Bitte warten..."));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Packe Datei(en)....Bitte warten..."));

    // The arguments are the two labels' texts and the two gauges' values.
    ui.StatusUpdate(QStringLiteral("Datei 1"), QStringLiteral("Nach /backup.zip"), 40, 250);
    EXPECT_EQ(window->Label1()->text(), QStringLiteral("Datei 1"));
    EXPECT_EQ(window->Label2()->text(), QStringLiteral("Nach /backup.zip"));
    EXPECT_EQ(window->ZebGauge1()->Progress(), 40);
    // The value 250 is passed through unchanged, and the gauge itself clamps it to 100.
    EXPECT_EQ(window->ZebGauge2()->Progress(), 100); // clamped by the gauge

    // A second show replaces the first window.
    ui.StatusShow(QStringLiteral("again"), false, false);
    // Draining events lets the replaced window's deletion happen before the QPointer is checked.
    DrainEvents();
    EXPECT_FALSE(window);
    ASSERT_NE(ui.StatusWindow(), nullptr);
    EXPECT_EQ(ui.StatusWindow()->Label1()->text(), QStringLiteral("again"));
    // After this close, the StatusUpdate below has no window to write to.
    ui.StatusClose();
    // Without a window an update does nothing.
    ui.StatusUpdate(QStringLiteral("x"), QString(), 1, 1);
    EXPECT_EQ(ui.StatusWindow(), nullptr);
}

} // namespace
