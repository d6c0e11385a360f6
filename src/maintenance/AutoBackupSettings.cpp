/*
 * Reads and writes the automatic-backup options as keys in the "Main" section of the settings
 * file. The number of copies is clamped to 1..MaxCopies on both read and write, and the configured
 * folder is resolved against the program folder.
 */
#include "maintenance/AutoBackupSettings.h"

#include "platform/ZebINI.h"

#include <QDir>

#include <algorithm>

namespace {

const QString kMain = QStringLiteral("Main");
const QString kEnabled = QStringLiteral("AutoBackup");
const QString kDaily = QStringLiteral("AutoBackupDaily");
const QString kFolder = QStringLiteral("AutoBackupFolder");
const QString kCopies = QStringLiteral("AutoBackupCopies");
const QString kLastDate = QStringLiteral("AutoBackupLastDate");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

TAutoBackupSettings TAutoBackupSettings::Read(const TZebINI& settings) {
    TAutoBackupSettings read;
    read.enabled = settings.INIReadBool(kMain, kEnabled, false);
    read.daily = settings.INIReadBool(kMain, kDaily, false);
    read.folderSetting = settings.INIReadString(kMain, kFolder, QString()).trimmed();
    // For example, a stored 0 reads as 1 and a stored 5000 as 999.
    read.copies = std::clamp(settings.INIReadInteger(kMain, kCopies, DefaultCopies), 1, MaxCopies);
    // A missing or malformed date parses to an invalid QDate, which never equals a real day.
    read.lastDate = QDate::fromString(settings.INIReadString(kMain, kLastDate, QString()), kDateFormat);
    return read;
}

void TAutoBackupSettings::Write(TZebINI& settings) const {
    settings.INIWriteBool(kMain, kEnabled, enabled);
    settings.INIWriteBool(kMain, kDaily, daily);
    settings.INIWriteString(kMain, kFolder, folderSetting.trimmed());
    settings.INIWriteInteger(kMain, kCopies, std::clamp(copies, 1, MaxCopies));
}

void TAutoBackupSettings::WriteLastDate(TZebINI& settings, const QDate& day) {
    settings.INIWriteString(kMain, kLastDate, day.toString(kDateFormat));
}

// Empty returns programFolder as given. Otherwise, for program folder "/opt/app/" and setting
// "../Backups", absoluteFilePath gives "/opt/app/../Backups", cleanPath gives "/opt/Backups", and
// the trailing "/" is appended.
QString TAutoBackupSettings::Folder(const QString& programFolder) const {
    if (folderSetting.isEmpty())
        return programFolder;
    QString folder = QDir::cleanPath(QDir(programFolder).absoluteFilePath(QDir::fromNativeSeparators(folderSetting)));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
