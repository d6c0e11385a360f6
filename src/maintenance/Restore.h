#pragma once
// TRestore: puts the catalogue of a backup archive in place of the current
// one. The archive is checked first (TArchiveCheck: every entry read back,
// the catalogue inside opened and counted); only then is the catalogue table
// closed, the current table files moved into a dated safety folder beside
// them ("Sicherung_YYYYMMDD_hhmmss", kept afterwards), the archive's files
// put in their place, the table opened as the start opens it (upgrade and
// index check included), its records and pictures counted against the
// archive's, and the full-text index built anew. Any failure on
// the way puts the previous files back and opens them again, so the user
// ends with either the restored catalogue or the one they had.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class TAdsTable;
class TFullTextIndexer;
class TUserInterface;

class TRestore {
public:
    using TClock = std::function<QDateTime()>;

    // indexer may be null (no full-text index to rebuild).
    TRestore(TAdsTable& table, const QString& programFolder, TUserInterface& ui, TFullTextIndexer* indexer);

    void SetClock(TClock clock) { clock_ = std::move(clock); }

    // Restores the archive; the number of records restored. Throws
    // EMovarixError when the archive is refused or the restore failed (the
    // current catalogue is then in place and open again); EAbort when a
    // record being typed could not be stored first.
    int Run(const QString& archive);

    // The safety folder of the last run ("" before one).
    const QString& SafetyFolder() const { return safetyFolder_; }

private:
    QString MakeSafetyFolder();
    void PutBack(const QStringList& moved, const QStringList& placed);
    bool Reopen();

    TAdsTable& table_;
    QString programFolder_;
    TUserInterface& ui_;
    TFullTextIndexer* indexer_;
    TClock clock_;
    QString safetyFolder_;
};
