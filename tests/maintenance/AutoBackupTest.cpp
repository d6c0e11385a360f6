// Automatic backups: when they run, where they go, which archives are kept,
// what a failure leaves; and the manifest every backup carries.

#include "MaintenanceFixture.h"

#include "maintenance/ArchiveCheck.h"
#include "maintenance/AutoBackup.h"
#include "maintenance/AutoBackupSettings.h"
#include "maintenance/Backup.h"
#include "maintenance/BackupArchive.h"
#include "maintenance/BackupList.h"
#include "maintenance/BackupManifest.h"
#include "maintenance/BackupName.h"
#include "maintenance/ZipFile.h"
#include "platform/MovarixError.h"

#include <QFileInfo>

#include <csignal>

namespace {

// Every backup clock returns this fixed moment, or a fixed offset from it, so archive names and
// manifest moments can be predicted.
const QDateTime kMoment(QDate(2026, 12, 9), QTime(16, 16, 5));

// Returns an empty array when the file cannot be opened.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AutoBackupTest : public MaintenanceFixture {
protected:
    // Each test starts with two records, one of them with a cover picture, which the manifests
    // count as 2 records and 1 picture; ui.calls is cleared so the test sees only what the backup
    // does.
    void SetUp() override {
        MaintenanceFixture::SetUp();
        Add(QStringLiteral("Metropolis"), QStringLiteral("Stummfilm"),
            ReadFile(QStringLiteral(MOVARIX_TEST_DATA "/pictures/cover.jpg")));
        Add(QStringLiteral("Nosferatu"));
        ui.calls.clear();
    }

    // Writes settings with automatic backup on; the folder setting is resolved against the data
    // folder, so the default subfolder lies inside it.
    void Configure(bool daily, int copies, const QString& folderSetting = QStringLiteral("Sicherungen")) {
        TAutoBackupSettings s;
        s.enabled = true;
        s.daily = daily;
        s.copies = copies;
        s.folderSetting = folderSetting;
        s.Write(settings);
    }

    QString BackupFolder() const { return folder.Path() + QStringLiteral("Sicherungen/"); }

    // Archives lists newest first, as the later comparisons expect.
    QStringList ArchiveNames() const {
        QStringList names;
        for (const QString& path : TAutoBackup::Archives(BackupFolder()))
            names << QFileInfo(path).fileName();
        return names;
    }

    // other swaps in another user interface, such as one whose disk writes fail.
    std::unique_ptr<TAutoBackup> At(const QDateTime& moment, TUserInterface* other = nullptr) {
        auto backup = std::make_unique<TAutoBackup>(folder.Path(), settings, other ? *other : ui);
        backup->SetClock([moment] { return moment; });
        return backup;
    }
};

TEST(AutoBackupSettingsTest, FolderAndCopiesAsStored) {
    TTempFolder folder;
    TZebINI settings{QStringLiteral("ZebINI_Prog"), folder.Path()};
    settings.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
    const TAutoBackupSettings defaults = TAutoBackupSettings::Read(settings);
    EXPECT_FALSE(defaults.enabled);
    EXPECT_FALSE(defaults.daily);
    EXPECT_EQ(defaults.copies, 10);
    // An empty folder setting resolves to the data folder itself.
    EXPECT_EQ(defaults.Folder(QStringLiteral("/data/")), QStringLiteral("/data/"));

    // A relative setting is joined to the data folder and ends with a slash; "../" moves one level
    // up, and an absolute path is kept as it is.
    const struct {
        const char* stored;
        const char* folder;
    } folders[] = {
        {"", "/data/"},
        {"Sicherungen", "/data/Sicherungen/"},
        {"../Sicherungen/", "/Sicherungen/"},
        {"/mnt/usb/backups", "/mnt/usb/backups/"},
    };
    for (const auto& c : folders) {
        TAutoBackupSettings s;
        s.folderSetting = QString::fromLatin1(c.stored);
        EXPECT_EQ(s.Folder(QStringLiteral("/data/")), QString::fromLatin1(c.folder)) << c.stored;
    }
    // The stored number of copies is clamped on reading: values below 1 read as 1, and very large
    // values read as 999.
    for (const auto& [stored, read] : {std::pair{0, 1}, {3, 3}, {-4, 1}, {100000, 999}}) {
        settings.INIWriteInteger(QStringLiteral("Main"), QStringLiteral("AutoBackupCopies"), stored);
        EXPECT_EQ(TAutoBackupSettings::Read(settings).copies, read) << stored;
    }
}

TEST_F(AutoBackupTest, OnCloseKeepsTheNewestCopiesAndNeverTheUsersOwnArchives) {
    Configure(false, 3);
    // A backup made by hand, older than all, in the same folder.
    ui.answers = {true};
    TBackup manual(Table(), folder.Path(), ui);
    manual.SetClock([] { return kMoment.addDays(-1); });
    const QString made = manual.Backup1Click();
    ASSERT_FALSE(made.isEmpty());
    ASSERT_TRUE(QDir().mkpath(BackupFolder()));
    const QString manualCopy = BackupFolder() + QFileInfo(made).fileName();
    // The hand-made archive lies in the backup folder but must survive pruning, which removes only
    // automatically named archives.
    ASSERT_TRUE(QFile::copy(made, manualCopy));

    QStringList made5;
    // Five closes an hour apart, each after a new record so the state differs; with 3 copies, from
    // the fourth close on the oldest automatic archive is removed and listed by Removed.
    for (int i = 0; i < 5; ++i) {
        Add(QStringLiteral("Film %1").arg(i));
        const QDateTime moment = kMoment.addSecs(3600 * i);
        auto backup = At(moment);
        backup->AtClose();
        made5 << TBackupName::ForAutomatic(moment);
        EXPECT_EQ(ArchiveNames().size(), std::min(i + 1, 3)) << i;
        if (i >= 3) {
            EXPECT_EQ(backup->Removed(), QStringList{BackupFolder() + made5[i - 3]}) << i;
        }
    }
    EXPECT_EQ(ArchiveNames(), (QStringList{made5[4], made5[3], made5[2]}));
    EXPECT_TRUE(QFile::exists(manualCopy));
    for (int i = 2; i < 5; ++i) {
        const QString path = BackupFolder() + made5[i];
        // Two fixture records plus i + 1 added films give 3 + i records.
        EXPECT_EQ(TArchiveCheck::Check(path).recordCount, 3 + i);
        const std::optional<TBackupManifest> manifest = TBackupManifest::Read(path);
        ASSERT_TRUE(manifest.has_value());
        EXPECT_TRUE(manifest->automatic);
        EXPECT_EQ(manifest->records, 3 + i);
        EXPECT_EQ(manifest->pictures, 1);
        EXPECT_EQ(manifest->version, TBackupManifest::ProgramVersion());
        EXPECT_EQ(manifest->moment, kMoment.addSecs(3600 * i));
    }
    // Nothing changed since the newest: no copy of the same state.
    auto again = At(kMoment.addDays(1));
    again->AtClose();
    EXPECT_EQ(ArchiveNames().size(), 3);
    EXPECT_EQ(ArchiveNames().front(), made5[4]);
    // A successful automatic backup shows no message, so the only one comes from the manual
    // backup.
    EXPECT_EQ(ui.Messages(), QStringList{QStringLiteral("Fertig")}); // only the manual backup spoke
}

TEST_F(AutoBackupTest, DailyRunsAtTheFirstStartOfADayOnly) {
    // An empty folder setting puts the archives into the data folder itself.
    Configure(true, 10, QString());
    auto archives = [this] { return TAutoBackup::Archives(folder.Path()).size(); };
    auto lastDate = [this] { return TAutoBackupSettings::Read(settings).lastDate; };

    At(kMoment)->AtStart();
    EXPECT_EQ(archives(), 1);
    EXPECT_EQ(lastDate(), kMoment.date());
    Add(QStringLiteral("Faust"));
    At(kMoment.addSecs(60))->AtStart(); // same day
    At(kMoment.addSecs(120))->AtClose(); // daily: nothing on close
    EXPECT_EQ(archives(), 1);
    At(kMoment.addDays(1))->AtStart(); // the next day, with the change
    EXPECT_EQ(archives(), 2);
    At(kMoment.addDays(2))->AtStart(); // no change since: none, but the day counts as done
    EXPECT_EQ(archives(), 2);
    EXPECT_EQ(lastDate(), kMoment.date().addDays(2));

    // Switched off: nothing at all.
    TAutoBackupSettings off = TAutoBackupSettings::Read(settings);
    off.enabled = false;
    off.Write(settings);
    Add(QStringLiteral("Golem"));
    At(kMoment.addDays(3))->AtStart();
    EXPECT_EQ(archives(), 2);
    EXPECT_TRUE(ui.Messages().isEmpty());
}

TEST_F(AutoBackupTest, AFailedBackupRemovesNothingIsReportedAndIsTriedAgain) {
    // With SIGXFSZ ignored, a write past a file-size limit fails with an error instead of ending
    // the test process.
    std::signal(SIGXFSZ, SIG_IGN);
    Configure(true, 2);
    At(kMoment)->AtStart();
    Add(QStringLiteral("Faust"));
    At(kMoment.addDays(1))->AtStart();
    const QStringList before = ArchiveNames();
    ASSERT_EQ(before.size(), 2);

    Add(QStringLiteral("Golem"));
    FailingDiskUserInterface failing;
    auto backup = At(kMoment.addDays(2), &failing);
    backup->AtStart();
    EXPECT_EQ(ArchiveNames(), before);
    EXPECT_TRUE(backup->Removed().isEmpty());
    // Hidden files are counted too, so a leftover temporary file would raise the count.
    EXPECT_EQ(QDir(BackupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 2); // no half-written archive
    ASSERT_EQ(failing.Messages().size(), 1);
    EXPECT_TRUE(failing.Messages().front().startsWith(QStringLiteral("Das automatische Backup ist fehlgeschlagen:\n") +
                                                      QStringLiteral("Fehler beim Packen von ") + BackupFolder()))
        << failing.Messages().front().toStdString();
    // lastDate stays at the previous day, so the failed day still counts as not done.
    EXPECT_EQ(TAutoBackupSettings::Read(settings).lastDate, kMoment.date().addDays(1));
    // The hourglass depth is back to 0 after the failure.
    EXPECT_EQ(failing.hourglassDepth, 0);

    // The next start of the same day tries again.
    At(kMoment.addDays(2).addSecs(60))->AtStart();
    // With 2 copies the oldest is removed, and the retry's archive is named after its own moment.
    EXPECT_EQ(ArchiveNames().size(), 2);
    EXPECT_EQ(ArchiveNames().front(), TBackupName::ForAutomatic(kMoment.addDays(2).addSecs(60)));
    EXPECT_EQ(TAutoBackupSettings::Read(settings).lastDate, kMoment.date().addDays(2));
}

TEST_F(AutoBackupTest, AnArchiveOfTheSameSecondIsReplacedByTheNewState) {
    Configure(false, 10);
    // Both runs share one clock second and so one archive name; the second run replaces the first
    // archive with the new state of 3 records and leaves no extra file.
    auto first = At(kMoment);
    const QString archive = first->Run();
    Add(QStringLiteral("Faust"));
    auto second = At(kMoment);
    EXPECT_EQ(second->Run(), archive);
    EXPECT_EQ(ArchiveNames(), QStringList{QFileInfo(archive).fileName()});
    EXPECT_EQ(TBackupManifest::Read(archive)->records, 3);
    EXPECT_EQ(TArchiveCheck::Check(archive).recordCount, 3);
    EXPECT_EQ(QDir(BackupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(AutoBackupTest, AnArchiveThatFailsItsCheckIsRemovedAndNeverReportedGood) {
    const QString target = folder.File(QStringLiteral("Backup.zip"));
    // The archive is staged from the table files, then packed with a manifest, then verified.
    TBackupArchive archive(folder.Path() + QStringLiteral("DVD.A*"), target);
    archive.Stage();
    EXPECT_EQ(archive.Manifest().records, 2);
    EXPECT_EQ(archive.Manifest().pictures, 1);
    TBackupManifest manifest;
    manifest.version = QStringLiteral("9.9");
    manifest.moment = kMoment;
    ASSERT_TRUE(archive.Pack(TZipFile::ZipAdd, manifest));
    // The medium spoils the archive after it was written.
    QByteArray bytes = ReadFile(target);
    ASSERT_GT(bytes.size(), 4000);
    // XOR with a nonzero constant changes every byte in the range, so the archive can no longer
    // pass its check.
    for (int i = 2000; i < 2100; ++i)
        bytes[i] = char(bytes[i] ^ 0x5a);
    QFile out(target);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
    out.close();
    // Verify throws, deletes the spoiled file and keeps the error text in LastError.
    EXPECT_THROW(archive.Verify(), EMovarixError);
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(archive.LastError().isEmpty());
}

TEST_F(AutoBackupTest, ManifestRoundTripAndArchivesWithoutOne) {
    TBackupManifest manifest;
    manifest.version = QStringLiteral("1.01");
    manifest.moment = kMoment;
    manifest.automatic = true;
    manifest.records = 12;
    manifest.pictures = 7;
    manifest.stamp = 99;
    const std::optional<TBackupManifest> read =
        TBackupManifest::FromText(manifest.ToText() + QStringLiteral("Later=whatever\n"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->ToText(), manifest.ToText());
    EXPECT_FALSE(TBackupManifest::FromText(QStringLiteral("made by something else")).has_value());
    const std::optional<TBackupManifest> odd =
        TBackupManifest::FromText(QStringLiteral("Movarix-Backup\nRecords=x\nPictures=-3\n"));
    ASSERT_TRUE(odd.has_value());
    EXPECT_EQ(odd->records, -1);
    EXPECT_EQ(odd->pictures, -1);

    // An archive as older versions wrote it: the table files, no comment.
    Table().Checkpoint();
    TZipFile zip;
    zip.SetZipFile(folder.File(QStringLiteral("Backup01012020000000010.zip")));
    zip.SetItemList(folder.File(QStringLiteral("DVD.A*")));
    ASSERT_TRUE(zip.Execute(TZipFile::ZipAdd));
    EXPECT_FALSE(TBackupManifest::Read(zip.ZipFile()).has_value());
    ui.answers = {true};
    TBackup backup(Table(), folder.Path(), ui);
    backup.SetClock([] { return kMoment; });
    ASSERT_FALSE(backup.Backup1Click().isEmpty());

    const std::vector<TBackupList::TItem> checked = TBackupList::Find(folder.Path());
    ASSERT_EQ(checked.size(), 2u);
    // The first item is the archive TBackup made, with a manifest; the second is the old-style
    // archive, whose counts are taken from its contents.
    EXPECT_EQ(checked[0].version, TBackupManifest::ProgramVersion());
    EXPECT_EQ(checked[0].recordCount, 2);
    EXPECT_EQ(checked[0].pictureCount, 1);
    EXPECT_FALSE(checked[0].automatic);
    EXPECT_EQ(checked[1].version, QString()); // no manifest: counted inside
    EXPECT_EQ(checked[1].recordCount, 2);
    EXPECT_EQ(checked[1].pictureCount, 1);
    EXPECT_TRUE(checked[1].problem.isEmpty());
    // Without the check, archives that have no manifest are not opened: their record count is -1
    // and no problem is reported.
    const std::vector<TBackupList::TItem> unchecked = TBackupList::Find(folder.Path(), false);
    EXPECT_EQ(unchecked[1].recordCount, -1);
    EXPECT_TRUE(unchecked[1].problem.isEmpty());
}

} // namespace
