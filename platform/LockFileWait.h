#pragma once

class QLockFile;

namespace platform {

// Takes a lock file, waiting in short steps up to timeoutMs. QLockFile's own waiting doubles
// its pauses to several seconds, so under contention a waiter can sleep through every moment
// the lock is free and give up although others got it many times over. A stale lock (its
// program is gone) is taken over as QLockFile does.
bool waitForLockFile(QLockFile &lock, int timeoutMs);

} // namespace platform
