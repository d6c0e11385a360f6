// The semicolon import against files as they come on Linux: UTF-8 with and
// without a byte-order mark, UTF-16, old Windows-1252 files, an encoding the
// user names, and numbers that do not fit their field.

#include "platform/ZebINI.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/Datenbank.h"
#include "exchange/SemicolonImport.h"
#include "platform/TextFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class SemicolonImportTest : public ::testing::Test {
protected:
    // The INI file is placed in the temporary folder before the session is made, because the
    // session takes these settings; an ASSERT here ends the test before its body runs.
    void SetUp() override {
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        session = std::make_unique<TCatalogueSession>(folder.Path(), settings, ui);
        ASSERT_TRUE(session->Open());
        ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    }

    // Each call replaces import.txt from the previous call, and the session keeps every record
    // imported so far.
    int Import(const QStringList& fields, const QByteArray& bytes) {
        const QString path = folder.File(QStringLiteral("import.txt"));
        TTextFile::WriteAtomically(path, bytes);
        return TSemicolonImport(*session, fields).Run(path);
    }

    // The tests treat the last record under index FTSNo as the one just imported.
    QString LastTitle() {
        TAdsTable& table = session->TableDVD();
        table.SetIndexName(QStringLiteral("FTSNo"));
        table.Last();
        return table.FieldByName(QStringLiteral("Title")).AsString();
    }

    TTempFolder folder;
    TRecordingUserInterface ui;
    // Members are built in declaration order, so folder exists before settings reads
    // folder.Path(); session is made later, in SetUp.
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    std::unique_ptr<TCatalogueSession> session;
};

TEST_F(SemicolonImportTest, FilesAreReadAsUtf8WhenTheyAreAndAsWindows1252Otherwise) {
    struct TCase {
        const char* what;
        QByteArray bytes;
        QString title;
    };
    // Each file is one line of Title;Price, with CRLF or LF endings, and each case adds one record
    // to the same session.
    const TCase cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e;1\r\n", QString::fromUtf8("Grüße")},
        {"UTF-8 without BOM", "Gr\xC3\xBC\xC3\x9F" "e;1\n", QString::fromUtf8("Grüße")},
        {"UTF-8 Cyrillic", "\xD0\x9A\xD0\xB8\xD0\xBD\xD0\xBE;1\r\n", QString::fromUtf8("Кино")},
        {"Windows-1252", "Gr\xFC\xDF" "e \x80;1\r\n", QString::fromUtf8("Grüße €")},
        {"ASCII with BOM", "\xEF\xBB\xBF" "Alien;1\r\n", QStringLiteral("Alien")},
    };
    for (const TCase& c : cases) {
        ASSERT_EQ(Import({QStringLiteral("Title"), QStringLiteral("Price")}, c.bytes), 1) << c.what;
        EXPECT_EQ(LastTitle(), c.title) << c.what;
    }
}

TEST_F(SemicolonImportTest, UtfSixteenFilesAndAnEncodingTheUserNames) {
    struct TCase {
        const char* what;
        QByteArray bytes;
        std::optional<TTextEncoding::TKind> encoding;
        QString title;
    };
    // The lengths are given because the embedded zero bytes would end a C string: BOM plus seven
    // two-byte units is 16, and five units with no BOM or line end is 10.
    const TCase cases[] = {
        {"UTF-16LE with BOM", QByteArray("\xFF\xFEM\0\xFC\0l\0;\0" "1\0\r\0\n\0", 16), std::nullopt,
         QString::fromUtf8("Mül")},
        {"UTF-16BE with BOM", QByteArray("\xFE\xFF\0M\0\xFC\0l\0;\0" "1\0\r\0\n", 16), std::nullopt,
         QString::fromUtf8("Mül")},
        {"UTF-16BE without BOM, named", QByteArray("\0M\0\xFC\0l\0;\0" "1", 10), TTextEncoding::TKind::Utf16BE,
         QString::fromUtf8("Mül")},
        // the user's choice wins over the detection, right or wrong
        {"UTF-8 named as Windows-1252", "M\xC3\xBCl;1\r\n", TTextEncoding::TKind::Windows1252,
         QString::fromUtf8("MÃ¼l")},
        {"ISO-8859-15 named", "\xA4 M\xFCl;1\r\n", TTextEncoding::TKind::Latin9, QString::fromUtf8("€ Mül")},
    };
    for (const TCase& c : cases) {
        const QString path = folder.File(QStringLiteral("import.txt"));
        TTextFile::WriteAtomically(path, c.bytes);
        TSemicolonImport import(*session, {QStringLiteral("Title"), QStringLiteral("Price")});
        import.SetEncoding(c.encoding);
        ASSERT_EQ(import.Run(path), 1) << c.what;
        EXPECT_EQ(LastTitle(), c.title) << c.what;
        TAdsTable& table = session->TableDVD();
        // Price of 1.0 in each case shows the second column was decoded in the same encoding as
        // the first.
        EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("Price")).AsFloat(), 1.0) << c.what;
    }
}

TEST_F(SemicolonImportTest, AFalseProgressStopsBeforeItsLineAndKeepsTheRecordsBefore) {
    const QString path = folder.File(QStringLiteral("import.txt"));
    TTextFile::WriteAtomically(path, "a\r\nb\r\nc\r\nd\r\n");
    const int before = session->TableDVD().TotalRecordCount();
    QList<int> lines;
    const int added = TSemicolonImport(*session, {QStringLiteral("Title")}).Run(path, [&](int line) {
        lines << line;
        return line < 3;
    });
    EXPECT_EQ(added, 2);
    EXPECT_EQ(lines, (QList<int>{1, 2, 3}));
    EXPECT_EQ(session->TableDVD().TotalRecordCount(), before + 2);
    EXPECT_EQ(LastTitle(), QStringLiteral("b"));
    // Browse state after the stop means no record is left half-inserted.
    EXPECT_EQ(session->TableDVD().State(), TAdsTable::TState::Browse);
}

TEST_F(SemicolonImportTest, NumbersThatDoNotFitAreRefusedWithTheirLine) {
    // Each value goes into Price on the second line of a two-line file.
    const char* const refused[] = {"inf", "nan", "-inf", "1e20", "infinity", "10000000"};
    for (const char* number : refused) {
        // Taken per value, since the records of earlier iterations stay in the table.
        const int before = session->TableDVD().TotalRecordCount();
        try {
            Import({QStringLiteral("Title"), QStringLiteral("Price")}, QByteArray("ok;1\r\nbad;") + number + "\r\n");
            ADD_FAILURE() << number << " was imported";
        } catch (const EDatenbank& error) {
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral(" Fehler beim Importieren aus DVD.ADT !\nZeile 2: ")))
                << error.Message().toStdString();
        }
        EXPECT_EQ(session->TableDVD().TotalRecordCount(), before + 1) << number; // the good line stays
        EXPECT_EQ(session->TableDVD().State(), TAdsTable::TState::Browse);
    }
}

} // namespace
