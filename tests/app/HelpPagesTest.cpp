// Help in the program's four languages: every topic the program opens is on
// every language's page, F1 opens the page of the "Language" setting, and a
// page or topic a language lacks shows the German one — never an error box.

#include "FormMainFixture.h"

#include "app/HelpPages.h"
#include "app/ui/FormProgrammOptionen.h"
#include "app/ui/HelpWindow.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QScrollBar>
#include <QUrl>
#include <QWindow>

namespace {

const struct {
    const char* setting; // "Language"
    const char* file;
    const char* title;   // the page's title, in its language
} kLanguages[] = {
    {"German", "movarix.html", "Movarix – Hilfe"},
    {"English", "movarix_eng.html", "Movarix – Help"},
    {"France", "movarix_fra.html", "Movarix – Aide"},
    {"Nederlands", "movarix_nld.html", "Movarix – Help"},
};

// Every topic the program opens: by name (main window, import and export
// dialogs) and by the help contexts of its windows (main window, tips,
// options).
QStringList TopicsTheProgramOpens() {
    QStringList topics{QStringLiteral("Hlp_Movarix"), QStringLiteral("Hlp_Import"), QStringLiteral("Hlp_Export")};
    for (int context : {10, 20, TFormProgrammOptionen::kHelpContext})
        topics << THelpWindow::TopicOfContext(context);
    topics.removeDuplicates();
    return topics;
}

class HelpPagesTest : public FormMainTest {};

TEST_F(HelpPagesTest, EveryLanguageHasEveryTopicTheProgramOpens) {
    const QStringList topics = TopicsTheProgramOpens();
    EXPECT_EQ(topics, (QStringList{"Hlp_Movarix", "Hlp_Import", "Hlp_Export", "Hlp_Tips", "Hlp_Optionen"}));
    const QString folder = THelpWindow::HelpFolder();
    // The translations have the German page's sections, in its order.
    const QStringList german = THelpPages::Anchors(folder + THelpPages::GermanFile());
    ASSERT_FALSE(german.isEmpty());
    THelpWindow window;
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.setting);
        const QString file = folder + QLatin1String(language.file);
        EXPECT_EQ(THelpPages::Anchors(file), german);
        for (const QString& topic : topics) {
            SCOPED_TRACE(topic.toStdString());
            const THelpPages::TPage page = THelpPages::Resolve(folder, QLatin1String(language.file), topic);
            EXPECT_TRUE(page.found);
            EXPECT_EQ(page.path, file);
            EXPECT_EQ(page.topic, topic);
            // A real window shows that page at that place.
            EXPECT_TRUE(window.ShowTopic(QLatin1String(language.file), topic));
            EXPECT_EQ(window.CurrentFile(), file);
            EXPECT_EQ(window.source().fragment(), topic);
            EXPECT_EQ(window.documentTitle(), QString::fromUtf8(language.title));
        }
    }
}

TEST_F(HelpPagesTest, AMissingPageOrTopicShowsTheGermanOne) {
    // A help folder with the German page, a French page that has only the
    // main topic, and no English or Dutch page.
    const QString help = folder.File(QStringLiteral("help/"));
    ASSERT_TRUE(QDir().mkpath(help));
    ASSERT_TRUE(QFile::copy(THelpWindow::HelpFolder() + THelpPages::GermanFile(), help + THelpPages::GermanFile()));
    {
        QFile french(help + QStringLiteral("movarix_fra.html"));
        ASSERT_TRUE(french.open(QIODevice::WriteOnly));
        french.write("<html><head><title>Movarix – Aide</title></head><body>"
                     "<h1><a name=\"Hlp_Movarix\"></a>Movarix</h1><p>Bienvenue.</p></body></html>");
    }
    const QString german = help + THelpPages::GermanFile();
    const QString french = help + QStringLiteral("movarix_fra.html");
    const struct {
        const char* file;
        const char* topic;
        QString shown;
        const char* anchor; // where the page opens; "" the top
    } cases[] = {
        {"movarix_fra.html", "Hlp_Movarix", french, "Hlp_Movarix"},
        {"movarix_fra.html", "Hlp_Export", german, "Hlp_Export"}, // the topic is missing
        {"movarix_nld.html", "Hlp_Optionen", german, "Hlp_Optionen"}, // the page is missing
        {"movarix_eng.html", "Hlp_Tips", german, "Hlp_Tips"},
        {"movarix_fra.html", "Hlp_Gibtesnicht", french, ""}, // no language has it: the page asked for
        {"movarix_nld.html", "Hlp_Gibtesnicht", german, ""},
    };
    THelpWindow window(nullptr, help);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.topic);
        EXPECT_TRUE(window.ShowTopic(QLatin1String(c.file), QLatin1String(c.topic)));
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.CurrentFile(), c.shown);
        EXPECT_EQ(window.source().fragment(), QLatin1String(c.anchor));
        EXPECT_EQ(window.CurrentTopic(), QLatin1String(c.topic));
    }
    // No page at all: the window itself says which file is missing.
    THelpWindow empty(nullptr, folder.File(QStringLiteral("nothing/")));
    EXPECT_FALSE(empty.ShowTopic(QStringLiteral("movarix_eng.html"), QStringLiteral("Hlp_Movarix")));
    EXPECT_TRUE(empty.isVisible());
    EXPECT_TRUE(empty.CurrentFile().isEmpty());
    EXPECT_TRUE(empty.toPlainText().contains(QStringLiteral("movarix_eng.html fehlt."))) << empty.toPlainText().toStdString();
}

TEST_F(HelpPagesTest, F1OpensThePageOfTheLanguageSetting) {
    TZebINI ini(QStringLiteral("x"), folder.Path());
    ini.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    for (const auto& language : kLanguages) {
        SCOPED_TRACE(language.setting);
        ini.INIWriteString(QStringLiteral("Main"), QStringLiteral("Language"), QLatin1String(language.setting));
        auto window = Start();
        EXPECT_EQ(window->HelpFile(), QLatin1String(language.file));
        const QString page = THelpWindow::HelpFolder() + QLatin1String(language.file);
        for (int context : {10, 20, TFormProgrammOptionen::kHelpContext}) {
            window->ShowHelpContext(context);
            ASSERT_NE(window->HelpWindow(), nullptr);
            EXPECT_TRUE(window->HelpWindow()->isVisible());
            EXPECT_EQ(window->HelpWindow()->CurrentFile(), page);
            EXPECT_EQ(window->HelpWindow()->source().fragment(), THelpWindow::TopicOfContext(context));
        }
        window->Help1Click();
        EXPECT_EQ(window->HelpWindow()->CurrentFile(), page);
        EXPECT_EQ(window->HelpWindow()->CurrentTopic(), QStringLiteral("Hlp_Movarix"));
        window->close();
    }
    // No message came up about help.
    EXPECT_TRUE(ui.calls.filter(QStringLiteral("Hilfe")).isEmpty()) << ui.calls.join(QLatin1Char('\n')).toStdString();
}

// F1 in the options dialog opens its topic; the help window is not blocked
// by the dialog, which is modal.
TEST_F(HelpPagesTest, F1InTheOptionsOpensTheirTopicAndTheHelpCanBeUsed) {
    auto window = Start();
    if (window->HelpWindow())
        window->HelpWindow()->close(); // the first start's help
    window->show();
    bool asked = false;
    window->SetOptionsShown([&](TFormProgrammOptionen& options) {
        options.setWindowModality(Qt::ApplicationModal); // as exec() runs it
        options.show();
        options.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
        QTest::keyClick(&options, Qt::Key_F1);
        THelpWindow* help = window->HelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->CurrentTopic(), QStringLiteral("Hlp_Optionen"));
        EXPECT_EQ(help->source().fragment(), QStringLiteral("Hlp_Optionen"));
        // The dialog is the modal window, and the help belongs to it.
        EXPECT_EQ(QApplication::activeModalWidget(), &options);
        ASSERT_NE(help->windowHandle(), nullptr);
        EXPECT_EQ(help->windowHandle()->transientParent(), options.windowHandle());
        // Keys reach it through the window system: the help scrolls.
        help->verticalScrollBar()->setValue(0);
        help->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
        EXPECT_GT(help->verticalScrollBar()->value(), 0);
        asked = true;
        options.close();
    });
    window->ProgramOptions1Click();
    EXPECT_TRUE(asked);
    window->close();
}

} // namespace
