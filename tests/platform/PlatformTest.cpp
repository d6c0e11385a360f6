/*
 * Tests the platform layer: the single-byte code page conversion and its folding tables, reading
 * and writing text files by lines, and the choice of data and settings folders. The code page
 * tests check fixed pairs of text and bytes, a round trip of all 256 bytes, the replacement of
 * unmappable characters, and that the fast conversion paths match a unit-by-unit reference at many
 * offsets. The folder tests use a fixture that points HOME at a temporary folder and clears the
 * overriding variables. They show the order of precedence: explicit flags first, then the
 * environment variables, then a portable marker beside the executable, then the XDG variables,
 * then defaults under HOME.
 */
#include "platform/Ansi.h"
#include "platform/Folders.h"
#include "platform/MovarixError.h"
#include "platform/TextFile.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// All 256 byte values must come back unchanged after decoding and re-encoding, so no byte is lost
// to a replacement character on the way.
TEST(AnsiTest, EveryByteSurvivesTheRoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    EXPECT_EQ(TAnsi::FromUnicode(TAnsi::ToUnicode(all)), all);
}

TEST(AnsiTest, ConvertsTheCharactersOfTheCodePage) {
    const struct {
        const char16_t* text;
        const char* bytes;
    } cases[] = {
        {u"Größe", "Gr\xF6\xDF" "e"},
        {u"€ – „x“", "\x80 \x96 \x84x\x93"},
        {u"Œuvre š ž Ÿ", "\x8Cuvre \x9A \x9E \x9F"},
        {u"日本", "??"},
        {u"\U0001F600!", "?!"}, // one character beyond the basic plane is one "?"
    };
    // A character outside the code page becomes one "?", and a surrogate pair also counts as one
    // character.
    for (const auto& c : cases)
        EXPECT_EQ(TAnsi::FromUnicode(QString::fromUtf16(c.text)), QByteArray(c.bytes)) << c.bytes;
    // The reverse direction: decoding gives back the same characters that encoding produced.
    EXPECT_EQ(TAnsi::ToUnicode(QByteArray("\x80\x9F")), QString::fromUtf16(u"€Ÿ"));
}

// The conversion one UTF-16 unit at a time, as the code page defines it: the
// fast paths must give the same bytes wherever a character stands.
QByteArray UnitByUnit(const QString& text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate followed by a low one is one character beyond the basic plane: it
        // yields a single "?", and the low unit is skipped. A lone surrogate falls through to
        // ByteOf like any other unit.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append('?');
            ++i;
        } else {
            // ByteOf gives the byte for a single UTF-16 unit; the test takes its mapping as given
            // and only checks that the fast paths agree with it.
            out.append(char(TAnsi::ByteOf(text[i].unicode())));
        }
    }
    return out;
}

TEST(AnsiTest, FastPathsGiveTheBytesOfTheSlowPathAtEveryOffset) {
    // UTF-8 pieces: plain, two-byte (code page and not), three- and
    // four-byte, and malformed input that Qt's decoder replaces.
    const struct {
        const char* name;
        QByteArray utf8;
    } pieces[] = {
        {"Umlaut", "\xC3\xA4"},          {"Sharp s", "\xC3\x9F"},
        {"C1 control", "\xC2\x81"},       {"Two-byte outside", "\xD0\x96"},
        {"Euro", "\xE2\x82\xAC"},        {"Emoji", "\xF0\x9F\x98\x80"},
        {"Lone continuation", "\x80"},     {"Overlong", "\xC0\x80"},
        {"Truncated", "\xC3"},             {"Bad continuation", "\xC3\x41"},
        {"Encoded surrogate", "\xED\xA0\x80"}, {"NUL", QByteArray(1, '\0')},
        {"BOM", "\xEF\xBB\xBF"},
    };
    for (const auto& piece : pieces) {
        // The piece starts at every offset from 0 to 17 and is followed by 0, 1 or 9 plain bytes,
        // so it lands at many positions and lengths of input.
        for (int before = 0; before <= 17; ++before) {
            for (int after : {0, 1, 9}) {
                const QByteArray utf8 = QByteArray(before, 'a') + piece.utf8 + QByteArray(after, 'z');
                // Qt's decoder decides what malformed input becomes; the reference then works on
                // that text, so FromUtf8 must equal decoding first and converting second.
                const QString text = QString::fromUtf8(utf8);
                SCOPED_TRACE(testing::Message() << piece.name << " after " << before << " plain bytes");
                EXPECT_EQ(TAnsi::FromUnicode(text), UnitByUnit(text));
                EXPECT_EQ(TAnsi::FromUtf8(utf8), UnitByUnit(text));
            }
        }
    }
    // Empty input in either form gives empty output.
    EXPECT_TRUE(TAnsi::FromUtf8(QByteArrayView()).isEmpty());
    EXPECT_TRUE(TAnsi::FromUnicode(QString()).isEmpty());
}

// The search's conversion: only characters without a byte take the chosen
// replacement; a "?" typed as such stays "?".
TEST(AnsiTest, UnmappableCharactersTakeTheChosenByte) {
    const struct {
        const char16_t* text;
        const char* bytes;
    } cases[] = {
        {u"Müller", "M\xFCller"},
        {u"Москва", "      "},
        {u"a?b", "a?b"},
        {u"€ and Ω", "\x80 and  "},
        {u"x\U0001F600y", "x y"}, // one replacement for a surrogate pair
    };
    for (const auto& c : cases)
        EXPECT_EQ(TAnsi::FromUnicode(QString::fromUtf16(c.text), ' '), QByteArray(c.bytes))
            << QString::fromUtf16(c.text).toStdString();
    // Without a replacement argument an unmappable character becomes "?", so here both bytes are
    // "?" and cannot be told apart.
    EXPECT_EQ(TAnsi::FromUnicode(QStringLiteral("Ω?")), QByteArray("??"));
}

TEST(AnsiTest, FoldingTablesUpperCaseAndFoldAccents) {
    // Plain folding upper-cases letters and keeps accented capitals; international folding also
    // maps accented letters to their base letter, while some letters, such as ß, keep their byte
    // in both tables.
    const unsigned char* plain = TAnsi::PlainFoldTable();
    const unsigned char* international = TAnsi::InternationalFoldTable();
    const struct {
        unsigned char byte;
        unsigned char plain;
        unsigned char international;
    } cases[] = {
        {'a', 'A', 'A'},   {'Z', 'Z', 'Z'},   {0xE4, 0xC4, 'A'}, {0xC4, 0xC4, 'A'}, {0xDF, 0xDF, 0xDF}, // ß stays
        {0xF7, 0xF7, 0xF7}, {0xFF, 0x9F, 0x9F}, {0x9A, 0x8A, 0x8A}, {0xE7, 0xC7, 'C'}, {0xF1, 0xD1, 'N'},
        {0xFD, 0xDD, 'Y'}, {0xF8, 0xD8, 0xD8}, {0xFE, 0xDE, 0xDE}, {'1', '1', '1'},
    };
    for (const auto& c : cases) {
        // The byte is printed as a number so a failure names it.
        EXPECT_EQ(plain[c.byte], c.plain) << int(c.byte);
        EXPECT_EQ(international[c.byte], c.international) << int(c.byte);
    }
}

TEST(TextFileTest, WritesAnsiWithCrLfAndReadsAnyLineEnd) {
    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("lines.txt"));
    // WriteLines puts CR LF after every line, the last one included, and an empty string still
    // gives its own line.
    TTextFile::WriteLines(path, {QStringLiteral("Größe"), QString(), QStringLiteral("€")});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Gr\xF6\xDF" "e\r\n\r\n\x80\r\n"));
    file.close();
    EXPECT_EQ(TTextFile::ReadLines(path), (QStringList{"Größe", "", "€"}));

    // WriteAtomically takes raw bytes, which here give a file with LF, CR and CR LF mixed and no
    // final line end; ReadLines splits on all three and still counts the last "d" as a line.
    TTextFile::WriteAtomically(path, QByteArray("a\nb\rc\r\nd"));
    EXPECT_EQ(TTextFile::ReadLines(path), (QStringList{"a", "b", "c", "d"}));
    // A missing file throws rather than giving an empty list.
    EXPECT_THROW(TTextFile::ReadLines(folder.File(QStringLiteral("missing.txt"))), EMovarixError);
    // A target that cannot be written leaves nothing behind and says so.
    EXPECT_THROW(TTextFile::WriteLines(folder.File(QStringLiteral("no/such/folder/x.txt")), {}), EMovarixError);
}

class FoldersTest : public ::testing::Test {
protected:
    // Clears the variables that would override the folder choice and points HOME at the temporary
    // folder, so every default resolves inside it.
    void SetUp() override {
        for (const char* name : {"MOVARIX_DATA", "MOVARIX_CONFIG", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            qunsetenv(name);
        qputenv("HOME", folder.Path().toUtf8());
    }
    // Only HOME is put back; home_ was captured when the fixture was built, before SetUp changed
    // it.
    void TearDown() override { qputenv("HOME", home_); }

    TTempFolder folder;
    QByteArray home_ = qgetenv("HOME");
};

TEST_F(FoldersTest, ResolvesFlagsEnvironmentPortableModeAndDefaults) {
    const QString exeDir = folder.File(QStringLiteral("bin"));
    QDir().mkpath(exeDir);

    // With no flags and no environment, both folders derive from HOME: data under .local/share and
    // settings under .config, where the settings file is also named.
    TFolders defaults({}, exeDir);
    EXPECT_EQ(defaults.ProgramFolder(), folder.Path() + QStringLiteral(".local/share/movarix/"));
    EXPECT_EQ(defaults.WindowsFolder(), folder.Path() + QStringLiteral(".config/"));
    EXPECT_EQ(defaults.SettingsFile(), folder.Path() + QStringLiteral(".config/Talmer-DVD.ini"));

    qputenv("XDG_DATA_HOME", folder.File(QStringLiteral("xdgdata")).toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.File(QStringLiteral("xdgconfig")).toUtf8());
    TFolders xdg({}, exeDir);
    EXPECT_EQ(xdg.ProgramFolder(), folder.Path() + QStringLiteral("xdgdata/movarix/"));
    EXPECT_EQ(xdg.WindowsFolder(), folder.Path() + QStringLiteral("xdgconfig/"));

    // A folder beside the executable that holds a catalogue or "portable".
    QFile marker(exeDir + QStringLiteral("/portable"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // The empty "portable" file makes the executable's folder the program folder, even though
    // XDG_DATA_HOME is still set.
    EXPECT_EQ(TFolders({}, exeDir).ProgramFolder(), exeDir + QLatin1Char('/'));

    qputenv("MOVARIX_DATA", folder.File(QStringLiteral("envdata")).toUtf8());
    qputenv("MOVARIX_CONFIG", folder.File(QStringLiteral("envcfg")).toUtf8());
    // The environment variables win over the portable marker, which is still present.
    TFolders environment({}, exeDir);
    EXPECT_EQ(environment.ProgramFolder(), folder.Path() + QStringLiteral("envdata/"));
    EXPECT_EQ(environment.WindowsFolder(), folder.Path() + QStringLiteral("envcfg/"));

    // The first flag sets the program folder and the second the settings folder; the doubled
    // trailing slash collapses to one, and the flags win over everything above.
    TFolders flags({folder.File(QStringLiteral("flag//")), folder.File(QStringLiteral("cfgflag"))}, exeDir);
    EXPECT_EQ(flags.ProgramFolder(), folder.Path() + QStringLiteral("flag/"));
    EXPECT_EQ(flags.WindowsFolder(), folder.Path() + QStringLiteral("cfgflag/"));
    // Resolving a folder does not create it; only EnsureProgramFolder does.
    EXPECT_FALSE(QDir(flags.ProgramFolder()).exists());
    flags.EnsureProgramFolder();
    EXPECT_TRUE(QDir(flags.ProgramFolder()).exists());
}

TEST(FoldersTrailingSlashTest, KeepsExactlyOne) {
    // Repeated trailing slashes collapse to one, a missing slash is added, and the root stays a
    // single slash.
    EXPECT_EQ(TFolders::WithTrailingSlash(QStringLiteral("/a/b")), QStringLiteral("/a/b/"));
    EXPECT_EQ(TFolders::WithTrailingSlash(QStringLiteral("/a/b///")), QStringLiteral("/a/b/"));
    EXPECT_EQ(TFolders::WithTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
}

} // namespace
