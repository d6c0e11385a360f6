#pragma once
// The main window of a test: a fresh program folder and settings folder in a
// temporary directory, a recording user interface, the offscreen platform.

#include "platform/ZebINI.h"
#include "app/ui/FormMain.h"
#include "platform/Folders.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

class FormMainTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApplication();
        qputenv("XDG_DATA_HOME", folder.File(QStringLiteral("xdg")).toUtf8());
    }
    // The start as the program runs it: the window's start sequence, then
    // the start-up timer's command.
    std::unique_ptr<TFormMain> Start() {
        auto window = std::make_unique<TFormMain>(ui, TFolders({folder.Path(), folder.Path()}, folder.Path()));
        EXPECT_TRUE(window->FormShow());
        window->Timer_StartUpTimer();
        return window;
    }
    QString Setting(const char* key, const char* section = "Main") {
        TZebINI ini(QStringLiteral("x"), folder.Path());
        ini.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        return ini.INIReadString(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("(absent)"));
    }

    TTempFolder folder;
    TRecordingUserInterface ui;
};
