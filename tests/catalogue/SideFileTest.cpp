// The small text files beside the catalogue — settings, value lists, column
// lists — with text Windows-1252 cannot hold and with damaged content.

#include "platform/ZebINI.h"
#include "catalogue/ColumnList.h"
#include "catalogue/ValueList.h"
#include "catalogue/ValueLists.h"
#include "platform/TextFile.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <random>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares as empty.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening write-only truncates the file; an ASSERT failure here only returns from this helper, not
// from the test.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Encoding writes CRLF after every line, including an empty last one; the first three cases expect
// single-byte output without a BOM, and the last two, which hold text the single-byte set cannot,
// expect a BOM followed by UTF-8.
TEST(SideFileTest, TextFilesStayAnsiUntilTheyNeedMoreAndReadersTakeBoth) {
    const QString cyrillic = QString::fromUtf8("Фильм");
    const QString emoji = QString::fromUtf8("Kino \xF0\x9F\x8E\xAC");
    struct TCase {
        QStringList lines;
        QByteArray bytes; // what is written
    };
    const TCase cases[] = {
        {{QStringLiteral("plain"), QString()}, "plain\r\n\r\n"},
        {{QString::fromUtf8("Grüße"), QString::fromUtf8("€ 5")}, "Gr\xFC\xDF" "e\r\n\x80 5\r\n"},
        {{QStringLiteral("a?b")}, "a?b\r\n"}, // a real question mark is no loss
        {{QString::fromUtf8("Grüße"), cyrillic}, "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\n" + cyrillic.toUtf8() + "\r\n"},
        {{emoji}, "\xEF\xBB\xBF" + emoji.toUtf8() + "\r\n"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TTextFile::Encode(c.lines), c.bytes) << c.lines.join(QLatin1Char('|')).toStdString();
        // Decoding what was encoded gives the lines back, joined by CRLF with a trailing CRLF.
        EXPECT_EQ(TTextFile::Decode(c.bytes), c.lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    struct TDecode {
        QByteArray bytes;
        QString text;
    };
    const TDecode decodes[] = {
        {"\xEF\xBB\xBF" "abc", QStringLiteral("abc")},                 // BOM dropped
        {"Gr\xC3\xBC\xC3\x9F" "e", QString::fromUtf8("Grüße")},       // valid UTF-8 without BOM
        {"Gr\xFC\xDF" "e", QString::fromUtf8("Grüße")},               // Windows-1252
        {"caf\xE9 \xC3", QString::fromUtf8("café Ã")},                // not valid UTF-8: Windows-1252
        {"ascii only", QStringLiteral("ascii only")},
    };
    // The fourth case shows that one invalid UTF-8 sequence makes the whole input be read as
    // Windows-1252, including its earlier bytes.
    for (const TDecode& d : decodes)
        EXPECT_EQ(TTextFile::Decode(d.bytes), d.text) << d.bytes.toStdString();
}

// The settings file stays single-byte while its values fit; adding a Cyrillic value rewrites the
// whole file with a BOM, and both the older and the new value still read back.
TEST(SideFileTest, SettingsAndValueListsKeepTextOutsideWindows1252) {
    TTempFolder folder;
    const QString cyrillic = QString::fromUtf8("Гость");
    TZebINI settings(QStringLiteral("ZebINI_Prog"), folder.Path());
    settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    ASSERT_TRUE(settings.INIWriteString(QStringLiteral("Main"), QStringLiteral("Owner"), QString::fromUtf8("Jürgen")));
    EXPECT_EQ(ReadBytes(settings.FullPath()), QByteArray("[Main]\r\nOwner=J\xFCrgen\r\n"));
    ASSERT_TRUE(settings.INIWriteString(QStringLiteral("Main"), QStringLiteral("Guest"), cyrillic));
    EXPECT_TRUE(ReadBytes(settings.FullPath()).startsWith("\xEF\xBB\xBF[Main]"));
    EXPECT_EQ(settings.INIReadString(QStringLiteral("Main"), QStringLiteral("Owner"), QString()),
              QString::fromUtf8("Jürgen"));
    EXPECT_EQ(settings.INIReadString(QStringLiteral("Main"), QStringLiteral("Guest"), QString()), cyrillic);

    // The test relies on Exit with a new value saving the list under the folder, so that a fresh
    // set of lists loaded from that folder offers the value.
    TValueLists lists;
    TValueList* group = lists.Find(QStringLiteral("Group"), TDvdKind::Film);
    ASSERT_NE(group, nullptr);
    group->Enter(folder.Path());
    group->Exit(folder.Path(), QString::fromUtf8("Фантастика"));
    TValueLists next;
    next.LoadAtStart(folder.Path());
    EXPECT_TRUE(next.Find(QStringLiteral("Group"), TDvdKind::Film)->PageItems().contains(QString::fromUtf8("Фантастика")));
}

// Random bytes or only unknown names give the kind's default column list; a mixed file keeps only
// its known names, as written and in file order, with every width between 1 and kMaxWidth, even
// the negative one.
TEST(SideFileTest, DamagedColumnListsAreRepaired) {
    TTempFolder folder;
    const QString path = folder.File(QStringLiteral("GridFilm.txt"));
    // 4000 bytes drawn from a fixed seed, so the damage is the same on every run.
    QByteArray noise(4000, '\0');
    std::mt19937 random(7);
    for (char& c : noise)
        c = char(random() % 256);
    struct TCase {
        const char* what;
        QByteArray bytes;
        QStringList fields; // empty: the kind's default list
    };
    const TCase cases[] = {
        {"random bytes", noise, {}},
        {"unknown names", "Nonsense\t20\tX\r\nAlsoNot\t5\tY\r\n", {}},
        {"some good lines", "title\t30\tTitel\r\nGarbage\t5\tG\r\nTHX\t-4\tTHX\r\n\x01\x02\x03\t9\r\n",
         {QStringLiteral("title"), QStringLiteral("THX")}},
    };
    for (const TCase& c : cases) {
        WriteBytes(path, c.bytes);
        const QList<TColumnDef> columns = TColumnList::ForKind(TDvdKind::Film, folder.Path());
        if (c.fields.isEmpty()) {
            EXPECT_EQ(columns, TColumnList::DefaultList(TDvdKind::Film)) << c.what;
            continue;
        }
        QStringList fields;
        for (const TColumnDef& column : columns) {
            fields << column.field;
            EXPECT_GT(column.width, 0) << c.what;
            EXPECT_LE(column.width, TColumnList::kMaxWidth) << c.what;
        }
        EXPECT_EQ(fields, c.fields) << c.what;
    }
}

} // namespace
