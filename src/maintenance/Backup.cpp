/*
 * Implements the manual backup command. Backup1Click asks for confirmation, stores any pending
 * edit, closes the catalogue table, calls PackDateien, and then reopens the table and restores the
 * saved view whatever packing did. PackDateien stages consistent copies through TBackupArchive,
 * packs them with a manifest and verifies the archive, keeping the failure reason in lastError_
 * and the manifest of a good archive in lastManifest_. Backup1Click reports failures through
 * TUserInterface instead of throwing them.
 */
#include "maintenance/Backup.h"

#include "catalogue/DatabaseUtils.h"
#include "maintenance/BackupArchive.h"
#include "maintenance/BackupName.h"
#include "maintenance/TableViewState.h"
#include "maintenance/ZipFile.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kTableName = QStringLiteral("DVD.ADT");

// Closes the status window however PackDateien ends.
class TStatusWindow {
public:
    explicit TStatusWindow(TUserInterface& ui) : ui_(ui) {}
    ~TStatusWindow() { Close(); }
    // shown_ lets Close run early and again from the destructor without a second StatusClose.
    void Show(const QString& source, const QString& target) {
        ui_.StatusShow(Tr("Von ") + source, false, true);
        shown_ = true;
        ui_.StatusCaption(Tr("Packe Datei(en)....Bitte warten..."));
        ui_.StatusUpdate(Tr("Von ") + source, Tr("Nach ") + target, 0, 0);
    }
    void Close() {
        if (shown_)
            ui_.StatusClose();
        shown_ = false;
    }

private:
    TUserInterface& ui_;
    bool shown_ = false;
};

} // namespace

TBackup::TBackup(TAdsTable& table, const QString& programFolder, TUserInterface& ui)
    : table_(table), programFolder_(programFolder), ui_(ui), clock_([] { return QDateTime::currentDateTime(); }) {}

QString TBackup::Backup1Click() {
    // The name comes from the injected clock, so a fixed clock gives a fixed name.
    const QString name = TBackupName::For(clock_());
    const QString target = programFolder_ + name;
    if (!ui_.Confirm(Tr("Die Backup-Datei ") + target + Tr(" jetzt erzeugen ?")))
        return {};

    // The view is captured while the table is still open and restored only if reopening succeeds.
    const TTableViewState view(table_);
    if (table_.Active()) {
        // A record being typed is stored first: closing would drop it.
        try {
            table_.CheckBrowseMode();
        } catch (const EAbort&) {
            return {}; // refused by the record rules, which said why
        }
        table_.Checkpoint();
    }
    // Closed even when it was not active, so the files are released before packing.
    table_.Close();
    ui_.SetHourglass(true);

    bool packed = false;
    // Packing and reopening each have their own try, so a pack failure still reaches the reopen.
    try {
        packed = PackDateien(programFolder_ + QStringLiteral("DVD.A*"), target);
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
    }
    bool reopened = false;
    try {
        reopened = TDatabaseUtils::OpenTable(table_, TTableType::ADT, programFolder_, false, false, QString(),
                                             kTableName, ui_);
    } catch (const EMovarixError& error) {
        ui_.ErrorBox(QString(), error.Message());
    }
    if (reopened)
        view.Restore(table_, true);
    ui_.SetHourglass(false);

    if (packed && reopened) {
        ui_.ShowMessage(Tr("Fertig"));
        return target;
    }
    if (!reopened)
        ui_.ShowMessage(Tr("Fehler beim Öffnen von ") + programFolder_ + kTableName + QStringLiteral(" !"));
    if (!packed)
        ui_.ShowMessage(Tr("Fehler beim Packen von ") + target + QStringLiteral(" !"));
    // The path is still returned when a checked archive was written but the table could not be
    // reopened.
    return packed ? target : QString();
}

bool TBackup::PackDateien(const QString& source, const QString& target) {
    THourglass hourglass(ui_);
    lastError_.clear();
    // An existing target of the same name is updated rather than created; call only names the mode
    // in messages.
    const bool update = QFileInfo::exists(target);
    const int action = update ? TZipFile::ZipUpdate : TZipFile::ZipAdd;
    const QString call = update ? QStringLiteral("ZIP_UPDATE") : QStringLiteral("ZIP_ADD");

    // The files go into the archive from consistent copies in a folder of
    // their own, under their own names.
    TBackupArchive archive(source, target);
    // The detailed reason goes to lastError_, while the thrown message names only source and
    // target.
    try {
        archive.Stage();
    } catch (const EMovarixError& error) {
        lastError_ = error.Message();
        throw EMovarixError(Tr(" Fehler beim Packen im %1-Aufruf (QuellFiles: ").arg(call) + source +
                            QStringLiteral(", ") + Tr("ZielFile: ") + target + QStringLiteral(") !"));
    }
    // Shown only after staging succeeds; on the false returns, the destructor closes it.
    TStatusWindow status(ui_);
    status.Show(source, target);
    TBackupManifest manifest;
    manifest.version = TBackupManifest::ProgramVersion();
    // Only version and moment matter here, because Pack replaces the counts with those taken at
    // staging.
    manifest.moment = clock_();
    if (!archive.Pack(action, manifest)) {
        lastError_ = archive.LastError();
        ui_.Dialog(Tr("Fehler beim Packen im %1-Aufruf !").arg(call), TUserInterface::TDialogKind::Warning);
        return false;
    }
    // Only a checked archive counts: it is read back in full, the catalogue
    // inside opened and counted against the catalogue here before anyone is
    // told it is there.
    try {
        archive.Verify();
    } catch (const EMovarixError& error) {
        lastError_ = error.Message();
        ui_.Dialog(Tr("Fehler beim Prüfen von ") + target + QStringLiteral(" !"), TUserInterface::TDialogKind::Warning);
        return false;
    }
    lastManifest_ = archive.Manifest();
    status.Close();
    return true;
}
