/*
 * Builds backup file names from a moment and recognises them again through one case-insensitive
 * pattern, which all three tests share.
 */
#include "maintenance/BackupName.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& NamePattern() {
    // The two to four trailing digits are the month and the second, each appended without padding:
    // month 3 and second 7 give 37, month 12 and second 45 give 1245.
    static const QRegularExpression pattern(QStringLiteral("^(Auto)?Backup(\\d{14})\\d{2,4}\\.zip$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString Stamp(const QDateTime& moment) {
    return moment.toString(QStringLiteral("ddMMyyyyhhmmss")) + QString::number(moment.date().month()) +
           QString::number(moment.time().second());
}

} // namespace

QString TBackupName::For(const QDateTime& moment) {
    return QStringLiteral("Backup") + Stamp(moment) + QStringLiteral(".zip");
}

QString TBackupName::ForAutomatic(const QDateTime& moment) {
    return QStringLiteral("AutoBackup") + Stamp(moment) + QStringLiteral(".zip");
}

bool TBackupName::IsBackupName(const QString& fileName) {
    return NamePattern().match(fileName).hasMatch();
}

bool TBackupName::IsAutomaticName(const QString& fileName) {
    const QRegularExpressionMatch match = NamePattern().match(fileName);
    return match.hasMatch() && !match.captured(1).isEmpty();
}

QDateTime TBackupName::MomentOf(const QString& fileName) {
    const QRegularExpressionMatch match = NamePattern().match(fileName);
    if (!match.hasMatch())
        return {};
    // Only the fourteen padded digits are parsed; the unpadded tail is ignored.
    return QDateTime::fromString(match.captured(2), QStringLiteral("ddMMyyyyhhmmss"));
}
