/*
 * Runs the built command-line program as separate processes on one temporary folder that serves as
 * both data and configuration folder, checking exit codes and output of the maintenance commands.
 * Each test runs init first and then builds records and settings command by command, so every step
 * sees the files the earlier processes left. One test takes a manual backup through listing,
 * restoring and reorganising; the others check automatic backups on close, on request and once a
 * day.
 */
#include "maintenance/BackupManifest.h"
#include "support/TempFolder.h"

#include <QDate>
#include <QDir>

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Result of one run: exit code, standard output trimmed of surrounding whitespace, standard error
// as written.
struct TRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliMaintenanceTest : public ::testing::Test {
protected:
    // Puts the folder options before every command and waits up to two minutes; a timeout fails
    // the test, but the fields are still returned.
    TRun Cli(const QStringList& words) {
        QProcess process;
        process.start(QStringLiteral(MOVARIX_CLI), QStringList{QStringLiteral("--data-dir"), folder.Path(),
                                                               QStringLiteral("--config-dir"), folder.Path()} + words);
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    TTempFolder folder;
};

TEST_F(CliMaintenanceTest, BackupListRestoreAndReorganise) {
    ASSERT_EQ(Cli({QStringLiteral("init")}).exitCode, 0);
    for (const char* title : {"Metropolis", "Nosferatu", "Caligari"})
        ASSERT_EQ(Cli({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                       QStringLiteral("Title=") + QLatin1String(title)})
                      .exitCode,
                  0);

    // Without an answer nothing is made.
    const TRun refused = Cli({QStringLiteral("backup")});
    // Without --yes the backup is not confirmed: exit code 1 and no path printed.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());

    const TRun backup = Cli({QStringLiteral("backup"), QStringLiteral("--yes")});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    // On success standard output is the archive's path, and the closing message goes to standard
    // error.
    EXPECT_TRUE(QFileInfo::exists(backup.out));
    EXPECT_TRUE(backup.err.contains(QStringLiteral("Fertig")));
    const QString name = QFileInfo(backup.out).fileName();

    const TRun list = Cli({QStringLiteral("backups")});
    ASSERT_EQ(list.exitCode, 0);
    // A single listed line: the archive name first, and at the end the program version, 3 records,
    // 0 and the kind manual.
    EXPECT_TRUE(list.out.startsWith(name + QLatin1Char('\t')));
    EXPECT_TRUE(list.out.endsWith(QStringLiteral("\t%1\t3\t0\tmanual").arg(TBackupManifest::ProgramVersion())))
        << list.out.toStdString();

    // Deletes the record chosen by --ftsno 1 so the restore has something to bring back; --yes may
    // stand before the command.
    ASSERT_EQ(Cli({QStringLiteral("--yes"), QStringLiteral("delete"), QStringLiteral("--ftsno"), QStringLiteral("1")})
                  .exitCode,
              0);
    const TRun restore = Cli({QStringLiteral("restore"), name});
    ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    // The restore prints the record count of the restored catalogue, three again.
    EXPECT_EQ(restore.out, QStringLiteral("3"));
    // Metropolis is found exactly once after the restore.
    EXPECT_EQ(Cli({QStringLiteral("search"), QStringLiteral("metropolis")}).out.count(QStringLiteral("Metropolis")), 1);

    ASSERT_EQ(Cli({QStringLiteral("--yes"), QStringLiteral("delete"), QStringLiteral("--ftsno"), QStringLiteral("2")})
                  .exitCode,
              0);
    const TRun reorganise = Cli({QStringLiteral("reorganise"), QStringLiteral("--yes")});
    ASSERT_EQ(reorganise.exitCode, 0) << reorganise.err.toStdString();
    // After a second delete the reorganised catalogue reports 2 records and 2 rows.
    EXPECT_EQ(reorganise.out, QStringLiteral("records\t2\nrows\t2"));

    // A name without the stamp is refused with exit code 1.
    EXPECT_EQ(Cli({QStringLiteral("restore"), QStringLiteral("Backup.zip")}).exitCode, 1);
}

TEST_F(CliMaintenanceTest, AutomaticBackupsOnCloseAndOnRequest) {
    ASSERT_EQ(Cli({QStringLiteral("init")}).exitCode, 0);
    // The relative folder auto lies under the data folder; AutoBackupCopies 1 keeps a single
    // archive.
    const QString autoFolder = folder.Path() + QStringLiteral("auto/");
    for (const auto& [key, value] : {std::pair{"AutoBackup", "1"}, {"AutoBackupFolder", "auto"},
                                     {"AutoBackupCopies", "1"}})
        ASSERT_EQ(Cli({QStringLiteral("set"), QStringLiteral("Main"), QLatin1String(key), QLatin1String(value)}).exitCode,
                  0);
    auto archives = [&] {
        return QDir(autoFolder).entryList({QStringLiteral("AutoBackup*.zip")}, QDir::Files);
    };

    // Every close of a changed catalogue leaves a checked archive; one is kept.
    const TRun add = Cli({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                          QStringLiteral("Title=Metropolis")});
    ASSERT_EQ(add.exitCode, 0) << add.err.toStdString();
    ASSERT_EQ(archives().size(), 1);
    ASSERT_EQ(Cli({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                   QStringLiteral("Title=Nosferatu")})
                  .exitCode,
              0);
    // Still one archive after the second changed close: the older one was replaced.
    ASSERT_EQ(archives().size(), 1);
    const TRun list = Cli({QStringLiteral("backups")});
    ASSERT_EQ(list.exitCode, 0);
    // No newline in the trimmed output means one listed backup, given with its full path and
    // marked automatic with 2 records.
    EXPECT_EQ(list.out.count(QLatin1Char('\n')), 0) << list.out.toStdString();
    EXPECT_TRUE(list.out.startsWith(autoFolder + archives().front() + QLatin1Char('\t'))) << list.out.toStdString();
    EXPECT_TRUE(list.out.endsWith(QStringLiteral("\t%1\t2\t0\tautomatic").arg(TBackupManifest::ProgramVersion())))
        << list.out.toStdString();

    const TRun now = Cli({QStringLiteral("backup"), QStringLiteral("--auto")});
    ASSERT_EQ(now.exitCode, 0) << now.err.toStdString();
    ASSERT_EQ(archives().size(), 1);
    // The first output line is the full path of the new archive, which again replaced the previous
    // one.
    EXPECT_EQ(now.out.split(QLatin1Char('\n')).front(), autoFolder + archives().front());

    // After a delete the close replaces the archive (one kept); its bare
    // name restores from the automatic backups' folder.
    ASSERT_EQ(Cli({QStringLiteral("--yes"), QStringLiteral("delete"), QStringLiteral("--ftsno"), QStringLiteral("1")})
                  .exitCode,
              0);
    ASSERT_EQ(archives().size(), 1);
    const TRun restore = Cli({QStringLiteral("restore"), archives().front()});
    ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    // The kept archive was made by the close after the delete, so it holds one record; the bare
    // name is found in the automatic folder.
    EXPECT_EQ(restore.out, QStringLiteral("1"));

    // A folder that cannot be made: the command still does its work, the
    // failure is reported, nothing is removed.
    QFile blocker(folder.File(QStringLiteral("blocked")));
    // A plain file named blocked makes the folder blocked/sub impossible to create.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_EQ(Cli({QStringLiteral("set"), QStringLiteral("Main"), QStringLiteral("AutoBackupFolder"),
                   QStringLiteral("blocked/sub")})
                  .exitCode,
              0);
    const TRun blocked = Cli({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("film"),
                              QStringLiteral("Title=Faust")});
    // The add still ends with exit code 0; the failure only goes to standard error.
    EXPECT_EQ(blocked.exitCode, 0);
    EXPECT_TRUE(blocked.err.contains(QStringLiteral("Das automatische Backup ist fehlgeschlagen:")))
        << blocked.err.toStdString();
    EXPECT_EQ(archives().size(), 1);
    // The old archive stays, and an explicit automatic backup now fails with exit code 1.
    EXPECT_EQ(Cli({QStringLiteral("backup"), QStringLiteral("--auto")}).exitCode, 1);
}

TEST_F(CliMaintenanceTest, TheDailyBackupComesWithTheFirstStartOfTheDay) {
    ASSERT_EQ(Cli({QStringLiteral("init")}).exitCode, 0);
    ASSERT_EQ(Cli({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("music"),
                   QStringLiteral("Title=Winterreise")})
                  .exitCode,
              0);
    for (const auto& [key, value] : {std::pair{"AutoBackup", "1"}, {"AutoBackupDaily", "1"}})
        ASSERT_EQ(Cli({QStringLiteral("set"), QStringLiteral("Main"), QLatin1String(key), QLatin1String(value)}).exitCode,
                  0);
    auto archives = [&] {
        // Without AutoBackupFolder the archives land in the data folder itself.
        return QDir(folder.Path()).entryList({QStringLiteral("AutoBackup*.zip")}, QDir::Files);
    };
    ASSERT_TRUE(archives().isEmpty());
    // Any command starts the program: the first of the day backs up first.
    const TRun first = Cli({QStringLiteral("list"), QStringLiteral("--kind"), QStringLiteral("music")});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    ASSERT_EQ(archives().size(), 1);
    // The day of that backup is stored as today's date in yyyy-MM-dd form.
    EXPECT_EQ(Cli({QStringLiteral("get"), QStringLiteral("Main"), QStringLiteral("AutoBackupLastDate")}).out,
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // Later starts of the day, and closes, leave it at that.
    ASSERT_EQ(Cli({QStringLiteral("add"), QStringLiteral("--kind"), QStringLiteral("music"),
                   QStringLiteral("Title=Matthäus-Passion")})
                  .exitCode,
              0);
    EXPECT_EQ(archives().size(), 1);
    const TRun list = Cli({QStringLiteral("backups")});
    // The single archive holds 1 record: it was taken before the second add, whose close made no
    // new one.
    EXPECT_TRUE(list.out.endsWith(QStringLiteral("\t1\t0\tautomatic"))) << list.out.toStdString();
}

} // namespace
