/*
 * Tests the manual backup of the catalogue and the archive check. Each backup runs through
 * TBackup::Backup1Click with a fixed clock, takes its answers from the recording user interface,
 * and the resulting zip is read back with TArchiveCheck. The fixture's SetUp adds two film records
 * and builds the full-text index file first, so every test starts with an FTS.ADT beside the table
 * and an empty call log. The cases cover the name stamp, the confirm-and-pack sequence, refusal,
 * reuse of a name within one second, a failing writer, damaged archives, the zip action guard and
 * a backup taken while another process writes.
 */
#include "MaintenanceFixture.h"

#include "maintenance/ArchiveCheck.h"
#include "maintenance/Backup.h"
#include "maintenance/BackupName.h"
#include "maintenance/ZipFile.h"
#include "platform/MovarixError.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

// Fixed moment behind most archive names here; by the stamp rule below it gives
// Backup09122026161605125.zip.
const QDateTime kMoment(QDate(2026, 12, 9), QTime(16, 16, 5));

class BackupTest : public MaintenanceFixture {
protected:
    // Ends with the call log cleared so each test compares only its own calls; the assert makes
    // sure the FTS.ADT that the archive must leave out really exists.
    void SetUp() override {
        MaintenanceFixture::SetUp();
        Add(QStringLiteral("Metropolis"), QStringLiteral("Stummfilm"), QByteArray("picture-bytes", 13));
        Add(QStringLiteral("Nosferatu"));
        indexer->OpenAtStart(); // builds FTS.ADT, which is no part of a backup
        ASSERT_TRUE(QFile::exists(folder.File(QStringLiteral("FTS.ADT"))));
        ui.calls.clear();
    }

    // The clock always returns moment, so the archive name is predictable; the user interface is
    // shared, so answers must be queued before Backup1Click.
    TBackup MakeBackup(const QDateTime& moment) {
        TBackup backup(Table(), folder.Path(), ui);
        backup.SetClock([moment] { return moment; });
        return backup;
    }

    // Sorted, so the comparison does not depend on the order the zip writer stored the entries;
    // Check throws on a damaged archive.
    static QStringList EntryNames(const QString& archive) {
        QStringList names;
        for (const TArchiveCheck::TEntry& entry : TArchiveCheck::Check(archive).entries)
            names << entry.name;
        names.sort();
        return names;
    }
};

// The stamp is day, month, year, hour, minute and second as two digits each, then month and second
// again unpadded: 9 Dec 2026 16:16:05 gives 09122026161605 then 12 and 5, and 1 Jan 2027 00:00:00
// gives 01012027000000 then 1 and 0. MomentOf must give back the exact moment.
TEST(BackupNameTest, StampRepeatsMonthAndSecondWithoutLeadingZero) {
    const struct {
        QDateTime moment;
        const char* name;
    } cases[] = {
        {kMoment, "Backup09122026161605125.zip"},
        {QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0)), "Backup0101202700000010.zip"},
        {QDateTime(QDate(2027, 3, 31), QTime(23, 59, 59)), "Backup31032027235959359.zip"},
    };
    for (const auto& c : cases) {
        const QString name = TBackupName::For(c.moment);
        EXPECT_EQ(name.toStdString(), c.name);
        EXPECT_TRUE(TBackupName::IsBackupName(name));
        EXPECT_EQ(TBackupName::MomentOf(name), c.moment) << c.name;
    }
    // A name without the stamp is not taken for a backup.
    EXPECT_FALSE(TBackupName::IsBackupName(QStringLiteral("Backup.zip")));
}

TEST_F(BackupTest, ArchiveHoldsTheCatalogueFilesOnlyAndTheTableIsOpenAgain) {
    ui.answers = {true};
    // Content before the backup, to prove packing leaves every record as it was.
    const QStringList before = Dump();
    const QString path = MakeBackup(kMoment).Backup1Click();

    const QString target = folder.File(QStringLiteral("Backup09122026161605125.zip"));
    EXPECT_EQ(path, target);
    // One confirmation, then the pack status window shown, captioned, updated and closed, then the
    // closing message, in exactly this order.
    EXPECT_EQ(ui.calls, (QStringList{
                            QStringLiteral("confirm: Die Backup-Datei ") + target + QStringLiteral(" jetzt erzeugen ?"),
                            QStringLiteral("status: Von ") + folder.Path() + QStringLiteral("DVD.A*"),
                            QStringLiteral("status caption: Packe Datei(en)....Bitte warten..."),
                            QStringLiteral("status update: Von ") + folder.Path() + QStringLiteral("DVD.A*"),
                            QStringLiteral("status closed"),
                            QStringLiteral("message: Fertig"),
                        }));
    // Every hourglass shown during the backup was also taken down again.
    EXPECT_EQ(ui.hourglassDepth, 0);
    // The table, its memo data and the index file; no full-text index, no journal.
    EXPECT_EQ(EntryNames(path), (QStringList{QStringLiteral("DVD.ADI"), QStringLiteral("DVD.ADT")}));
    EXPECT_EQ(TArchiveCheck::Check(path).recordCount, 2);

    // The table must come back open, shared and with the index tag it had before.
    ASSERT_TRUE(Table().Active());
    EXPECT_FALSE(Table().Exclusive());
    EXPECT_EQ(Table().IndexName(), QStringLiteral("DVDNoFilm")); // the kind's view is kept
    EXPECT_EQ(Dump(), before);
}

TEST_F(BackupTest, AnsweringNoCreatesNothing) {
    ui.answers = {false};
    EXPECT_TRUE(MakeBackup(kMoment).Backup1Click().isEmpty());
    EXPECT_TRUE(FilesLike(QStringLiteral("Backup*")).isEmpty());
    EXPECT_TRUE(Table().Active());
    EXPECT_EQ(ui.Messages(), QStringList());
}

TEST_F(BackupTest, BackupsInDifferentSecondsMakeTwoArchivesAndTheSameSecondUpdatesOne) {
    // Three answers because three backups run; the third uses the second's moment and so its name.
    ui.answers = {true, true, true};
    const QString first = MakeBackup(kMoment).Backup1Click();
    const QString second = MakeBackup(kMoment.addSecs(1)).Backup1Click();
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Backup09122026161605125.zip"));
    EXPECT_EQ(QFileInfo(second).fileName(), QStringLiteral("Backup09122026161606126.zip"));
    EXPECT_EQ(FilesLike(QStringLiteral("Backup*.zip")).size(), 2);

    // Within the same second the archive is updated with the new state.
    Add(QStringLiteral("Der Golem"));
    ui.calls.clear();
    EXPECT_EQ(MakeBackup(kMoment.addSecs(1)).Backup1Click(), second);
    EXPECT_EQ(FilesLike(QStringLiteral("Backup*.zip")).size(), 2);
    // The rewritten archive now holds the third record, while the archive from the earlier second
    // still holds two.
    EXPECT_EQ(TArchiveCheck::Check(second).recordCount, 3);
    EXPECT_EQ(TArchiveCheck::Check(first).recordCount, 2);
    EXPECT_EQ(ui.Messages().last(), QStringLiteral("Fertig"));
}

TEST_F(BackupTest, AFailingZipWriterIsReportedAndTheTableIsOpenAgain) {
    // Writing beyond RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, the
    // write fails instead and the backup's error path runs.
    std::signal(SIGXFSZ, SIG_IGN);
    // Limits file writes only while the pack status window is up, so the confirmation and the
    // messages are not affected.
    FailingDiskUserInterface failing;
    failing.answers = {true};
    TBackup backup(Table(), folder.Path(), failing);
    backup.SetClock([] { return kMoment; });
    const QString target = folder.File(QStringLiteral("Backup09122026161605125.zip"));

    EXPECT_TRUE(backup.Backup1Click().isEmpty());
    // The zip call's failure is reported first, then the failure for the target archive.
    EXPECT_EQ(failing.Messages(), (QStringList{QStringLiteral("Fehler beim Packen im ZIP_ADD-Aufruf !"),
                                               QStringLiteral("Fehler beim Packen von ") + target + QStringLiteral(" !")}));
    EXPECT_FALSE(backup.LastError().isEmpty());
    EXPECT_TRUE(failing.calls.contains(QStringLiteral("status closed")));
    // No partial archive may remain; the message lists what is left if one does.
    EXPECT_TRUE(FilesLike(QStringLiteral("Backup*")).isEmpty()) << FilesLike(QStringLiteral("Backup*")).join(' ').toStdString();
    ASSERT_TRUE(Table().Active());
    EXPECT_EQ(Table().TotalRecordCount(), 2);
}

TEST_F(BackupTest, TheCheckRefusesDamagedArchives) {
    ui.answers = {true};
    const QString good = MakeBackup(kMoment).Backup1Click();
    ASSERT_FALSE(good.isEmpty());
    QFile in(good);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    in.close();

    QByteArray flipped = bytes;
    // XOR with a fixed nonzero mask changes each byte of a 60-byte run; the good archive must be
    // longer than 260 bytes.
    for (int i = 200; i < 260; ++i) // inside the first entry's compressed data
        flipped[i] = char(flipped[i] ^ 0x5a);
    QByteArray noCatalogue;
    {
        // A valid zip whose only entry is a text file, so the check must refuse the content, not
        // the container.
        QTemporaryDir other;
        QFile file(other.filePath(QStringLiteral("DVD.TXT")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a catalogue");
        file.close();
        TZipFile zip;
        zip.SetZipFile(other.filePath(QStringLiteral("x.zip")));
        zip.SetItemList(other.filePath(QStringLiteral("DVD.*")));
        ASSERT_TRUE(zip.Execute(TZipFile::ZipAdd));
        QFile made(other.filePath(QStringLiteral("x.zip")));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        noCatalogue = made.readAll();
    }
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"flipped bytes", flipped},
        {"cut in half", bytes.left(bytes.size() / 2)},
        {"empty file", QByteArray()},
        {"no catalogue inside", noCatalogue},
    };
    for (const auto& c : cases) {
        // Every case writes the same file; Truncate drops the previous case's bytes.
        const QString path = folder.File(QStringLiteral("damaged.zip"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.bytes);
        out.close();
        EXPECT_THROW(TArchiveCheck::Check(path), EMovarixError) << c.name;
    }
    // The good archive still passes, so the throws come from the damage and not from the checker.
    EXPECT_EQ(TArchiveCheck::Check(good).recordCount, 2);
}

TEST_F(BackupTest, ZipActionsOutsideTheOfferedOnesReturnFalse) {
    TZipFile zip;
    zip.SetZipFile(folder.File(QStringLiteral("x.zip")));
    zip.SetItemList(folder.File(QStringLiteral("DVD.A*")));
    // Each of these values is refused, and as none runs, no zip file is created.
    for (int action : {0, 1, 2, 5, 9, 10, -3})
        EXPECT_FALSE(zip.Execute(action)) << action;
    EXPECT_FALSE(QFile::exists(folder.File(QStringLiteral("x.zip"))));
    // Journal and lock suffixes are recognised; the index file itself is not.
    for (const char* name : {"DVD.ADT-wal", "DVD.ADT-shm", "DVD.ADT-journal", "DVD.ADT.lock"})
        EXPECT_TRUE(TZipFile::IsJournalOrLock(QLatin1String(name))) << name;
    EXPECT_FALSE(TZipFile::IsJournalOrLock(QStringLiteral("DVD.ADI")));
}

// Another program adds records while backups are taken: every archive holds
// a catalogue as it was at one moment — the records t1 … tN, each whole.
TEST_F(BackupTest, BackupWhileASecondProcessAddsRecords) {
    // Creating this file ends the shell loop that adds records t1, t2, … with owners o1, o2, …
    // through the command-line program; a failed add makes the shell exit with 1.
    const QString stop = folder.File(QStringLiteral("stop"));
    QProcess writer;
    writer.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("i=0; while [ ! -e '%1' ]; do i=$((i+1)); '%2' --data-dir '%3' --config-dir '%3' add "
                                 "--kind film Title=t$i Owner=o$i >/dev/null 2>&1 || exit 1; done")
                      .arg(stop, QStringLiteral(MOVARIX_CLI), folder.Path())});
    ASSERT_TRUE(writer.waitForStarted());
    auto count = [this] {
        Table().Refresh();
        return Table().TotalRecordCount();
    };
    // Waits up to 300 polls of 100 ms until at least two records beyond the fixture's two exist;
    // Refresh rereads what the other process wrote.
    for (int waited = 0; count() < 4 && waited < 300; ++waited)
        QThread::msleep(100);

    QStringList archives;
    for (int i = 0; i < 3; ++i) {
        ui.answers = {true};
        // Successive seconds give three distinct names; the pause lets more records arrive between
        // backups.
        const QString archive = MakeBackup(kMoment.addSecs(i)).Backup1Click();
        ASSERT_FALSE(archive.isEmpty()) << ui.calls.join('\n').toStdString();
        archives << archive;
        QThread::msleep(150);
    }
    QFile(stop).open(QIODevice::WriteOnly);
    ASSERT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 0);

    for (const QString& archive : archives) {
        QTemporaryDir out;
        // Check also extracts the archive into the temporary folder, where a second table reads
        // the copy.
        const TArchiveCheck::TResult result = TArchiveCheck::Check(archive, out.path() + QLatin1Char('/'));
        TAdsTable copy;
        copy.SetDatabaseName(out.path() + QLatin1Char('/'));
        copy.SetTableName(QStringLiteral("DVD.ADT"));
        copy.Open();
        QSet<int> numbers;
        int others = 0;
        for (copy.First(); !copy.Eof(); copy.Next()) {
            const QString title = copy.FieldByName(QStringLiteral("Title")).AsString();
            // Only the fixture's two records lack the t prefix.
            if (!title.startsWith(QLatin1Char('t'))) {
                ++others;
                continue;
            }
            const int n = title.mid(1).toInt();
            // Title and owner must belong together, so no record was caught half written.
            EXPECT_EQ(copy.FieldByName(QStringLiteral("Owner")).AsString(), QStringLiteral("o%1").arg(n)) << archive.toStdString();
            numbers.insert(n);
        }
        EXPECT_EQ(others, 2);
        EXPECT_EQ(result.recordCount, numbers.size() + 2);
        // Numbers must run from 1 to the count without a gap: the copy holds every record added up
        // to one moment.
        for (int n = 1; n <= numbers.size(); ++n)
            EXPECT_TRUE(numbers.contains(n)) << "record t" << n << " missing in " << archive.toStdString();
        // The film view (an index tag) lists every record of the copy.
        ASSERT_TRUE(copy.HasIndexFile());
        copy.SetIndexName(QStringLiteral("DVDNoFilm"));
        // Through the index tag the copy shows as many records as the check counted, so index and
        // table came from the same state.
        EXPECT_EQ(copy.RecordCount(), result.recordCount);
    }
}

} // namespace
