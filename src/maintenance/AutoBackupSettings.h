#pragma once
// TAutoBackupSettings: the automatic backup as the options set it, in
// section "Main" of the settings file:
//   "AutoBackup"         Boolean, false   switched on
//   "AutoBackupDaily"    Boolean, false   true: at the first start of a day;
//                                         false: whenever the program closes
//   "AutoBackupFolder"   string, empty    where the archives go; empty means
//                                         the program folder, a relative
//                                         path is taken from there
//   "AutoBackupCopies"   integer, 10      automatic archives kept (at least 1)
//   "AutoBackupLastDate" yyyy-MM-dd       the day of the last daily backup

#include <QDate>
#include <QString>

class TZebINI;

class TAutoBackupSettings {
public:
    static constexpr int DefaultCopies = 10;
    static constexpr int MaxCopies = 999;

    bool enabled = false;
    bool daily = false;
    QString folderSetting; // as stored: empty for the program folder
    int copies = DefaultCopies;
    QDate lastDate;        // invalid before the first daily backup

    static TAutoBackupSettings Read(const TZebINI& settings);
    // Writes what the options set (not the last date).
    void Write(TZebINI& settings) const;
    static void WriteLastDate(TZebINI& settings, const QDate& day);

    // The folder the archives go to, absolute, with "/".
    QString Folder(const QString& programFolder) const;
};
