/*
 * Restores a backup in a fixed order: check and unpack the archive into a temporary folder, close
 * the catalogue and the index, and make sure no other program holds the table. Then the current
 * table files move into a new safety folder, the unpacked ones are copied in, and the result is
 * reopened and counted. Run keeps lists of the files moved and placed, and PutBack undoes both
 * from them, so a failure inside the try returns the previous catalogue. safetyFolder_ is shared
 * by Run, PutBack and SafetyFolder().
 */
#include "maintenance/Restore.h"

#include "catalogue/CatalogueStore.h"
#include "catalogue/DatabaseUtils.h"
#include "fulltext/FullTextIndexer.h"
#include "maintenance/ArchiveCheck.h"
#include "maintenance/CatalogueCount.h"
#include "maintenance/TableViewState.h"
#include "maintenance/ZipFile.h"
#include "platform/MovarixError.h"
#include "platform/Translate.h"
#include "platform/UserInterface.h"
#include "store/AdsError.h"
#include "store/AdsTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

const QString kTableName = QStringLiteral("DVD.ADT");

// Every file of the catalogue table in the folder, journals included.
QStringList TableFiles(const QString& folder) {
    QStringList files;
    const QDir dir(folder);
    // Hidden files are listed too, so none of the table's files is left out.
    for (const QString& name : dir.entryList({QStringLiteral("DVD.A*")}, QDir::Files | QDir::Hidden))
        files << dir.filePath(name);
    return files;
}

} // namespace

TRestore::TRestore(TAdsTable& table, const QString& programFolder, TUserInterface& ui, TFullTextIndexer* indexer)
    : table_(table), programFolder_(programFolder), ui_(ui), indexer_(indexer),
      clock_([] { return QDateTime::currentDateTime(); }) {}

QString TRestore::MakeSafetyFolder() {
    const QString base = programFolder_ + QStringLiteral("Sicherung_") +
                         clock_().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString folder = base;
    // When a folder from the same second exists, _2 is tried, then _3, until a free name is found.
    for (int n = 2; QFileInfo::exists(folder); ++n)
        folder = base + QStringLiteral("_%1").arg(n);
    if (!QDir().mkpath(folder))
        throw EMovarixError(Tr("Der Ordner ") + folder + Tr(" kann nicht angelegt werden !"));
    // The trailing slash lets callers append file names directly.
    return folder + QLatin1Char('/');
}

bool TRestore::Reopen() {
    TCatalogueStore store(table_, programFolder_, ui_);
    return store.Prepare();
}

void TRestore::PutBack(const QStringList& moved, const QStringList& placed) {
    table_.Close();
    // The placed copies go first because QFile::rename does not overwrite: a previous file cannot
    // return while a file of the same name is still there.
    for (const QString& file : placed)
        QFile::remove(file);
    for (const QString& file : TableFiles(programFolder_)) // journals the failed open left
        QFile::remove(file);
    for (const QString& file : moved)
        QFile::rename(safetyFolder_ + QFileInfo(file).fileName(), file);
    // rmdir removes only an empty folder, so a file that could not be moved back stays in it.
    QDir().rmdir(safetyFolder_); // empty now; the previous files are back in place
    safetyFolder_.clear();
    Reopen();
}

int TRestore::Run(const QString& archive) {
    THourglass hourglass(ui_);
    QTemporaryDir staging;
    // The temporary folder and everything unpacked into it are removed when Run returns or throws.
    if (!staging.isValid())
        throw EMovarixError(Tr("Kein temporärer Ordner für ") + archive + QStringLiteral(" !"));
    const QString stagingFolder = staging.path() + QLatin1Char('/');
    const QString refused = Tr("Das Archiv ") + archive + Tr(" kann nicht zurückgeladen werden !");
    TArchiveCheck::TResult expected;
    try {
        // Check both verifies the archive and unpacks it into stagingFolder. Its counts are what
        // the restored table must show.
        expected = TArchiveCheck::Check(archive, stagingFolder);
    } catch (const EMovarixError& error) {
        throw EMovarixError(refused + QLatin1Char('\n') + error.Message());
    }
    // Only the catalogue's files are restored, never anything else the
    // archive may hold.
    const QStringList incoming = TZipFile::ExpandItemList(stagingFolder + QStringLiteral("DVD.A*"));

    // Taken before the close, so that a failed restore can return to the same index, filter and
    // record.
    const TTableViewState view(table_);
    // CheckBrowseMode may throw EAbort; at this point nothing has been closed or moved.
    if (table_.Active())
        table_.CheckBrowseMode(); // a record being typed is stored (EAbort: refused)
    table_.Close();
    if (indexer_)
        indexer_->Close();

    // No other program may have the catalogue open while its files change.
    {
        // The probe goes out of scope at the closing brace, before any file is moved.
        TAdsTable probe;
        probe.SetDatabaseName(programFolder_);
        probe.SetTableName(kTableName);
        probe.SetExclusive(true);
        try {
            // With no catalogue in place, nothing is opened and the restore goes on. A failing
            // exclusive open means another program holds the table; the catalogue and index are
            // then reopened as they were, and the restore is refused.
            if (TAdsTable::Exists(probe.FullPath()))
                probe.Open();
        } catch (const EAdsError&) {
            probe.Close();
            Reopen();
            view.Restore(table_, true);
            if (indexer_)
                indexer_->OpenAtStart();
            throw EMovarixError(Tr("Fehler beim Öffnen von ") + programFolder_ + kTableName + QStringLiteral(" !"));
        }
    }

    safetyFolder_ = MakeSafetyFolder();
    QStringList moved;
    QStringList placed;
    bool indexTouched = false;
    try {
        for (const QString& file : TableFiles(programFolder_)) {
            // A failed move throws with the earlier files already recorded in moved, so PutBack
            // returns exactly those.
            if (!QFile::rename(file, safetyFolder_ + QFileInfo(file).fileName()))
                throw EMovarixError(Tr("Die Datei ") + file + Tr(" kann nicht gesichert werden !"));
            moved << file;
        }
        for (const QString& file : incoming) {
            const QString target = programFolder_ + QFileInfo(file).fileName();
            // QFile::copy does not overwrite; the moves above have already cleared the target
            // names.
            if (!QFile::copy(file, target))
                throw EMovarixError(Tr("Die Datei ") + target + Tr(" kann nicht geschrieben werden !"));
            placed << target;
        }
        if (!Reopen())
            throw EMovarixError(Tr("Fehler beim Öffnen von ") + programFolder_ + kTableName + QStringLiteral(" !"));
        const TCatalogueCount restored = TCatalogueCount::Of(table_);
        // Both the record count and the picture count must equal the archive's: 3 records and 2
        // pictures must come back as 3 and 2.
        if (restored.records != expected.recordCount || restored.pictures != expected.pictureCount)
            throw EMovarixError(Tr("Der zurückgeladene Katalog enthält nicht alle Datensätze !"));
        // Set before the rebuild, because from here on the index may already reflect the restored
        // catalogue. A later failure must then rebuild the index from the put-back catalogue
        // rather than just reopen it.
        indexTouched = true;
        if (indexer_ && !indexer_->FTSCreateNew())
            throw EMovarixError(Tr("Der Volltextindex kann nicht neu aufgebaut werden !"));
        // The restored catalogue starts at its first record; the old record number means nothing
        // in it.
        view.Restore(table_, false);
        return restored.records;
    } catch (const EMovarixError& error) {
        // PutBack clears safetyFolder_, so SafetyFolder() is empty after a failed run.
        PutBack(moved, placed);
        view.Restore(table_, true);
        // Index errors here are swallowed, so the restore's own error is the one reported.
        if (indexer_) {
            try {
                // The index follows the catalogue in place again.
                if (indexTouched)
                    indexer_->FTSCreateNew();
                else
                    indexer_->OpenAtStart();
            } catch (const EMovarixError&) {
            }
        }
        throw EMovarixError(Tr("Fehler beim Zurückladen von ") + archive + QStringLiteral(" !") + QLatin1Char('\n') +
                            error.Message());
    }
}
