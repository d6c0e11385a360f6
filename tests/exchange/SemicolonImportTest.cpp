// The semicolon import against files as they come on Linux: UTF-8 with and
// without a byte-order mark, old Windows-1252 files, and numbers that do not
// fit their field.

#include "platform/ZebINI.h"
#include "catalogue/CatalogueSession.h"
#include "catalogue/Datenbank.h"
#include "exchange/SemicolonImport.h"
#include "platform/TextFile.h"
#include "support/RecordingUserInterface.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SemicolonImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        session = std::make_unique<TCatalogueSession>(folder.Path(), settings, ui);
        ASSERT_TRUE(session->Open());
        ASSERT_TRUE(session->SelectKind(TDvdKind::Film));
    }

    int Import(const QStringList& fields, const QByteArray& bytes) {
        const QString path = folder.File(QStringLiteral("import.txt"));
        TTextFile::WriteAtomically(path, bytes);
        return TSemicolonImport(*session, fields).Run(path);
    }

    QString LastTitle() {
        TAdsTable& table = session->TableDVD();
        table.SetIndexName(QStringLiteral("FTSNo"));
        table.Last();
        return table.FieldByName(QStringLiteral("Title")).AsString();
    }

    TTempFolder folder;
    TRecordingUserInterface ui;
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    std::unique_ptr<TCatalogueSession> session;
};

TEST_F(SemicolonImportTest, FilesAreReadAsUtf8WhenTheyAreAndAsWindows1252Otherwise) {
    struct TCase {
        const char* what;
        QByteArray bytes;
        QString title;
    };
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

TEST_F(SemicolonImportTest, NumbersThatDoNotFitAreRefusedWithTheirLine) {
    const char* const refused[] = {"inf", "nan", "-inf", "1e20", "infinity", "10000000"};
    for (const char* number : refused) {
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
