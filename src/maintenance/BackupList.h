#pragma once
// TBackupList: the backup archives of the folders backups go to (the program
// folder and the folder of the automatic backups), newest first, each with
// what its manifest says (TBackupManifest: program version, records,
// pictures, automatic or not). An archive written by an older version has
// no manifest: its counts are then read from the catalogue inside, by
// checking the archive in full (TArchiveCheck), or left unknown.
//
// Listing reads only each archive's directory and comment, so that a folder
// of large backups lists at once; the full check of an archive's data comes
// with its restore (TRestore), which refuses one that is damaged.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

class TBackupList {
public:
    struct TItem {
        QString path;
        QString name;
        QDateTime moment;     // from the name; the file's time when the name has none
        QString version;      // empty when unknown
        int recordCount = -1; // -1 when unknown
        int pictureCount = -1;
        bool automatic = false;
        QString problem;      // why the archive cannot be restored; empty when it can
    };

    // check: count the records and pictures of archives without a manifest
    // by checking them in full (else their counts stay unknown).
    static std::vector<TItem> Find(const QStringList& folders, bool check = true);
    static std::vector<TItem> Find(const QString& programFolder, bool check = true);
};
