#pragma once
// TAutoBackup: the automatic backup. Switched on in the options
// (TAutoBackupSettings), it runs either whenever the program closes or at the
// first start of a day, and writes a verified archive "AutoBackup<stamp>.zip"
// into the chosen folder. Only after the new archive has passed its check
// are the oldest automatic archives beyond the number to keep removed; a
// failed backup removes nothing and is reported, and never stops the start
// or the close it runs in. Archives made by hand are never removed.
//
// A catalogue that has not changed since the newest automatic archive was
// written (same change stamp and records) is not copied again: the archives
// kept are then different states of the catalogue, not copies of one.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class TUserInterface;
class TZebINI;

class TAutoBackup {
public:
    using TClock = std::function<QDateTime()>;

    // programFolder ends with "/"; settings: the program's settings file.
    TAutoBackup(const QString& programFolder, TZebINI& settings, TUserInterface& ui);

    void SetClock(TClock clock) { clock_ = std::move(clock); }

    // At the start, once the catalogue is open: the daily backup when it is
    // switched on and the day has none yet (a failed one is tried again at
    // the next start). Reports a failure; never throws EMovarixError.
    void AtStart();
    // At the close, after the catalogue is closed: the backup on close when
    // it is switched on. Reports a failure; never throws EMovarixError.
    void AtClose();

    // One automatic backup now, whatever the settings say of when: the
    // archive, verified, then the oldest automatic archives beyond the
    // number to keep removed. Throws EMovarixError when the backup failed
    // (nothing has been removed then).
    QString Run();
    // The archives the last Run removed.
    const QStringList& Removed() const { return removed_; }

    // The automatic archives of a folder, newest first.
    static QStringList Archives(const QString& folder);

private:
    bool UpToDate(const QString& folder) const;
    bool RunReported();
    void RemoveOld(const QString& folder, int copies, const QString& keep);

    QString programFolder_;
    TZebINI& settings_;
    TUserInterface& ui_;
    TClock clock_;
    QStringList removed_;
};
