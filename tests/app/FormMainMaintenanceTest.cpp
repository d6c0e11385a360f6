// Backup, restore and reorganisation from the window's menu "Datei", and the
// chooser of the archive to restore.

#include "FormMainFixture.h"

#include "app/ui/RecordPage.h"
#include "catalogue/CatalogueSession.h"
#include "maintenance/AutoBackupSettings.h"
#include "maintenance/BackupManifest.h"
#include "maintenance/ui/BackupChooser.h"
#include "maintenance/ui/MaintenanceCommands.h"
#include "store/AdsTable.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The first menu of the menu bar is searched. The '&' accelerator markers are removed before
// captions are compared. A missing item gives nullptr, which is why callers assert before
// triggering.
QAction* FileItem(TFormMain& window, const QString& caption) {
    for (QAction* action : window.menuBar()->actions().first()->menu()->actions())
        if (action->text().remove(QLatin1Char('&')) == caption)
            return action;
    return nullptr;
}

// The film is written straight into the session's DVD table with only a title, without the record
// pages or the navigator.
void AddFilm(TFormMain& window, const QString& title) {
    TAdsTable& table = window.Session().TableDVD();
    table.Insert();
    table.FieldByName(QStringLiteral("Title")).SetAsString(title);
    table.Post();
}

TEST_F(FormMainTest, TheFileMenuBacksUpRestoresAndReorganises) {
    auto window = Start();
    // Right after the start, all three maintenance items must exist and be enabled.
    for (const char* caption : {"Backup", "Backup zurückladen ...", "Reorganisieren"}) {
        QAction* item = FileItem(*window, QString::fromUtf8(caption));
        ASSERT_NE(item, nullptr) << caption;
        EXPECT_TRUE(item->isEnabled()) << caption;
    }
    AddFilm(*window, QStringLiteral("Metropolis"));
    AddFilm(*window, QStringLiteral("Nosferatu"));

    // Calls are cleared so that Messages().last() refers to this backup. One Yes is queued for the
    // recording user interface.
    ui.calls.clear();
    ui.answers = {true};
    FileItem(*window, QStringLiteral("Backup"))->trigger();
    EXPECT_EQ(ui.Messages().last(), QStringLiteral("Fertig"));
    // Exactly one archive matching Backup*.zip is expected in the program folder after a single
    // backup.
    const QStringList archives = QDir(folder.Path()).entryList({QStringLiteral("Backup*.zip")});
    ASSERT_EQ(archives.size(), 1);
    EXPECT_TRUE(window->Session().TableDVD().Active());

    // Delete one, restore the backup: both films are back and shown.
    TAdsTable& table = window->Session().TableDVD();
    table.First();
    table.Delete();
    ASSERT_EQ(table.TotalRecordCount(), 1);
    // The chooser dialog is replaced by a callback that appends the archive name directly to the
    // folder it is given, so that folder string must already end with a separator.
    window->Maintenance().SetArchiveChoice([&](QWidget*, const QString& programFolder) {
        return programFolder + archives.first();
    });
    FileItem(*window, QStringLiteral("Backup zurückladen ..."))->trigger();
    // The message counts the records restored: two, although one had been deleted before the
    // restore.
    EXPECT_EQ(ui.Messages().last(), QStringLiteral("2 Datensätze aus ") + archives.first() +
                                        QStringLiteral(" zurückgeladen."));
    ASSERT_TRUE(table.Active());
    EXPECT_EQ(table.TotalRecordCount(), 2);
    EXPECT_EQ(window->RecordCountPanel().text(), QStringLiteral("2"));
    // After the restore the table is open again on the index "DVDNoFilm".
    EXPECT_EQ(table.IndexName(), QStringLiteral("DVDNoFilm"));

    // Reorganise after a delete: one record left, the window shows it.
    table.First();
    table.Delete();
    ui.answers = {true};
    FileItem(*window, QStringLiteral("Reorganisieren"))->trigger();
    EXPECT_EQ(ui.Messages().last(), QStringLiteral("Fertig"));
    EXPECT_EQ(table.TotalRecordCount(), 1);
    EXPECT_EQ(window->RecordCountPanel().text(), QStringLiteral("1"));
    // After reorganising, the table must be open non-exclusively again.
    EXPECT_FALSE(table.Exclusive());
    window->close();
}

TEST_F(FormMainTest, TheChooserOffersOnlyArchivesThatRestoreNewestFirst) {
    {
        auto window = Start();
        AddFilm(*window, QStringLiteral("Metropolis"));
        ui.answers = {true};
        window->Maintenance().Backup1Click();
        window->close();
    }
    const QString good = QDir(folder.Path()).entryList({QStringLiteral("Backup*.zip")}).first();
    // A valid copy of the real archive is saved under another name, and a file that is no zip
    // under a third name. In the expected order, the broken file comes first and the real archive
    // second.
    QFile::copy(folder.File(good), folder.File(QStringLiteral("Backup01012020000000010.zip")));
    QFile broken(folder.File(QStringLiteral("Backup01012030000000010.zip")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no zip");
    broken.close();

    TBackupChooser chooser(folder.Path());
    QTreeWidget& list = chooser.List();
    // All three files match the pattern, so the damaged one is listed as well.
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(0)->text(4), QStringLiteral("Backup01012030000000010.zip"));
    // For a damaged archive, the records column shows "beschädigt" instead of a count.
    EXPECT_EQ(list.topLevelItem(0)->text(2), QStringLiteral("beschädigt"));
    EXPECT_EQ(list.topLevelItem(1)->text(4), good);
    // Version, records and pictures, from the archive's manifest.
    EXPECT_EQ(list.topLevelItem(1)->text(1), TBackupManifest::ProgramVersion());
    EXPECT_EQ(list.topLevelItem(1)->text(2), QStringLiteral("1"));
    EXPECT_EQ(list.topLevelItem(1)->text(3), QStringLiteral("0"));
    // The newest archive that restores is chosen; the damaged one cannot be.
    EXPECT_EQ(chooser.ChosenArchive(), folder.File(good));
    list.setCurrentItem(list.topLevelItem(0));
    // Selecting the damaged row leaves no choice, and OK is disabled.
    EXPECT_TRUE(chooser.ChosenArchive().isEmpty());
    EXPECT_FALSE(chooser.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
}

// The window closes through the core: with the automatic backup on close
// switched on, the close leaves a checked archive in the chosen folder, and
// the restore chooser lists it beside the program folder's.
TEST_F(FormMainTest, TheCloseMakesTheAutomaticBackupAndTheChooserListsIt) {
    {
        // The settings are written into the same INI file before Start, so the window starts with
        // the automatic backup switched on.
        TZebINI ini(QStringLiteral("x"), folder.Path());
        ini.SetINIFileName(folder.File(QStringLiteral("Talmer-DVD.ini")));
        TAutoBackupSettings automatic;
        automatic.enabled = true;
        // The relative folder "auto" is resolved under the program folder, as the expected
        // BackupFolders result shows.
        automatic.folderSetting = QStringLiteral("auto");
        automatic.Write(ini);
    }
    auto window = Start();
    AddFilm(*window, QStringLiteral("Metropolis"));
    AddFilm(*window, QStringLiteral("Nosferatu"));
    const QStringList folders = window->Maintenance().BackupFolders();
    EXPECT_EQ(folders, (QStringList{folder.Path(), folder.Path() + QStringLiteral("auto/")}));
    // Closing the window makes the automatic backup, an AutoBackup*.zip archive in the "auto"
    // folder.
    window->close();
    const QStringList made = QDir(folder.File(QStringLiteral("auto"))).entryList({QStringLiteral("AutoBackup*.zip")});
    ASSERT_EQ(made.size(), 1);

    // The chooser reads both folders. Only one archive is listed, because no manual backup was
    // made in this test.
    TBackupChooser chooser(folders);
    ASSERT_EQ(chooser.List().topLevelItemCount(), 1);
    EXPECT_EQ(chooser.List().topLevelItem(0)->text(4), made.front());
    EXPECT_EQ(chooser.List().topLevelItem(0)->text(2), QStringLiteral("2"));
    // The chosen path is built from the "auto" folder, not the program folder.
    EXPECT_EQ(chooser.ChosenArchive(), folder.Path() + QStringLiteral("auto/") + made.front());
}

} // namespace
