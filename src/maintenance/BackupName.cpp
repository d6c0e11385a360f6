#include "maintenance/BackupName.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& NamePattern() {
    static const QRegularExpression pattern(QStringLiteral("^Backup(\\d{14})\\d{2,4}\\.zip$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

} // namespace

QString TBackupName::For(const QDateTime& moment) {
    return QStringLiteral("Backup") + moment.toString(QStringLiteral("ddMMyyyyhhmmss")) +
           QString::number(moment.date().month()) + QString::number(moment.time().second()) +
           QStringLiteral(".zip");
}

bool TBackupName::IsBackupName(const QString& fileName) {
    return NamePattern().match(fileName).hasMatch();
}

QDateTime TBackupName::MomentOf(const QString& fileName) {
    const QRegularExpressionMatch match = NamePattern().match(fileName);
    if (!match.hasMatch())
        return {};
    return QDateTime::fromString(match.captured(1), QStringLiteral("ddMMyyyyhhmmss"));
}
