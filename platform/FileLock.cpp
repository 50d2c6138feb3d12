#include "FileLock.h"

#include <QDeadlineTimer>
#include <QLockFile>
#include <QRandomGenerator>
#include <QThread>

namespace platform {

bool lockWithin(QLockFile &lock, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (lock.tryLock(0))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(18));
    }
}

} // namespace platform
