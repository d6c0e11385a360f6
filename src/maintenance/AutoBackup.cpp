/*
 * Runs the automatic backup. AtStart and AtClose read the settings and decide whether a backup is
 * due; UpToDate skips it when the newest automatic archive's manifest shows the same change stamp
 * and record count as the live catalogue. Run packs the catalogue files under a ".part" name
 * through TBackupArchive, verifies the archive, renames it to its final name, and only then prunes
 * old automatic archives with RemoveOld. RunReported turns an EMovarixError into a warning dialog,
 * so neither start nor close sees one. Archive names and dates come from clock_, which SetClock
 * can replace.
 */
#include "maintenance/AutoBackup.h"

#include "maintenance/AutoBackupSettings.h"
#include "maintenance/BackupArchive.h"
#include "maintenance/BackupManifest.h"
#include "maintenance/BackupName.h"
#include "maintenance/CatalogueCount.h"
#include "maintenance/ZipFile.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

const QString kTableName = QStringLiteral("DVD.ADT");

// The status window while the backup runs, closed however it ends.
class TStatusWindow {
public:
    // The constructor shows the window and the destructor closes it, so leaving Run's inner block
    // by an exception still closes it.
    TStatusWindow(TUserInterface& ui, const QString& target) : ui_(ui) {
        ui_.StatusShow(Tr("Automatisches Backup nach ") + target, false, false);
        ui_.StatusCaption(Tr("Automatisches Backup....Bitte warten..."));
    }
    ~TStatusWindow() { ui_.StatusClose(); }
    // Copying is deleted because a copy would close the window a second time.
    TStatusWindow(const TStatusWindow&) = delete;
    TStatusWindow& operator=(const TStatusWindow&) = delete;

private:
    TUserInterface& ui_;
};

} // namespace

TAutoBackup::TAutoBackup(const QString& programFolder, TZebINI& settings, TUserInterface& ui)
    : programFolder_(programFolder), settings_(settings), ui_(ui),
      clock_([] { return QDateTime::currentDateTime(); }) {}

// Only names TBackupName accepts as automatic are kept, so hand-made archives are never listed and
// therefore never removed. The list is sorted newest first by the moment taken from the name;
// equal moments fall back to descending path, which keeps the order fixed.
QStringList TAutoBackup::Archives(const QString& folder) {
    struct TArchive {
        QString path;
        QDateTime moment;
    };
    std::vector<TArchive> found;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("AutoBackup*.zip")}, QDir::Files))
        if (TBackupName::IsAutomaticName(name))
            found.push_back({dir.filePath(name), TBackupName::MomentOf(name)});
    std::stable_sort(found.begin(), found.end(), [](const TArchive& a, const TArchive& b) {
        return a.moment != b.moment ? a.moment > b.moment : a.path > b.path;
    });
    QStringList paths;
    for (const TArchive& archive : found)
        paths << archive.path;
    return paths;
}

bool TAutoBackup::UpToDate(const QString& folder) const {
    const QStringList archives = Archives(folder);
    if (archives.isEmpty())
        return false;
    try {
        const std::optional<TBackupManifest> manifest = TBackupManifest::Read(archives.front());
        // A missing manifest, one written by a manual backup, or a negative stamp all count as not
        // up to date, so a backup runs.
        if (!manifest || !manifest->automatic || manifest->stamp < 0)
            return false;
        const TCatalogueCount live = TCatalogueCount::OfFolder(programFolder_, false);
        // Stamp and record count must both match; e.g. manifest stamp 42 with 1200 records against
        // live stamp 42 with 1200 records skips the backup.
        return live.stamp == manifest->stamp && live.records == manifest->records;
    } catch (const EMovarixError&) {
        return false; // a damaged newest archive, or no catalogue to count: not up to date
    }
}

QString TAutoBackup::Run() {
    // Cleared first, so Removed reports only this run even when it throws before RemoveOld.
    removed_.clear();
    const TAutoBackupSettings settings = TAutoBackupSettings::Read(settings_);
    const QString folder = settings.Folder(programFolder_);
    if (!QDir().mkpath(folder))
        throw EMovarixError(Tr("Der Ordner ") + folder + Tr(" kann nicht angelegt werden !"));
    const QDateTime moment = clock_();
    const QString target = folder + TBackupName::ForAutomatic(moment);
    // Written under a name of its own and renamed only once verified: an
    // archive of the same second already there (a close right after a
    // backup) is replaced by a good one or not at all.
    const QString partial = folder + QLatin1Char('.') + TBackupName::ForAutomatic(moment) + QStringLiteral(".part");
    THourglass hourglass(ui_);
    {
        TStatusWindow status(ui_, target);
        QFile::remove(partial); // what a crash may have left
        TBackupArchive archive(programFolder_ + QStringLiteral("DVD.A*"), partial);
        TBackupManifest manifest;
        manifest.version = TBackupManifest::ProgramVersion();
        manifest.moment = moment;
        manifest.automatic = true;
        try {
            // Stage makes and counts the copies; Pack writes the zip, whose manifest counts come
            // from the staging.
            archive.Stage();
            if (!archive.Pack(TZipFile::ZipAdd, manifest))
                throw EMovarixError(archive.LastError());
        } catch (const EMovarixError& error) {
            QFile::remove(partial);
            throw EMovarixError(Tr("Fehler beim Packen von ") + target + QStringLiteral(" !\n") + error.Message());
        }
        try {
            // No removal of partial is needed in the catch, since Verify has already removed it.
            archive.Verify(); // removes the archive when it fails
        } catch (const EMovarixError& error) {
            throw EMovarixError(Tr("Fehler beim Prüfen von ") + target + QStringLiteral(" !\n") + error.Message());
        }
        // If the rename fails, the partial file is removed and the target name is left as it was.
        if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
            QFile::remove(partial);
            throw EMovarixError(Tr("Die Datei ") + target + Tr(" kann nicht geschrieben werden !"));
        }
    }
    // Runs only after a successful rename and after the status window has closed, so a failed
    // backup removes nothing.
    RemoveOld(folder, settings.copies, target);
    return target;
}

void TAutoBackup::RemoveOld(const QString& folder, int copies, const QString& keep) {
    // Example with copies 3 and archives [new, A, B, C, D], newest first: new is skipped, A and B
    // are kept (kept reaches 3), and C and D are removed.
    int kept = 1; // the new archive
    for (const QString& archive : Archives(folder)) {
        // Compared as QFileInfo, so the new archive is recognised however its path is spelled.
        if (QFileInfo(archive) == QFileInfo(keep))
            continue;
        if (kept < copies) {
            ++kept;
            continue;
        }
        // One that cannot be removed now is among the oldest next time.
        if (QFile::remove(archive))
            removed_ << archive;
    }
}

bool TAutoBackup::RunReported() {
    try {
        Run();
        return true;
    } catch (const EMovarixError& error) {
        ui_.Dialog(Tr("Das automatische Backup ist fehlgeschlagen:") + QLatin1Char('\n') + error.Message(),
                   TUserInterface::TDialogKind::Warning);
        return false;
    }
}

void TAutoBackup::AtStart() {
    const TAutoBackupSettings settings = TAutoBackupSettings::Read(settings_);
    // Daily mode only, and nothing happens when the program folder holds no catalogue table.
    if (!settings.enabled || !settings.daily || !QFileInfo::exists(programFolder_ + kTableName))
        return;
    const QDate today = clock_().date();
    // An invalid lastDate (never backed up) never equals today.
    if (settings.lastDate == today)
        return;
    // The date is written when the catalogue was already backed up or the backup succeeded; a
    // failure leaves it unset so the next start tries again. RunReported is not called when
    // UpToDate is true.
    if (UpToDate(settings.Folder(programFolder_)) || RunReported())
        TAutoBackupSettings::WriteLastDate(settings_, today);
}

void TAutoBackup::AtClose() {
    const TAutoBackupSettings settings = TAutoBackupSettings::Read(settings_);
    // Close mode is the non-daily one and records no date, so each close with a changed catalogue
    // backs it up.
    if (!settings.enabled || settings.daily || !QFileInfo::exists(programFolder_ + kTableName))
        return;
    if (!UpToDate(settings.Folder(programFolder_)))
        RunReported();
}
