#include "MaintenanceFixture.h"

#include "fulltext/WordParser.h"
#include "maintenance/ArchiveCheck.h"
#include "maintenance/Backup.h"
#include "maintenance/BackupList.h"
#include "maintenance/Restore.h"
#include "platform/MovarixError.h"

#include <QProcess>
#include <QThread>

namespace {

const QDateTime kMoment(QDate(2026, 12, 9), QTime(16, 16, 5));

class RestoreTest : public MaintenanceFixture {
protected:
    void SetUp() override {
        MaintenanceFixture::SetUp();
        Add(QStringLiteral("Metropolis"), QStringLiteral("{\\rtf1 Stummfilm}"), QByteArray("\xff\xd8picture", 9));
        Add(QStringLiteral("Nosferatu"), QStringLiteral("Vampir"));
        Add(QStringLiteral("Caligari"), QString(), QByteArray(5000, 'p'));
        indexer->OpenAtStart();
        ui.answers = {true};
        TBackup backup(Table(), folder.Path(), ui);
        backup.SetClock([] { return kMoment; });
        archive = backup.Backup1Click();
        ASSERT_FALSE(archive.isEmpty());
        saved = Dump();
        ui.calls.clear();
    }

    // Changes after the backup: one record gone, one changed, one new.
    void ChangeCatalogue() {
        Table().First();
        Table().Delete();
        Table().First();
        Table().Edit();
        Table().FieldByName(QStringLiteral("Title")).SetAsString(QStringLiteral("Golem"));
        Table().Post();
        Add(QStringLiteral("Faust"));
    }

    bool Indexed(const char* word) {
        return !indexer->WordRows(TrbWordParser::Fold(QByteArray(word))).isEmpty();
    }

    TRestore MakeRestore() {
        TRestore restore(Table(), folder.Path(), ui, indexer.get());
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
    EXPECT_EQ(restore.Run(archive), 3);
    EXPECT_EQ(Dump(), saved);
    ASSERT_TRUE(Table().Active());
    EXPECT_FALSE(Table().Exclusive());
    EXPECT_EQ(Table().IndexName(), QStringLiteral("DVDNoFilm"));

    // The full-text index follows the restored records.
    EXPECT_TRUE(Indexed("metropolis"));
    EXPECT_TRUE(Indexed("nosferatu"));
    EXPECT_FALSE(Indexed("golem"));
    EXPECT_FALSE(Indexed("faust"));

    // The catalogue as it was before the restore is kept beside it.
    EXPECT_EQ(restore.SafetyFolder(), folder.Path() + QStringLiteral("Sicherung_20261210_161605/"));
    TAdsTable before;
    before.SetDatabaseName(restore.SafetyFolder());
    before.SetTableName(QStringLiteral("DVD.ADT"));
    before.SetReadOnly(true);
    before.Open();
    EXPECT_EQ(before.TotalRecordCount(), 3);
    before.Close();
    // And the restored catalogue is still a good source of the next backup.
    ui.answers = {true};
    TBackup again(Table(), folder.Path(), ui);
    again.SetClock([] { return kMoment.addSecs(60); });
    EXPECT_FALSE(again.Backup1Click().isEmpty());
}

TEST_F(RestoreTest, ADamagedArchiveIsRefusedAndTheCatalogueStaysAsItIs) {
    ChangeCatalogue();
    const QStringList changed = Dump();
    QFile file(archive);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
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
    holder.start(QStringLiteral("flock"), {QStringLiteral("-s"), folder.File(QStringLiteral("DVD.ADT")),
                                           QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    QThread::msleep(300);

    TRestore restore = MakeRestore();
    EXPECT_THROW(restore.Run(archive), EMovarixError);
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

} // namespace
