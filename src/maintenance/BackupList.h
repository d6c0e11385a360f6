#pragma once
// TBackupList: the backup archives in the program folder, newest first, each
// with the moment its name gives and the number of records of the catalogue
// inside (counted by opening it: TArchiveCheck), or why it cannot be used.

#include <QDateTime>
#include <QString>

#include <vector>

class TBackupList {
public:
    struct TItem {
        QString path;
        QString name;
        QDateTime moment;   // from the name; the file's time when the name has none
        int recordCount = -1; // -1 when the archive failed its check
        QString problem;    // why it failed
    };

    // check: open every archive and count its records (else recordCount
    // stays -1 and problem empty).
    static std::vector<TItem> Find(const QString& programFolder, bool check = true);
};
