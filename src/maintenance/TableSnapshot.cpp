#include "maintenance/TableSnapshot.h"

#include "platform/MovarixError.h"
#include "store/AdsError.h"
#include "store/SqliteDb.h"

#include <QFile>

#include <sqlite3.h>

bool TTableSnapshot::IsDatabase(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3", 16);
}

void TTableSnapshot::Copy(const QString& source, const QString& target) {
    if (!IsDatabase(source)) {
        if (!QFile::copy(source, target))
            throw EMovarixError(QStringLiteral("%1 could not be copied to %2").arg(source, target));
        return;
    }
    try {
        TSqliteDb from(source, true, false);
        TSqliteDb to(target, false, true);
        // A copy on its way into an archive: a crash loses nothing that the
        // source does not still hold, so it is written without waiting for
        // the disk at every commit.
        to.Exec("PRAGMA synchronous=OFF");
        sqlite3_backup* backup = sqlite3_backup_init(to.Handle(), "main", from.Handle(), "main");
        if (!backup)
            to.Fail(sqlite3_errcode(to.Handle()), QStringLiteral("Copy of %1").arg(source));
        // One step for the whole file: the read lock is held throughout, so
        // the copy is one committed state of the source.
        int rc = SQLITE_OK;
        int tries = 0;
        do {
            rc = sqlite3_backup_step(backup, -1);
            if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                sqlite3_sleep(50); // a writer's recovery of the log: wait up to 10 s
        } while (rc == SQLITE_OK || ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++tries < 200));
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            throw EMovarixError(QStringLiteral("%1 could not be copied: %2")
                                    .arg(source, QString::fromUtf8(sqlite3_errstr(rc))));
        // The copy keeps the source's journal mode (write-ahead log), which
        // the table layer expects of its files; closing the only connection
        // folds the log into the file, so the copy stands on its own.
    } catch (const EAdsError& error) {
        QFile::remove(target);
        throw EMovarixError(error.Message(), error.Code());
    } catch (...) {
        QFile::remove(target);
        throw;
    }
}
