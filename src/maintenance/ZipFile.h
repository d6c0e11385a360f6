#pragma once
// TZipFile: the zip component of the backup, on libzip. It packs the files
// an item list names into an archive:
//   lpszZipFile   the archive's path;
//   lpszItemList  a file path whose name part may hold the wildcards * and ?
//                 ("…/DVD.A*"); journal and lock files beside a table
//                 ("-wal", "-shm", "-journal", ".lock") never count as items.
// Entries are stored under the file's name without folders, deflated with
// the compression factor (1 … 9) — except a file that deflate would not
// shrink by a tenth (judged on a sample of it, as a catalogue full of JPEG
// covers is), which is stored as it is.
//
// Execute(action) keeps the meaning of the original component: action codes
// 1 … 9 are accepted and anything else returns false without touching a
// file; true exactly when the work succeeded. The codes used:
//   3 ZipUpdate  an existing archive: items whose bytes differ from their
//                entry (or not in the archive yet) replace or join it;
//   4 ZipAdd     create the archive or add to it: every item replaces an
//                entry of its name.
// The other codes are not offered and return false. A comment, when set,
// becomes the archive's comment (an existing one is replaced). libzip writes the
// archive into a temporary file beside it and renames it at the end, so a
// failed Execute never leaves a half-written archive behind.

#include <QString>
#include <QStringList>

class TZipFile {
public:
    static constexpr int ZipUpdate = 3;
    static constexpr int ZipAdd = 4;

    void SetZipFile(const QString& path) { zipFile_ = path; }
    const QString& ZipFile() const { return zipFile_; }
    void SetItemList(const QString& items) { itemList_ = items; }
    const QString& ItemList() const { return itemList_; }
    void SetCompFactor(int factor) { compFactor_ = factor; }
    int CompFactor() const { return compFactor_; }
    void SetComment(const QString& comment) { comment_ = comment; }

    // True on success; on failure LastError() says why.
    bool Execute(int action);
    const QString& LastError() const { return lastError_; }

    // The files an item list names, sorted by name; journal and lock files
    // are left out.
    static QStringList ExpandItemList(const QString& items);
    // Whether a file name is a journal or lock file of a table.
    static bool IsJournalOrLock(const QString& fileName);

private:
    bool Fail(const QString& reason);

    QString zipFile_;
    QString itemList_;
    int compFactor_ = 5;
    QString comment_;
    QString lastError_;
};
