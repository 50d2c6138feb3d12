#pragma once

class QLockFile;

namespace platform {

// Takes a lock file within `timeoutMs`. QLockFile::tryLock(timeout) doubles its sleep after each
// miss (up to seconds), so among several busy writers a waiter keeps missing the short moments
// the lock is free; this polls at short, jittered intervals instead.
bool lockWithin(QLockFile &lock, int timeoutMs);

} // namespace platform
