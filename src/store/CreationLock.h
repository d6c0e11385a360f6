#pragma once
// The lock under which a table is created (or built, or upgraded) when
// several programs may start at once on one folder: an exclusive flock() on
// a lock file beside the table (X.ADT.lock). The first program creates; the
// others wait here and then find the table made. The lock file itself stays:
// removing it while another program waits on it would let a third one lock
// a new file and create beside the one still waiting.
//
// In a folder where no lock file can be made (read-only media) nothing can be
// created either, and the lock is simply not taken.

#include <QString>

class TCreationLock {
public:
    // Waits up to timeoutMs for the lock; throws EAdsError when another
    // program holds it longer.
    explicit TCreationLock(const QString& tablePath, int timeoutMs = 300000);
    ~TCreationLock();
    TCreationLock(const TCreationLock&) = delete;
    TCreationLock& operator=(const TCreationLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    static QString LockFileOf(const QString& tablePath) { return tablePath + QStringLiteral(".lock"); }

private:
    int fd_ = -1;
};
