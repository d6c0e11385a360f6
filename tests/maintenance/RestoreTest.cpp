/*
 * Tests restoring the catalogue from a backup archive and listing the archives in a folder. The
 * first fixture adds three records, opens the full-text indexer, makes one backup at a fixed
 * moment and keeps a dump of the table in saved. Each test then changes the catalogue and runs
 * TRestore on that archive. The tests check the records, the index and the safety copy after a
 * restore, and check that a damaged archive or a table held by another process leaves the changed
 * catalogue as it was. The second fixture fills every user field by its type and compares all
 * values of all records through a map from record number to field values.
 */
#include "MaintenanceFixture.h"

#include "fulltext/WordParser.h"
#include "maintenance/ArchiveCheck.h"
#include "maintenance/Backup.h"
#include "maintenance/BackupList.h"
#include "maintenance/Restore.h"
#include "platform/MovarixError.h"

#include <QProcess>
#include <QSet>
#include <QThread>

#include <map>
#include <random>

namespace {

// A fixed clock makes archive and safety folder names predictable: the backup runs at this moment
// and the restore one day later, which yields Sicherung_20261210_161605.
const QDateTime kMoment(QDate(2026, 12, 9), QTime(16, 16, 5));

class RestoreTest : public MaintenanceFixture {
protected:
    void SetUp() override {
        MaintenanceFixture::SetUp();
        Add(QStringLiteral("Metropolis"), QStringLiteral("{\\rtf1 Stummfilm}"), QByteArray("\xff\xd8picture", 9));
        Add(QStringLiteral("Nosferatu"), QStringLiteral("Vampir"));
        Add(QStringLiteral("Caligari"), QString(), QByteArray(5000, 'p'));
        indexer->OpenAtStart();
        // One yes answer is queued for the backup's prompt; the tests that make further backups
        // queue their own.
        ui.answers = {true};
        TBackup backup(Table(), folder.Path(), ui);
        backup.SetClock([] { return kMoment; });
        archive = backup.Backup1Click();
        ASSERT_FALSE(archive.isEmpty());
        // The dump taken right after the backup is what a restore must reproduce exactly.
        saved = Dump();
        // Cleared so that the tests see only the calls made after setup.
        ui.calls.clear();
    }

    // Changes after the backup: one record gone, one changed, one new.
    void ChangeCatalogue() {
        // The first record is deleted; First then lands on the following record, which becomes
        // Golem, and Faust is added, so the count stays at three.
        Table().First();
        Table().Delete();
        Table().First();
        Table().Edit();
        Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Golem"));
        Table().Post();
        Add(QStringLiteral("Faust"));
    }

    bool Indexed(const char* word) {
        // The word is passed through TrbWordParser::Fold before the lookup; the result is true
        // when at least one index row holds it.
        return !indexer->WordRows(TrbWordParser::Fold(QByteArray(word))).isEmpty();
    }

    TRestore MakeRestore() {
        TRestore restore(Table(), folder.Path(), ui, indexer.get());
        // The restore clock runs one day after kMoment, so 2026-12-09 16:16:05 becomes the
        // 20261210_161605 in the safety folder's name.
        restore.SetClock([] { return kMoment.addDays(1); });
        return restore;
    }

    QString archive;
    QStringList saved;
};

TEST_F(RestoreTest, RoundTripGivesBackRecordsPicturesNotesAndTheIndex) {
    ChangeCatalogue();
    const QStringList changed = Dump();
    ASSERT_NE(changed, saved);

    TRestore restore = MakeRestore();
    // Run returns the number of records taken from the archive, which holds the three records
    // added in SetUp.
    EXPECT_EQ(restore.Run(archive), 3);
    EXPECT_EQ(Dump(), saved);
    ASSERT_TRUE(Table().Active());
    EXPECT_FALSE(Table().Exclusive());
    EXPECT_EQ(Table().IndexName(), QStringLiteral("DVDNoFilm"));

    // The full-text index follows the restored records.
    EXPECT_TRUE(Indexed("metropolis"));
    EXPECT_TRUE(Indexed("nosferatu"));
    // Golem and Faust existed only in the changed catalogue, so the rebuilt index must no longer
    // find them.
    EXPECT_FALSE(Indexed("golem"));
    EXPECT_FALSE(Indexed("faust"));

    // The catalogue as it was before the restore is kept beside it.
    EXPECT_EQ(restore.SafetyFolder(), folder.Path() + QStringLiteral("Sicherung_20261210_161605/"));
    TAdsTable before;
    before.SetDatabaseName(restore.SafetyFolder());
    before.SetTableName(QStringLiteral("DVD.ADT"));
    before.SetReadOnly(true);
    before.Open();
    // The safety copy holds the three records of the catalogue as it was just before the restore.
    EXPECT_EQ(before.TotalRecordCount(), 3);
    before.Close();
    // And the restored catalogue is still a good source of the next backup.
    ui.answers = {true};
    TBackup again(Table(), folder.Path(), ui);
    // Sixty seconds later than the first backup, so the new archive gets a name of its own.
    again.SetClock([] { return kMoment.addSecs(60); });
    EXPECT_FALSE(again.Backup1Click().isEmpty());
}

TEST_F(RestoreTest, ADamagedArchiveIsRefusedAndTheCatalogueStaysAsItIs) {
    ChangeCatalogue();
    const QStringList changed = Dump();
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // XOR with 0x33 flips bits in the hundred bytes from offset 200 on, while the file keeps its
    // length.
    for (int i = 200; i < 300; ++i)
        bytes[i] = char(bytes[i] ^ 0x33);
    file.seek(0);
    file.write(bytes);
    file.close();

    TRestore restore = MakeRestore();
    try {
        restore.Run(archive);
        FAIL() << "the damaged archive was restored";
    } catch (const EMovarixError& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Das Archiv ") + archive +
                                               QStringLiteral(" kann nicht zurückgeladen werden !")))
            << error.Message().toStdString();
    }
    // The refusal comes before anything is replaced: the dump is unchanged, the table is open, no
    // Sicherung folder exists and Golem is still indexed.
    EXPECT_EQ(Dump(), changed);
    EXPECT_TRUE(Table().Active());
    EXPECT_TRUE(FilesLike(QStringLiteral("Sicherung*")).isEmpty());
    EXPECT_TRUE(Indexed("golem"));
}

TEST_F(RestoreTest, AnotherProgramHoldingTheCatalogueStopsTheRestore) {
    ChangeCatalogue();
    const QStringList changed = Dump();
    // A second process holds the table as a shared open does.
    QProcess holder;
    // flock -s takes a shared lock on DVD.ADT in another process for 30 seconds; the 300 ms pause
    // lets it take the lock before the restore starts.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-s"), folder.File(QStringLiteral("DVD.ADT")),
                                           QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    QThread::msleep(300);

    TRestore restore = MakeRestore();
    EXPECT_THROW(restore.Run(archive), EMovarixError);
    // Killed before the checks so that the lock does not outlast the test.
    holder.kill();
    holder.waitForFinished();
    EXPECT_EQ(Dump(), changed);
    EXPECT_TRUE(Table().Active());
    EXPECT_TRUE(FilesLike(QStringLiteral("Sicherung*")).isEmpty());
}

TEST_F(RestoreTest, TheListShowsBackupsNewestFirstWithTheirRecords) {
    ui.answers = {true};
    Add(QStringLiteral("Faust"));
    TBackup later(Table(), folder.Path(), ui);
    later.SetClock([] { return kMoment.addDays(2); });
    ASSERT_FALSE(later.Backup1Click().isEmpty());
    // A copy under a name dated 1 January 2020, plus a non-zip file dated 2 January. Find returns
    // all four newest first: the later backup with four records, the original with three, the
    // broken file with -1 and a problem text, then the copy.
    QFile::copy(archive, folder.File(QStringLiteral("Backup01012020000000010.zip")));
    QFile broken(folder.File(QStringLiteral("Backup02012020000000010.zip")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no zip");
    broken.close();

    const std::vector<TBackupList::TItem> items = TBackupList::Find(folder.Path());
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].name, QStringLiteral("Backup11122026161605125.zip"));
    EXPECT_EQ(items[0].recordCount, 4);
    EXPECT_EQ(items[1].name, QStringLiteral("Backup09122026161605125.zip"));
    EXPECT_EQ(items[1].recordCount, 3);
    EXPECT_EQ(items[2].recordCount, -1);
    EXPECT_FALSE(items[2].problem.isEmpty());
    EXPECT_EQ(items[3].moment, QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
}

// Every field of every record, by record number, as stored: blobs (notes,
// pictures, sounds) as their bytes.
using TCatalogueImage = std::map<qint64, std::vector<QVariant>>;

// ScanFields is given every field index and calls back once per record; the map keys the values by
// record number, so the image is ordered by recno.
TCatalogueImage ImageOf(TAdsTable& table) {
    TCatalogueImage image;
    std::vector<int> fields;
    for (int i = 0; i < table.FieldCount(); ++i)
        fields.push_back(i);
    table.ScanFields(QString(), fields, [&](qint64 recno, const std::vector<QVariant>& values) { image[recno] = values; });
    return image;
}

// The first difference of two images, for the failure message; empty when equal.
QString Difference(TAdsTable& table, const TCatalogueImage& want, const TCatalogueImage& got) {
    // Compares counts first; within a record the values must match by value and by typeId, so
    // equal-looking values of another type still count as a difference.
    if (want.size() != got.size())
        return QStringLiteral("%1 records instead of %2").arg(got.size()).arg(want.size());
    for (const auto& [recno, values] : want) {
        const auto found = got.find(recno);
        if (found == got.end())
            return QStringLiteral("record %1 is missing").arg(recno);
        // Both images come from the same table, so each record has the same number of values.
        for (size_t i = 0; i < values.size(); ++i)
            if (values[i] != found->second[i] || values[i].typeId() != found->second[i].typeId())
                return QStringLiteral("record %1, field %2 differs").arg(recno).arg(table.Fields(int(i)).FieldName());
    }
    return QString();
}

QByteArray TestPicture(const char* name) {
    QFile file(QStringLiteral(MOVARIX_TEST_DATA "/pictures/") + QLatin1String(name));
    // EXPECT rather than ASSERT: a missing file is reported by name and yields empty bytes, and
    // the test goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class ByteIdenticalRestoreTest : public MaintenanceFixture {
protected:
    // A record with a value in every field the user can fill, each by its
    // type; the kind, disc and reference numbers are the record rules'.
    void AddFull(int n, const QByteArray& picture) {
        // These fields are left unset so that the table's record rules fill them.
        static const QSet<QString> ruled{QStringLiteral("FilmDVD"), QStringLiteral("MusicDVD"),
                                         QStringLiteral("DataDVD"), QStringLiteral("OtherDVD"),
                                         QStringLiteral("DVDNo"),   QStringLiteral("RefNr_DVD")};
        // Seeded with n, so the Binary bytes of a record depend only on its number.
        std::mt19937 random{unsigned(n)};
        Table().Insert();
        for (int i = 0; i < Table().FieldCount(); ++i) {
            TField& field = Table().Fields(i);
            if (ruled.contains(field.FieldName()))
                continue;
            switch (field.DataType()) {
            case TFieldType::Char:
                field.SetAsString(QStringLiteral("%1 Ärger & Éclair %2 ß").arg(field.FieldName()).arg(n));
                break;
            case TFieldType::Date:
                // For n = 1 and field i = 5 this gives 1991-02-06.
                field.SetAsDate(QDate(1990 + n, 1 + n % 12, 1 + i % 28));
                break;
            case TFieldType::Logical:
                field.SetAsBoolean((n + i) % 2 == 0);
                break;
            case TFieldType::Integer:
            case TFieldType::ShortInt:
                field.SetAsInteger(n * 100 + i);
                break;
            case TFieldType::CurDouble:
            case TFieldType::Double:
                field.SetAsFloat(n + 0.25 * i);
                break;
            case TFieldType::Memo:
                field.SetAsString(i % 2 ? QStringLiteral("{\\rtf1\\ansi Notiz %1 \\b fett\\b0 \\'e4}\n").arg(n)
                                        : QStringLiteral("Zeile 1 – %1\r\nZeile 2 ünd €\n").arg(n).repeated(50 * n + 1));
                break;
            case TFieldType::Image:
                field.SetAsBytes(field.FieldName() == QLatin1String("Picture") ? picture
                                                                                : TestPicture("baseline.jpg"));
                break;
            case TFieldType::Binary: {
                QByteArray bytes(3000 + n, Qt::Uninitialized);
                for (char& byte : bytes)
                    byte = char(random());
                field.SetAsBytes(bytes);
                break;
            }
            default:
                break;
            }
        }
        if (picture.isEmpty())
            Table().FieldByName(QStringLiteral("Picture")).Clear();
        Table().Post();
    }
};

TEST_F(ByteIdenticalRestoreTest, EveryFieldNoteAndPictureComesBackByteForByte) {
    // The nullptr gives the sixth record no picture, which is why the manifest counts five
    // pictures for six records.
    const char* pictures[] = {"cover.jpg", "baseline.jpg", "progressive.jpg", "grey.jpg", "cmyk.jpg", nullptr};
    int n = 0;
    for (const char* name : pictures)
        AddFull(++n, name ? TestPicture(name) : QByteArray());
    // The indexer is opened only after the records exist.
    indexer->OpenAtStart();
    const TCatalogueImage before = ImageOf(Table());
    ASSERT_EQ(before.size(), 6u);

    ui.answers = {true};
    TBackup backup(Table(), folder.Path(), ui);
    const QString archive = backup.Backup1Click();
    ASSERT_FALSE(archive.isEmpty()) << ui.calls.join('\n').toStdString();
    EXPECT_EQ(backup.LastManifest().records, 6);
    EXPECT_EQ(backup.LastManifest().pictures, 5);

    // Afterwards: a record deleted, notes and a date changed, one picture
    // replaced, one removed, one record added.
    Table().First();
    Table().Delete();
    Table().First();
    Table().Edit();
    Table().FieldByName(QStringLiteral("NotesFilm")).SetAsString(QStringLiteral("überschrieben"));
    Table().FieldByName(QStringLiteral("Date")).SetAsDate(QDate(2001, 2, 3));
    Table().FieldByName(QStringLiteral("Picture")).SetAsBytes(TestPicture("grey.jpg"));
    Table().Post();
    Table().Next();
    Table().Edit();
    Table().FieldByName(QStringLiteral("Picture")).Clear();
    Table().FieldByName(QStringLiteral("NotesMore")).Clear();
    Table().Post();
    AddFull(7, TestPicture("cover.jpg"));
    // The later edits must really differ from the backed-up state, or the restore would prove
    // nothing.
    ASSERT_FALSE(Difference(Table(), before, ImageOf(Table())).isEmpty());

    TRestore restore(Table(), folder.Path(), ui, indexer.get());
    EXPECT_EQ(restore.Run(archive), 6);
    const TCatalogueImage after = ImageOf(Table());
    EXPECT_EQ(Difference(Table(), before, after), QString());
    // The pictures are the very files read in.
    const int picture = Table().FieldByName(QStringLiteral("Picture")).Index();
    n = 0;
    // The image is ordered by recno, and records were added in the order of pictures, so the nth
    // entry pairs with pictures[n].
    for (const auto& [recno, values] : after) {
        const char* name = pictures[n++];
        EXPECT_EQ(values[size_t(picture)].toByteArray(), name ? TestPicture(name) : QByteArray()) << recno;
    }
}

} // namespace
