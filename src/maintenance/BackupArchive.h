#pragma once
// TBackupArchive: one backup archive from the files of an item list, made
// in three steps so that whoever runs it can report each failure in its own
// words:
//   Stage   copies the files as one consistent state (TTableSnapshot) into a
//           folder of their own and counts the catalogue among them;
//   Pack    writes the archive from the copies (TZipFile), with the
//           manifest — version, moment, kind and the counts — as its comment;
//   Verify  reads the archive back: every entry in full, with the sizes and
//           CRCs of the copies; the catalogue inside opened and counted
//           against the manifest; and the counts against the live catalogue
//           the files came from, when it is still in the state that was
//           copied (its change stamp tells). Another program that changed
//           the catalogue since the copy leaves nothing to compare it with:
//           the archive is then judged by its own counts.
// An archive that fails Verify is removed: nobody is told of a backup that
// would not restore.

#include "maintenance/ArchiveCheck.h"
#include "maintenance/BackupManifest.h"

#include <QString>

#include <memory>
#include <vector>

class QTemporaryDir;

class TBackupArchive {
public:
    // source: an item list (a folder + "DVD.A*"); target: the archive.
    TBackupArchive(const QString& source, const QString& target);
    ~TBackupArchive();
    TBackupArchive(const TBackupArchive&) = delete;
    TBackupArchive& operator=(const TBackupArchive&) = delete;

    // Throws EMovarixError when a file cannot be copied or the catalogue
    // among them cannot be opened.
    void Stage();
    // action: TZipFile::ZipAdd or ZipUpdate. manifest: version, moment and
    // kind; the counts are the staged catalogue's. False when the zip
    // writer refused (LastError says why).
    bool Pack(int action, const TBackupManifest& manifest);
    // Throws EMovarixError naming the first fault, after removing the archive.
    void Verify();

    // The manifest written (the counts known after Stage).
    const TBackupManifest& Manifest() const { return manifest_; }
    const QString& LastError() const { return lastError_; }

private:
    [[noreturn]] void Refuse(const QString& reason);

    QString source_;
    QString target_;
    std::unique_ptr<QTemporaryDir> staging_;
    std::vector<TArchiveCheck::TEntry> staged_;
    TBackupManifest manifest_;
    QString lastError_;
};
