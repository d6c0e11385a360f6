#pragma once
// TBackup: the command "Backup" of the menu "Datei". It packs the catalogue's
// table files (program folder + "DVD.A*": the table with its memo data and
// its index file, not the full-text index) into a new archive
// "Backup<stamp>.zip" in the program folder, while the catalogue table is
// closed, and opens the table again afterwards whatever happened.
//
// The files are packed from a consistent copy (TBackupArchive), so another
// instance of the program may go on writing meanwhile; the archive is then
// checked — read back in full, the catalogue inside opened and its records
// and pictures counted against the catalogue here — before the command
// reports "Fertig". An archive that fails the check is removed and reported
// like a failed pack: the program never calls a backup good that would not
// restore.

#include "maintenance/BackupManifest.h"

#include <QDateTime>
#include <QString>

#include <functional>

class TAdsTable;
class TUserInterface;

class TBackup {
public:
    using TClock = std::function<QDateTime()>;

    // table: the catalogue table (TableDVD); programFolder ends with "/".
    TBackup(TAdsTable& table, const QString& programFolder, TUserInterface& ui);

    void SetClock(TClock clock) { clock_ = std::move(clock); }

    // Asks, packs, reopens, reports. The archive's path when a checked
    // archive was written; empty when the user said No or it failed.
    QString Backup1Click();

    // Packs the files of the item list Source into the archive Target and
    // checks it; true on success. Shows the status window while it packs.
    // A refusal of the zip writer shows its warning and returns false;
    // any other failure throws EMovarixError.
    bool PackDateien(const QString& source, const QString& target);

    // What the archive the last successful PackDateien wrote holds.
    int LastRecordCount() const { return lastManifest_.records; }
    const TBackupManifest& LastManifest() const { return lastManifest_; }
    // Why the last PackDateien failed, in the words of the part that failed
    // (the messages themselves are the program's fixed texts).
    const QString& LastError() const { return lastError_; }

private:
    TAdsTable& table_;
    QString programFolder_;
    TUserInterface& ui_;
    TClock clock_;
    TBackupManifest lastManifest_;
    QString lastError_;
};
