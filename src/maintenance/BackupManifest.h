#pragma once
// TBackupManifest: what a backup archive says about itself, kept as the
// archive's comment so that a list of backups can show it without unpacking
// anything: the program version that wrote it, when, whether it was an
// automatic backup, and the records and pictures of the catalogue inside,
// with the catalogue's change stamp at the moment of the copy.
//
// The comment is plain ASCII, one "Key=Value" per line under a first line
// that marks it as ours:
//   Movarix-Backup
//   Version=1.01
//   Moment=2026-12-09T16:16:05      local time, ISO 8601, no zone
//   Automatic=0                     1 for an automatic backup
//   Records=3                       records of the catalogue inside
//   Pictures=2                      records with a cover picture
//   Stamp=17                        the catalogue's change stamp
// Unknown keys are ignored, so later versions may add lines; a missing or
// unreadable number reads as -1 (unknown).

#include <QDateTime>
#include <QString>

#include <optional>

class TBackupManifest {
public:
    QString version;
    QDateTime moment;
    bool automatic = false;
    int records = -1;
    int pictures = -1;
    qint64 stamp = -1;

    // The version of this program.
    static QString ProgramVersion();

    QString ToText() const;
    // The manifest a comment holds; nothing when the comment is not one.
    static std::optional<TBackupManifest> FromText(const QString& text);

    // The manifest of an archive: opens it (with libzip's consistency check
    // of the archive's directory) and reads its comment. Nothing when the
    // archive carries none (a backup of an older version). Throws
    // EMovarixError when the file is no readable zip archive.
    static std::optional<TBackupManifest> Read(const QString& archive);
};
