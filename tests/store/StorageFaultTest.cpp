// The table layer against what goes wrong outside it: a full disk, a file
// replaced while open, files that are no tables or are damaged, read-only
// places, and values that do not fit their fields. Every failure must say
// what happened and leave the stored records as they were.

#include "store/AdsError.h"
#include "store/AdsTable.h"
#include "support/TempFolder.h"
#include "StoreTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

namespace {

// Field list as CreateTable takes it here: entries split by semicolons, each a name, a type and a
// size. The fixture and the damaged-file case both build on it.
const QString kDefinition = QStringLiteral("Title,Char,20;Num,Integer,4;Notes,Memo,9;Pic,Image,9");

// F.ADT with 30 records (notes and a small picture each) and a tag on Title.
void MakeFixture(const TTempFolder& folder) {
    // The file is created empty first. The third argument true is passed only where an index is
    // created right after the open, here and in the counter test.
    TAdsTable::CreateTable(folder.File(QStringLiteral("F.ADT")), kDefinition);
    auto table = OpenTableAt(folder.Path(), QStringLiteral("F.ADT"), true);
    // The tag exists before any record is added, so all 30 records below go in with it present.
    table->CreateIndex({QStringLiteral("ByTitle"), QStringLiteral("Title"), QString(), false});
    // Titles are zero-padded to two digits (i=7 gives "t07"), so text order equals insert order.
    // Pic is 100 bytes of 'a'+i%26, so i=27 repeats 'b'.
    for (int i = 0; i < 30; ++i)
        AddRecord(*table, {{"Title", QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'))},
                           {"Num", i},
                           {"Notes", QStringLiteral("note %1").arg(i)},
                           {"Pic", QByteArray(100, char('a' + i % 26))}});
}

// Every record as MakeFixture wrote it, the tag in step with them.
void ExpectFixtureIntact(const TTempFolder& folder, const std::string& what) {
    // Opened without the third argument, as a plain reader of whatever the test left behind.
    auto table = OpenTableAt(folder.Path(), QStringLiteral("F.ADT"));
    // In a void helper, ASSERT returns from the helper only. It stops the loops below, which
    // assume 30 rows.
    ASSERT_EQ(table->TotalRecordCount(), 30) << what;
    int i = 0;
    // Walks the records without a tag, so the i-th record read must carry the i-th title, notes
    // and picture.
    for (table->First(); !table->Eof(); table->Next(), ++i) {
        EXPECT_EQ(table->FieldByName(QStringLiteral("Title")).AsString(),
                  QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')))
            << what;
        EXPECT_EQ(table->FieldByName(QStringLiteral("Notes")).AsString(), QStringLiteral("note %1").arg(i)) << what;
        EXPECT_EQ(table->FieldByName(QStringLiteral("Pic")).AsBytes(), QByteArray(100, char('a' + i % 26))) << what;
    }
    // Reading Num through the tag checks that the index still reaches all 30 records, not only
    // that the data survived.
    table->SetIndexName(QStringLiteral("ByTitle"));
    EXPECT_EQ(Column(*table, QStringLiteral("Num")).size(), 30) << what;
    EXPECT_EQ(table->FieldCount(), 4) << what; // no half-made restructure
}

TEST(StorageFaultTest, EveryWriteOnAFullDiskFailsClearlyAndKeepsTheRecords) {
    // Each name is passed to the child program as the operation to attempt on the full disk.
    const char* const operations[] = {"insert", "edit", "delete", "blob", "pack", "index", "restructure"};
    for (const char* op : operations) {
        // A fresh folder and fixture for each operation, so a failure left by one cannot mask or
        // cause another.
        TTempFolder folder;
        MakeFixture(folder);
        QProcess child;
        // The disk-full condition lives in a separate program. This test only sees its exit code
        // and standard error.
        child.start(QStringLiteral(MOVARIX_STORE_CHILD),
                    {QStringLiteral("full"), folder.Path(), QString::fromLatin1(op)});
        // The timeout is 60000 ms. If it is reached, the assertion ends the whole test, not just
        // this operation.
        ASSERT_TRUE(child.waitForFinished(60000)) << op;
        const QString error = QString::fromLocal8Bit(child.readAllStandardError());
        EXPECT_EQ(child.exitCode(), 1) << op << ": " << error.toStdString();
        // The reason is named, not only "failed".
        EXPECT_TRUE(error.contains(QStringLiteral("disk")) || error.contains(QStringLiteral("could not be read or written")))
            << op << ": " << error.toStdString();
        // Checked after the child has exited, so none of its writes can still be under way.
        ExpectFixtureIntact(folder, op);
    }
}

TEST(StorageFaultTest, SettingsOnAFullDiskAreNotWrittenAndStayAsTheyWere) {
    TTempFolder folder;
    // With 100 extra keys of about 57 bytes each, the file is roughly 5.7 KB, and every line ends
    // in CRLF.
    QByteArray settings = "[Main]\r\nLastDVDNo=12\r\n";
    for (int i = 0; i < 100; ++i)
        settings += "Key" + QByteArray::number(i) + "=some value to make the file larger than the limit\r\n";
    QFile file(folder.File(QStringLiteral("F.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Opened without the Text flag, so the CRLF pairs are written byte for byte and the later
    // comparison is exact.
    file.write(settings);
    file.close();
    QProcess child;
    child.start(QStringLiteral(MOVARIX_STORE_CHILD), {QStringLiteral("full"), folder.Path(), QStringLiteral("settings")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Byte-for-byte equality, so a partial or reordered rewrite counts as a failure too.
    EXPECT_EQ(file.readAll(), settings);
    EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files), QStringList{QStringLiteral("F.ini")}); // no scratch file
}

TEST(StorageFaultTest, AFileReplacedUnderTheTableFailsTheWriteAndKeepsTheData) {
    TTempFolder folder;
    MakeFixture(folder);
    auto table = OpenTableAt(folder.Path(), QStringLiteral("F.ADT"));
    // Checkpoint runs before the file is copied, as in the other tests here that handle the table
    // file directly.
    table->Checkpoint();
    // Another program (a restore, a copy tool) puts a file in the table's place.
    const QString path = folder.File(QStringLiteral("F.ADT"));
    // Copy, remove and rename leave the same bytes under the same path in a different file, so
    // only the file's identity changes.
    ASSERT_TRUE(QFile::copy(path, path + QStringLiteral(".copy")));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".copy"), path));
    table->First();
    // The edit targets the first record, so the check afterwards shows whether "t00" was
    // overwritten.
    table->Edit();
    table->FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("lost?"));
    try {
        table->Post();
        // Reached only if Post returns normally.
        FAIL() << "a write into a replaced file must fail";
    } catch (const EAdsError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("replaced"))) << error.Message().toStdString();
    }
    // Cancel drops the pending edit, and reset closes the table before the check reopens it.
    table->Cancel();
    table.reset();
    ExpectFixtureIntact(folder, "replaced");
}

TEST(StorageFaultTest, OpenFailuresNameTheirCause) {
    TTempFolder folder;
    struct TCase {
        const char* name;
        QByteArray content; // empty: a damaged copy of a real table
        const char* cause;
    };
    // A real table whose bytes become the damaged case below.
    TAdsTable::CreateTable(folder.File(QStringLiteral("Real.ADT")), kDefinition);
    {
        auto table = OpenTableAt(folder.Path(), QStringLiteral("Real.ADT"));
        // 200 records with 500-character notes make the file larger than 8 pages of 4096 bytes, as
        // asserted below.
        for (int i = 0; i < 200; ++i)
            AddRecord(*table, {{"Title", QStringLiteral("r%1").arg(i)}, {"Notes", QString(500, QLatin1Char('x'))}});
        table->Checkpoint();
    }
    QFile real(folder.File(QStringLiteral("Real.ADT")));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    // Starts as an exact copy, so only the overwritten range differs from a working table.
    QByteArray damaged = real.readAll();
    ASSERT_GT(damaged.size(), 8 * 4096);
    // The page with the table list: the file still is an SQLite file, but
    // its catalogue page is garbage.
    for (int i = 100; i < 4096; ++i)
        damaged[i] = char(0xA5);

    // Each case gives a file name, its content and a phrase the error message must contain.
    const TCase cases[] = {
        {"Text.ADT", "just some text, not a table at all", "not a table file"},
        {"Other.ADT", QByteArray(), "damaged"},
    };
    for (const TCase& c : cases) {
        QFile file(folder.File(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Empty content selects the damaged copy, as the field comment says.
        file.write(c.content.isEmpty() ? damaged : c.content);
        file.close();
        try {
            // The returned table is discarded. If the open does not throw, the FAIL below ends the
            // case.
            OpenTableAt(folder.Path(), QString::fromLatin1(c.name));
            FAIL() << c.name << " opened";
        } catch (const EAdsError& error) {
            EXPECT_TRUE(error.Message().contains(QLatin1String(c.cause))) << c.name << ": " << error.Message().toStdString();
            // The message must also name the full path of the file that failed.
            EXPECT_TRUE(error.Message().contains(folder.File(QString::fromLatin1(c.name))));
        }
    }
}

TEST(StorageFaultTest, AWriteProtectedFolderOpensReadOnly) {
    TTempFolder folder;
    MakeFixture(folder);
    {
        // The open and checkpoint happen before the rights are taken away, since nothing in this
        // process writes afterwards.
        auto table = OpenTableAt(folder.Path(), QStringLiteral("F.ADT"));
        table->Checkpoint();
    }
    // As a user without write permission (the test drops root's rights in
    // the other process; it can read a folder open to everyone).
    for (const QString& name : QDir(folder.Path()).entryList(QDir::Files))
        ::chmod(QFile::encodeName(folder.File(name)).constData(), 0444);
    ::chmod(QFile::encodeName(folder.Path()).constData(), 0555);
    QProcess child;
    // The child opens the folder after the chmod calls: files at 0444 and the folder at 0555,
    // readable but with no write bit.
    child.start(QStringLiteral(MOVARIX_STORE_CHILD), {QStringLiteral("readonly"), folder.Path()});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString error = QString::fromLocal8Bit(child.readAllStandardError());
    ::chmod(QFile::encodeName(folder.Path()).constData(), 0700);
    // Exit code 0: opening read-only counts as success, yet standard error must still say
    // "read-only".
    EXPECT_EQ(child.exitCode(), 0) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("read-only"))) << error.toStdString();
    // Every record, and the index file with its tag.
    EXPECT_EQ(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), QStringLiteral("30 1 30"));
}

TEST(StorageFaultTest, TextIsCutByCharactersAndNumbersMustFitTheirField) {
    TTempFolder folder;
    // Short holds 5 characters, Price is CurDouble with 10,2, and Ratio is Double with 8,4.
    TAdsTable::CreateTable(folder.File(QStringLiteral("V.ADT")),
                           QStringLiteral("Short,Char,5;Price,CurDouble,10,2;Ratio,Double,8,4"));
    auto table = OpenTableAt(folder.Path(), QStringLiteral("V.ADT"));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    struct TCut {
        QString given;
        QString stored;
    };
    // The cut counts characters, not UTF-16 units or bytes. "abcd"+emoji+"x" is 6 characters and 7
    // units, and 5 characters keep the emoji whole. Six emoji keep five (10 units).
    const TCut cuts[] = {
        {QStringLiteral("abcd") + emoji + QStringLiteral("x"), QStringLiteral("abcd") + emoji},
        {QStringLiteral("abcde") + emoji, QStringLiteral("abcde")},
        {emoji.repeated(6), emoji.repeated(5)},
        {QString::fromUtf8("Grüße, Welt"), QString::fromUtf8("Grüße")},
        {QString::fromUtf8("Привет мир"), QString::fromUtf8("Приве")},
    };
    for (const TCut& c : cuts) {
        // Refresh comes before reading, so the compared value is the one read back after posting.
        AddRecord(*table, {{"Short", c.given}});
        table->Refresh();
        EXPECT_EQ(table->FieldByName(QStringLiteral("Short")).AsString(), c.stored) << c.given.toStdString();
    }

    struct TNumber {
        const char* field;
        QVariant value;
        bool fits;
    };
    // The cases mark Price's bound: 9999999.99 fits and 10000000.0 does not. "12,50" with a comma
    // is accepted as text. Ratio accepts 1e20 and rejects NaN and infinity.
    const TNumber numbers[] = {
        {"Price", QStringLiteral("inf"), false},
        {"Price", QStringLiteral("nan"), false},
        {"Price", QStringLiteral("-inf"), false},
        {"Price", QStringLiteral("1e20"), false},
        {"Price", 10000000.0, false},
        {"Price", -10000000.0, false},
        {"Price", 9999999.99, true},
        {"Price", QStringLiteral("12,50"), true},
        {"Ratio", std::nan(""), false},
        {"Ratio", HUGE_VAL, false},
        {"Ratio", 1e20, true},
    };
    for (const TNumber& n : numbers) {
        // Each case starts its own Insert and ends with Cancel, so no value from this loop is
        // stored.
        table->Insert();
        TField& field = table->FieldByName(QLatin1String(n.field));
        if (n.fits) {
            // Strings go through SetAsString, so text parsing is tested; other values go through
            // SetValue.
            if (n.value.typeId() == QMetaType::QString)
                EXPECT_NO_THROW(field.SetAsString(n.value.toString())) << n.value.toString().toStdString();
            else
                EXPECT_NO_THROW(field.SetValue(n.value)) << n.value.toString().toStdString();
        } else {
            if (n.value.typeId() == QMetaType::QString)
                EXPECT_THROW(field.SetAsString(n.value.toString()), EAdsError) << n.value.toString().toStdString();
            else
                EXPECT_THROW(field.SetValue(n.value), EAdsError) << n.value.toString().toStdString();
            // A rejected value must leave the field null rather than partly set.
            EXPECT_TRUE(field.IsNull());
        }
        table->Cancel();
    }
}

TEST(StorageFaultTest, CountersCommitWithTheirPostOrNotAtAll) {
    TTempFolder folder;
    TAdsTable::CreateTable(folder.File(QStringLiteral("K.ADT")), QStringLiteral("Title,Char,20"));
    auto table = OpenTableAt(folder.Path(), QStringLiteral("K.ADT"), true);
    // A second tag description, with true as the last value. A duplicate Title posted below must
    // throw.
    table->CreateIndex({QStringLiteral("Unique"), QStringLiteral("Title"), QString(), true});
    // The hook runs on each post and adds 1 to "changes", so two posts give 2.
    table->OnPostLocked = [](TAdsTable& t) { t.AddToCounter(QStringLiteral("changes"), 1); };
    EXPECT_EQ(table->Counter(QStringLiteral("changes")), 0);
    AddRecord(*table, {{"Title", QStringLiteral("a")}});
    AddRecord(*table, {{"Title", QStringLiteral("b")}});
    EXPECT_EQ(table->Counter(QStringLiteral("changes")), 2);
    // A post that fails (a duplicate key) takes its count back with it.
    table->Insert();
    table->FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("a"));
    EXPECT_THROW(table->Post(), EAdsError);
    table->Cancel();
    // Still 2 after the failed post, so the hook's increment did not outlive the post that threw.
    EXPECT_EQ(table->Counter(QStringLiteral("changes")), 2);
    // What the hook sets is stored; what it reads is current.
    table->OnPostLocked = [](TAdsTable& t) {
        if (t.State() == TAdsTable::TState::Insert && t.HasValue(QStringLiteral("Title"), QStringLiteral("c")))
            t.FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("c2"));
    };
    // Two inserts of "c" pass the unique tag only because the hook renames one, and the current
    // record must then read c2.
    AddRecord(*table, {{"Title", QStringLiteral("c")}});
    AddRecord(*table, {{"Title", QStringLiteral("c")}});
    EXPECT_EQ(table->FieldByName(QStringLiteral("Title")).AsString(), QStringLiteral("c2"));
    // Set to 41 and raised by 1 outside any post. Reopening after reset must show 42, so counters
    // outlive closing the table.
    table->SetCounter(QStringLiteral("other"), 41);
    table->AddToCounter(QStringLiteral("other"), 1);
    table.reset();
    EXPECT_EQ(OpenTableAt(folder.Path(), QStringLiteral("K.ADT"))->Counter(QStringLiteral("other")), 42);
}

} // namespace
