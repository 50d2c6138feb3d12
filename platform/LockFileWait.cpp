#include "LockFileWait.h"

#include <QElapsedTimer>
#include <QLockFile>
#include <QThread>

namespace platform {

bool waitForLockFile(QLockFile &lock, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || waited.hasExpired(timeoutMs))
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace platform
