/*
 * Takes an exclusive flock() on the table's lock file, retrying every 20 ms until timeoutMs has
 * passed. It keeps the descriptor while the lock is held, so the destructor's close() is what
 * releases it.
 */
#include "store/CreationLock.h"

#include "store/AdsError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TCreationLock::TCreationLock(const QString& tablePath, int timeoutMs) {
    const QString lockPath = LockFileOf(tablePath);
    // O_CREAT makes the lock file on first use, and nothing here removes it.
    const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return; // nothing can be created in this folder anyway
    QElapsedTimer waited;
    waited.start();
    // LOCK_NB polls rather than blocks so the wait can be bounded. EWOULDBLOCK (another holder)
    // and EINTR (a signal) are retried; any other errno means flock() is unavailable.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return; // a file system without flock(): go on unguarded
        }
        if (waited.elapsed() > timeoutMs) {
            ::close(fd);
            throw EAdsError(QStringLiteral("%1 is being created by another program for too long").arg(tablePath));
        }
        QThread::msleep(20);
    }
    // Set only on success, so Held() stays false after each early return and the destructor closes
    // nothing.
    fd_ = fd;
}

TCreationLock::~TCreationLock() {
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}
