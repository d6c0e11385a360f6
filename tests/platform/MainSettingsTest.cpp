// The program's "Main" values on a real settings file: each accessor reads its
// key with its default, and what it writes is the line other programs (and
// older versions of this one) read.

#include "platform/MainSettings.h"
#include "platform/ZebINI.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

// Returns the file's bytes as Latin-1 text, one character per byte, or an empty string when the
// file cannot be opened; a missing file then fails the contains checks below instead of stopping
// the test.
QString FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

// One row of the table: the key, a reader that turns the accessor's value into text so every type
// compares as a QString, the text an absent key reads as, a writer that returns the accessor's
// success, the exact line the write must leave in the file, and the text read back afterwards.
struct TKeyCase {
    const char* key;
    std::function<QString(const TMainSettings&)> read; // the value as text
    QString absent;                                    // what an absent key reads as
    std::function<bool(TMainSettings&)> write;
    const char* written; // the line the write leaves in the file
    QString readBack;
};

// Spells the accessor's bool as "true" or "false" for the table's texts; in the file the same
// values appear as 1 and 0, as the written lines show.
QString Text(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

TEST(MainSettingsTest, EveryKeyReadsItsDefaultAndWritesItsLine) {
    // The picture path's default is passed in by the caller, so an absent key must give back this
    // folder unchanged; the test only compares the string.
    const QString folder = QStringLiteral("/tmp/none/");
    const std::vector<TKeyCase> cases = {
        {"Language", [](auto& s) { return s.Language(); }, "German", [](auto& s) { return s.SetLanguage("English"); },
         "Language=English", "English"},
        {"ErstStart", [](auto& s) { return Text(s.FirstStart()); }, "true",
         [](auto& s) { return s.SetFirstStart(false); }, "ErstStart=0", "false"},
        {"LastDVDNo", [](auto& s) { return QString::number(s.LastDiscNumber()); }, "1",
         [](auto& s) { return s.SetLastDiscNumber(62); }, "LastDVDNo=62", "62"},
        {"DVDNrInc", [](auto& s) { return Text(s.AutomaticDiscNumbers()); }, "false",
         [](auto& s) { return s.SetAutomaticDiscNumbers(true); }, "DVDNrInc=1", "true"},
        {"LueckenNutzen", [](auto& s) { return Text(s.ReuseDiscNumberGaps()); }, "false",
         [](auto& s) { return s.SetReuseDiscNumberGaps(true); }, "LueckenNutzen=1", "true"},
        {"InternFilterNummer", [](auto& s) { return QString::number(s.FilterCounter()); }, "0",
         [](auto& s) { return s.SetFilterCounter(7); }, "InternFilterNummer=7", "7"},
        {"BMP", [](auto& s) { return Text(s.PicturesAsBmp()); }, "true",
         [](auto& s) { return s.SetPicturesAsBmp(false); }, "BMP=0", "false"},
        {"BildDirektLaden", [](auto& s) { return Text(s.LoadPicturesDirectly()); }, "false",
         [](auto& s) { return s.SetLoadPicturesDirectly(true); }, "BildDirektLaden=1", "true"},
        {"PicturePath", [&](auto& s) { return s.PicturePath(folder); }, folder,
         [](auto& s) { return s.SetPicturePath("/home/u/covers"); }, "PicturePath=/home/u/covers", "/home/u/covers"},
        {"CoverColumn", [](auto& s) { return Text(s.CoverColumn()); }, "false",
         [](auto& s) { return s.SetCoverColumn(true); }, "CoverColumn=1", "true"},
        {"RTFinMemofelder", [](auto& s) { return Text(s.NotesAsRichText()); }, "true",
         [](auto& s) { return s.SetNotesAsRichText(false); }, "RTFinMemofelder=0", "false"},
        {"Maushilfe", [](auto& s) { return Text(s.MouseHelp()); }, "true",
         [](auto& s) { return s.SetMouseHelp(false); }, "Maushilfe=0", "false"},
        {"HintPause", [](auto& s) { return QString::number(s.HintPause(800)); }, "800",
         [](auto& s) { return s.SetHintPause(200); }, "HintPause=200", "200"},
        {"HintHidePauseSek", [](auto& s) { return QString::number(s.HintHidePauseSeconds(-1)); }, "-1",
         [](auto& s) { return s.SetHintHidePauseSeconds(5); }, "HintHidePauseSek=5", "5"},
        {"BezeichnerBenutzerdefiniertesFeld3", [](auto& s) { return s.UserFieldCaption(3, "Feld3"); }, "Feld3",
         [](auto& s) { return s.SetUserFieldCaption(3, "Regal"); }, "BezeichnerBenutzerdefiniertesFeld3=Regal",
         "Regal"},
    };
    for (const TKeyCase& c : cases) {
        // All cases share one loop, so the key names the failing case.
        SCOPED_TRACE(c.key);
        // Each case gets a new folder and file, so the first read sees no key at all and no case
        // sees another case's write.
        TTempFolder temp;
        TZebINI ini(QStringLiteral("ZebINI"), temp.Path());
        // An absolute name is used as it stands, which puts the file inside the temporary folder.
        ini.SetINIFileName(temp.Path() + QStringLiteral("settings.ini"));
        TMainSettings settings(ini);
        EXPECT_EQ(c.read(settings), c.absent);
        // ASSERT returns from the whole test, so a failed write also skips the remaining cases.
        ASSERT_TRUE(c.write(settings));
        EXPECT_EQ(c.read(settings), c.readBack);
        // The file is read directly rather than through the settings, so the check covers the
        // bytes another program would read.
        const QString text = FileText(ini.FullPath());
        EXPECT_TRUE(text.contains(QStringLiteral("[Main]"))) << text.toStdString();
        // Only containment is checked: the file also holds the header and possibly other lines.
        EXPECT_TRUE(text.contains(QLatin1String(c.written))) << text.toStdString();
    }
}

TEST(MainSettingsTest, LastDiscNumberKnowsWhetherTheKeyIsThere) {
    TTempFolder temp;
    TZebINI ini(QStringLiteral("ZebINI"), temp.Path());
    ini.SetINIFileName(temp.Path() + QStringLiteral("settings.ini"));
    TMainSettings settings(ini);
    EXPECT_FALSE(settings.HasLastDiscNumber());
    ASSERT_TRUE(settings.SetLastDiscNumber(1)); // the default, written: now present
    EXPECT_TRUE(settings.HasLastDiscNumber());
    // Stores an empty value under the same section and key through the INI object itself,
    // bypassing the accessor.
    ASSERT_TRUE(ini.INIWriteString(QStringLiteral("Main"), QStringLiteral("LastDVDNo"), QString()));
    EXPECT_TRUE(settings.HasLastDiscNumber()); // present but empty is present
    // An empty value is no number, so the read falls back to the default 1 that the first test
    // shows for an absent key, although the key counts as present.
    EXPECT_EQ(settings.LastDiscNumber(), 1);
}
