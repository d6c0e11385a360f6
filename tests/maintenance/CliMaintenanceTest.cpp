#include "support/TempFolder.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct TRun {
    int exitCode = -1;
    QString out;
    QString err;
};

class CliMaintenanceTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty());

    const TRun backup = Cli({QStringLiteral("backup"), QStringLiteral("--yes")});
    ASSERT_EQ(backup.exitCode, 0) << backup.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(backup.out));
    EXPECT_TRUE(backup.err.contains(QStringLiteral("Fertig")));
    const QString name = QFileInfo(backup.out).fileName();

    const TRun list = Cli({QStringLiteral("backups")});
    ASSERT_EQ(list.exitCode, 0);
    EXPECT_TRUE(list.out.startsWith(name + QLatin1Char('\t')));
    EXPECT_TRUE(list.out.endsWith(QStringLiteral("\t3")));

    ASSERT_EQ(Cli({QStringLiteral("--yes"), QStringLiteral("delete"), QStringLiteral("--ftsno"), QStringLiteral("1")})
                  .exitCode,
              0);
    const TRun restore = Cli({QStringLiteral("restore"), name});
    ASSERT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    EXPECT_EQ(restore.out, QStringLiteral("3"));
    EXPECT_EQ(Cli({QStringLiteral("search"), QStringLiteral("metropolis")}).out.count(QStringLiteral("Metropolis")), 1);

    ASSERT_EQ(Cli({QStringLiteral("--yes"), QStringLiteral("delete"), QStringLiteral("--ftsno"), QStringLiteral("2")})
                  .exitCode,
              0);
    const TRun reorganise = Cli({QStringLiteral("reorganise"), QStringLiteral("--yes")});
    ASSERT_EQ(reorganise.exitCode, 0) << reorganise.err.toStdString();
    EXPECT_EQ(reorganise.out, QStringLiteral("records\t2\nrows\t2"));

    EXPECT_EQ(Cli({QStringLiteral("restore"), QStringLiteral("Backup.zip")}).exitCode, 1);
}

} // namespace
