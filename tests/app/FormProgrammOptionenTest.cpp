// The options dialog: what it shows, what it writes on every close, the
// enabling rule of the gap numbering and the picture-format check.

#include "FormMainFixture.h"

#include "app/ui/FormProgrammOptionen.h"
#include "controls/ui/HintTiming.h"
#include "maintenance/ui/AutoBackupOptions.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Fixture for the options dialog: the dialog reads and writes a settings file in the test's
// temporary folder, and the main-window hooks only count or record, so each test can tell what the
// dialog asked of the main window.
class OptionsTest : public FormMainTest {
protected:
    // The base SetUp must run first, because the hint timing is made only after it.
    void SetUp() override {
        FormMainTest::SetUp();
        hints = std::make_unique<THintTiming>(); // needs the application SetUp makes
        // The settings point at a fresh file in the temporary folder, so every test starts with no
        // keys and the dialog shows its defaults.
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    }

    // Opens the dialog, lets `use` work in it, closes it with OK.
    void WithDialog(const std::function<void(TFormProgrammOptionen&)>& use) {
        // Each hook only records its call, so a test can see whether the dialog asked for a
        // re-read, passed on the direct picture loading, started the format check or ended the
        // program.
        TFormProgrammOptionen::TMainWindow main;
        main.reReadSettings = [this] { ++reReads; };
        main.setLoadPictures = [this](bool on) { loadPictures = on; };
        main.checkBlobType = [this] { ++checks; };
        main.endProcess = [this] { ++ends; };
        // A new dialog is built on every call, so each WithDialog reads the file again; a second
        // call shows what the first one wrote.
        TFormProgrammOptionen dialog(settings, *hints, ui, main);
        dialog.show();
        use(dialog);
        // Closing with OK is what writes the settings. The call is skipped when `use` already
        // closed the dialog, as the Yes answer to the format check does, so the dialog is not
        // accepted a second time.
        if (dialog.isVisible())
            dialog.accept();
    }

    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    std::unique_ptr<THintTiming> hints;
    // These counters and the flag start at zero in every test, because gtest builds a new fixture
    // for each TEST_F.
    int reReads = 0;
    int checks = 0;
    int ends = 0;
    bool loadPictures = false;
};

TEST_F(OptionsTest, ShowsTheDefaultsAndWritesEverythingOnClose) {
    WithDialog([&](TFormProgrammOptionen& d) {
        // The count is already 1 before any close, so the dialog asks for the re-read once while
        // it is made or shown.
        EXPECT_EQ(reReads, 1);
        for (int i = 1; i <= 5; ++i)
            EXPECT_EQ(d.EditBenutzerdefiniertFeld(i)->text(), QStringLiteral("Feld%1").arg(i));
        EXPECT_TRUE(d.CheckBoxMaushilfe()->isChecked());
        EXPECT_EQ(d.ScrollBarHintPause()->value(), 1);
        // The scroll bar holds seconds and the hint timing holds milliseconds: 20 on the bar gives
        // 20000.
        EXPECT_EQ(d.ScrollBarHintHidePause()->value(), 20);
        EXPECT_EQ(hints->HintHidePause(), 20000);
        EXPECT_FALSE(d.CheckBoxDVDNoInc()->isChecked());
        // The gap numbering starts disabled because the automatic numbering box starts unchecked.
        EXPECT_FALSE(d.CheckBoxLueckenNutzen()->isEnabled());
        EXPECT_FALSE(d.CheckBoxBildDirektLaden()->isChecked());
        EXPECT_TRUE(d.CheckBoxRTFinMemofelder()->isChecked());
        EXPECT_TRUE(d.RadioButtonBMP()->isChecked());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Einstellungen / Optionen"));

        d.EditBenutzerdefiniertFeld(3)->setText(QStringLiteral("Regal"));
        // Moving a scroll bar changes the hint timing at once, before the dialog is closed.
        d.ScrollBarHintPause()->setValue(4);
        EXPECT_EQ(hints->HintPause(), 4000); // at once
        d.ScrollBarHintHidePause()->setValue(7);
        EXPECT_EQ(hints->HintHidePause(), 7000);
        d.CheckBoxRTFinMemofelder()->click();
        d.CheckBoxBildDirektLaden()->click();
    });
    const QString main = QStringLiteral("Main");
    EXPECT_EQ(settings.INIReadString(main, QStringLiteral("BezeichnerBenutzerdefiniertesFeld3"), {}), "Regal");
    // Field 1 was not touched and is still written with its default, because a close writes every
    // setting.
    EXPECT_EQ(settings.INIReadString(main, QStringLiteral("BezeichnerBenutzerdefiniertesFeld1"), {}), "Feld1");
    EXPECT_EQ(settings.INIReadInteger(main, QStringLiteral("HintPause"), 0), 4000);
    // The two pauses are stored in different units: HintPause in milliseconds (4000) and
    // HintHidePauseSek in seconds (7).
    EXPECT_EQ(settings.INIReadInteger(main, QStringLiteral("HintHidePauseSek"), 0), 7);
    // Each read passes a default opposite to the expected value, so a key that was never written
    // fails the check.
    EXPECT_FALSE(settings.INIReadBool(main, QStringLiteral("RTFinMemofelder"), true));
    EXPECT_TRUE(settings.INIReadBool(main, QStringLiteral("BildDirektLaden"), false));
    EXPECT_TRUE(settings.INIReadBool(main, QStringLiteral("BMP"), false));
    EXPECT_TRUE(settings.INIReadBool(main, QStringLiteral("Maushilfe"), false));
    // Zero seconds maps to 200 ms rather than 0; the other values tried here are multiplied by
    // 1000 (4 → 4000, 30 → 30000).
    EXPECT_EQ(TFormProgrammOptionen::HintPauseMs(0), 200);
    EXPECT_EQ(TFormProgrammOptionen::HintPauseMs(30), 30000);
}

TEST_F(OptionsTest, UncheckingAutomaticNumberingDisablesAndUnchecksTheGaps) {
    WithDialog([](TFormProgrammOptionen& d) {
        // The automatic numbering starts unchecked, so this click checks it, and that enables the
        // gap box.
        d.CheckBoxDVDNoInc()->click();
        ASSERT_TRUE(d.CheckBoxLueckenNutzen()->isEnabled());
        d.CheckBoxLueckenNutzen()->click();
    });
    EXPECT_TRUE(settings.INIReadBool(QStringLiteral("Main"), QStringLiteral("LueckenNutzen"), false));
    // The second dialog reads the file the first one wrote, so both boxes come back checked and
    // the gap box is enabled.
    WithDialog([](TFormProgrammOptionen& d) {
        EXPECT_TRUE(d.CheckBoxLueckenNutzen()->isChecked());
        EXPECT_TRUE(d.CheckBoxLueckenNutzen()->isEnabled());
        // Unchecking the automatic numbering disables the gap box and also clears its tick, right
        // away.
        d.CheckBoxDVDNoInc()->click();
        EXPECT_FALSE(d.CheckBoxLueckenNutzen()->isEnabled());
        EXPECT_FALSE(d.CheckBoxLueckenNutzen()->isChecked());
    });
    // The third dialog proves that the cleared gap tick was written, not only hidden.
    WithDialog([](TFormProgrammOptionen& d) {
        EXPECT_FALSE(d.CheckBoxDVDNoInc()->isChecked());
        EXPECT_FALSE(d.CheckBoxLueckenNutzen()->isChecked());
        EXPECT_FALSE(d.CheckBoxLueckenNutzen()->isEnabled());
    });
}

TEST_F(OptionsTest, AnsweringNoToTheFormatCheckKeepsTheFormat) {
    const QString question =
        QStringLiteral("confirm: Jetzt überprüfen, ob das richtige Grafikformat in der Datenbank gespeichert ist ?");
    // Clicking JPG and clicking the already checked BMP both raise the same question.
    for (bool clickJpg : {true, false}) {
        ui.calls.clear();
        // The recorded interface answers the confirmation with No.
        ui.answers = {false};
        WithDialog([&](TFormProgrammOptionen& d) {
            (clickJpg ? d.RadioButtonJPG() : d.RadioButtonBMP())->click();
            // After No, BMP is checked again whichever button was clicked.
            EXPECT_TRUE(d.RadioButtonBMP()->isChecked()) << clickJpg;
            EXPECT_FALSE(d.RadioButtonJPG()->isChecked()) << clickJpg;
        });
        // Exactly one question is asked, and nothing else is shown.
        EXPECT_EQ(ui.calls, QStringList{question});
        EXPECT_TRUE(settings.INIReadBool(QStringLiteral("Main"), QStringLiteral("BMP"), false)) << clickJpg;
        // A No answer neither starts the picture check nor ends the program.
        EXPECT_EQ(checks, 0);
        EXPECT_EQ(ends, 0);
    }
}

TEST_F(OptionsTest, AnsweringYesChecksThePicturesAndEndsTheProgram) {
    ui.answers = {true};
    WithDialog([&](TFormProgrammOptionen& d) {
        // Direct picture loading is turned on here so the test can see that it reaches the main
        // window through setLoadPictures when Yes ends the dialog.
        d.CheckBoxBildDirektLaden()->click();
        d.RadioButtonJPG()->click();
        // After Yes the dialog closes itself, so WithDialog does not accept it again.
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(loadPictures);
    EXPECT_EQ(ui.Messages(),
              (QStringList{QStringLiteral("ACHTUNG, ändern Sie den Grafiktype im Reporteditor (rechte Maustaste auf "
                                          "dem Picture-Objekt/Feld) entsprechend dieser Auswahl!"),
                           QStringLiteral("Führen Sie nach dem Neustart des Programmes die Reorganisation der "
                                          "Datenbank durch (Datei->Reorganisieren)!")}));
    // The chosen JPG format is written: BMP reads back as false, even though the read's default is
    // true.
    EXPECT_FALSE(settings.INIReadBool(QStringLiteral("Main"), QStringLiteral("BMP"), true));
    // Every busy cursor started during the check has been ended.
    EXPECT_EQ(ui.hourglassDepth, 0);
}

// Through the main window: tool tips off stay off after the dialog and
// after a restart; the captions reach the record pages' settings.
TEST_F(FormMainTest, OptionsFromTheMenuTakeEffectAndLast) {
    {
        auto window = Start();
        // The hook takes over showing the dialog and ends it with close() instead of OK, and the
        // settings below are still written.
        window->SetOptionsShown([](TFormProgrammOptionen& d) {
            d.show();
            d.CheckBoxMaushilfe()->click();
            d.EditBenutzerdefiniertFeld(1)->setText(QStringLiteral("Regal"));
            d.close();
        });
        window->ProgramOptions1Click();
        // Unticking the mouse help turns the window's hint timing off as soon as the dialog is
        // gone.
        EXPECT_FALSE(window->HintTiming().Active());
        EXPECT_EQ(Setting("Maushilfe"), QStringLiteral("0"));
        EXPECT_EQ(Setting("BezeichnerBenutzerdefiniertesFeld1"), QStringLiteral("Regal"));
        window->close();
    }
    // A new window started from the same files also starts with the hints off, so the setting
    // lasts across a restart.
    auto again = Start();
    EXPECT_FALSE(again->HintTiming().Active());
    again->close();
}

TEST_F(OptionsTest, TheAutomaticBackupIsOffByDefaultAndKeepsWhatWasSet) {
    WithDialog([&](TFormProgrammOptionen& d) {
        TAutoBackupOptions& automatic = *d.AutoBackup();
        EXPECT_FALSE(automatic.isChecked());
        EXPECT_TRUE(automatic.OnClose()->isChecked());
        EXPECT_EQ(automatic.FolderEdit()->text(), QString());
        // The folder field starts empty and shows this placeholder.
        EXPECT_EQ(automatic.FolderEdit()->placeholderText(), QStringLiteral("Programmordner"));
        EXPECT_EQ(automatic.Copies()->value(), 10);
        automatic.setChecked(true);
        automatic.Daily()->setChecked(true);
        automatic.FolderEdit()->setText(QStringLiteral("/mnt/sicherung"));
        automatic.Copies()->setValue(4);
    });
    // Boolean settings are stored as "1" and numbers as their decimal text.
    EXPECT_EQ(Setting("AutoBackup"), QStringLiteral("1"));
    EXPECT_EQ(Setting("AutoBackupDaily"), QStringLiteral("1"));
    EXPECT_EQ(Setting("AutoBackupFolder"), QStringLiteral("/mnt/sicherung"));
    EXPECT_EQ(Setting("AutoBackupCopies"), QStringLiteral("4"));
    // Opening the dialog again shows the stored backup choices.
    WithDialog([&](TFormProgrammOptionen& d) {
        TAutoBackupOptions& automatic = *d.AutoBackup();
        EXPECT_TRUE(automatic.isChecked());
        EXPECT_TRUE(automatic.Daily()->isChecked());
        EXPECT_EQ(automatic.FolderEdit()->text(), QStringLiteral("/mnt/sicherung"));
        EXPECT_EQ(automatic.Copies()->value(), 4);
    });
}

} // namespace
