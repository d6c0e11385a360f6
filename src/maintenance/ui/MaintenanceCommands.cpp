/*
 * Connects the three maintenance menu items to the core classes. Each command builds a fresh
 * TBackup, TRestore or TReorganisation on the shared table and runs it inside Guarded, which shows
 * an EMovarixError in an error box, swallows EAbort and emits CatalogueChanged afterwards. Restore
 * first asks choice_ for an archive, by default the chooser over BackupFolders.
 */
#include "maintenance/ui/MaintenanceCommands.h"

#include "maintenance/AutoBackupSettings.h"
#include "maintenance/Backup.h"
#include "maintenance/Reorganisation.h"
#include "maintenance/Restore.h"
#include "maintenance/ui/BackupChooser.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

TMaintenanceCommands::TMaintenanceCommands(QWidget* window, TAdsTable& table, const QString& programFolder,
                                           TUserInterface& ui, TIndexerSource indexer)
    : QObject(window), window_(window), table_(table), programFolder_(programFolder), ui_(ui),
      indexer_(std::move(indexer)), choice_([this](QWidget* parent, const QString&) {
          // The programFolder argument is ignored; the folders are worked out afresh on each call,
          // so changed automatic backup settings show in the next chooser.
          return TBackupChooser::Choose(parent, BackupFolders());
      }) {}

QStringList TMaintenanceCommands::BackupFolders() const {
    if (!settings_)
        return {programFolder_};
    const QString automatic = TAutoBackupSettings::Read(*settings_).Folder(programFolder_);
    // When the automatic folder's path equals the program folder it is listed once, so the chooser
    // does not show the same archives twice.
    return automatic == programFolder_ ? QStringList{programFolder_} : QStringList{programFolder_, automatic};
}

void TMaintenanceCommands::AddMenuItems(QMenu* file, const TCaption& caption) {
    backup_ = file->addAction(caption(QT_TRANSLATE_NOOP("Movarix", "Backup"), 'k'), this, &TMaintenanceCommands::Backup1Click);
    restore_ = file->addAction(caption(QT_TRANSLATE_NOOP("Movarix", "Backup zurückladen ..."), 'z'), this,
                               &TMaintenanceCommands::BackupZurueckladen1Click);
    reorganise_ = file->addAction(caption(QT_TRANSLATE_NOOP("Movarix", "Reorganisieren"), 'g'), this, &TMaintenanceCommands::Reorganisieren1Click);
}

void TMaintenanceCommands::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const EAbort&) {
        // Refused by the record rules, which said why.
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
    }
    // Emitted after success, abort and error alike, so views show the catalogue afresh whatever
    // the command did.
    emit CatalogueChanged();
}

void TMaintenanceCommands::Backup1Click() {
    Guarded([this] { TBackup(table_, programFolder_, ui_).Backup1Click(); });
}

void TMaintenanceCommands::BackupZurueckladen1Click() {
    const QString archive = choice_(window_, programFolder_);
    // Cancelling the choice returns before Guarded, so no CatalogueChanged is emitted.
    if (archive.isEmpty())
        return;
    Guarded([&] {
        // The indexer is fetched at click time, since it is made after this object; without an
        // indexer source, null is passed.
        const int records = TRestore(table_, programFolder_, ui_, indexer_ ? indexer_() : nullptr).Run(archive);
        ui_.ShowMessage(Tr("%1 Datensätze aus %2 zurückgeladen.").arg(records).arg(QFileInfo(archive).fileName()));
    });
}

void TMaintenanceCommands::Reorganisieren1Click() {
    Guarded([this] {
        TReorganisation(table_, programFolder_, ui_, indexer_ ? indexer_() : nullptr).Reorganisieren1Click();
    });
}
