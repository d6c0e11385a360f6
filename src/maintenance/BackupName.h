#pragma once
// The name of a backup archive: "Backup" + time stamp + ".zip". The stamp is
// the pattern DDMMYYYYhhnnssms read with the usual date-format letters: day,
// month, year (4), hour (24 h), minute, second, each with two digits, then —
// an "m" not following an hour letter being the month — the month again and
// the second again, both without a leading zero. 9 December 2026, 16:16:05
// gives Backup09122026161605125.zip.
//
// Automatic backups are named "AutoBackup" + the same stamp + ".zip", so
// that the ones the program may remove again stand apart from the user's
// own, also in a folder they share.

#include <QDateTime>
#include <QString>

class TBackupName {
public:
    static QString For(const QDateTime& moment);
    static QString ForAutomatic(const QDateTime& moment);
    // The moment the first fourteen digits of a backup name give (invalid
    // when the name is not one of ours).
    static QDateTime MomentOf(const QString& fileName);
    // Whether a file name has the form of a backup archive, made by hand
    // or automatically.
    static bool IsBackupName(const QString& fileName);
    // Whether a file name has the form of an automatic backup archive.
    static bool IsAutomaticName(const QString& fileName);
};
