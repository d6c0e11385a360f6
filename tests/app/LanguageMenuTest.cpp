// The menu "Sprache/Language": radio items ticked by the setting; a click on
// another language writes the setting, confirms in that language and
// restarts; a click on the ticked one does nothing.

#include "FormMainFixture.h"

#include <QAction>

namespace {

class LanguageMenuTest : public FormMainTest {};

TEST_F(LanguageMenuTest, ChangingTheLanguageWritesConfirmsAndRestarts) {
    auto window = Start();
    int restarts = 0;
    window->SetRestart([&] { ++restarts; });
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(window->LanguageAction(i)->isVisible()); // "Nederlands" too
        EXPECT_TRUE(window->LanguageAction(i)->isEnabled());
    }
    EXPECT_TRUE(window->LanguageAction(0)->isChecked()); // "German" by default

    ui.calls.clear();
    window->LanguageAction(0)->trigger(); // already ticked
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(ui.calls.isEmpty());
    EXPECT_TRUE(window->LanguageAction(0)->isChecked());

    const struct {
        int item;
        const char* setting;
        const char* message;
    } cases[] = {
        {1, "English", "Language switched to English, program restart now !"},
        {2, "France", "Langue changée en français, le programme redémarre maintenant !"},
        {3, "Nederlands", "Taal omgeschakeld naar Nederlands, het programma start nu opnieuw !"},
        {0, "German", "Sprache auf Deutsch umgeschaltet, Programm startet jetzt erneut !"},
    };
    for (const auto& c : cases) {
        ui.calls.clear();
        window->LanguageAction(c.item)->trigger();
        EXPECT_EQ(Setting("Language"), QString::fromLatin1(c.setting));
        EXPECT_EQ(ui.Messages(), QStringList{QString::fromUtf8(c.message)});
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(window->LanguageAction(i)->isChecked(), i == c.item) << c.setting;
    }
    EXPECT_EQ(restarts, 4);
}

} // namespace
