// A lock file that lets one program at a time change a file it shares with
// other copies of itself (the hall of fame, the settings).
//
// The lock is a small regular file beside the shared one, made with
// O_CREAT | O_EXCL and holding "pid\nprogram\nhost\n" (the layout QLockFile
// uses, so an older copy of the game and this one still keep each other
// out). Nothing in the lock's place is ever opened before it is seen to be
// a regular file, so no FIFO or device can block, and every wait is bounded:
// - a lock whose program has ended on this machine, or one made elsewhere
//   and older than the stale time, is taken over without a word;
// - a lock held by a program still running on this machine is never taken
//   over, however old: the wait ends with ELockBusy;
// - a regular file that holds no lock (junk, or a lock cut short) is taken
//   over once it has not changed for a second, and said;
// - anything else in the lock's place (a folder, a FIFO, a device, a socket,
//   a symbolic link) is set aside, renamed to the first free name of ".bad",
//   ".bad.1" ... added to its own, and said; EWriteError, naming it, when it
//   cannot be.
#pragma once

#include "SysUtils.h"

#include <sys/types.h>

#include <string>

// A running program held the lock for the whole wait.
class ELockBusy : public Exception {
 public:
  ELockBusy(const std::string& LockName, long long Pid);
  long long Pid;
};

class TFileLock {
 public:
  // Takes LockName, trying again every RetryMs (through Sleep(), so tests
  // that replace the sleeper do not wait) for at most WaitMs.
  TFileLock(std::string LockName, int WaitMs, int StaleMs, int RetryMs = 50);
  // Removes the lock, if it is still this one's.
  ~TFileLock();
  TFileLock(const TFileLock&) = delete;
  TFileLock& operator=(const TFileLock&) = delete;

  // Empty, or what was in the lock's place and what became of it: a
  // sentence to be said to the user.
  const std::string& Note() const { return Said; }

 private:
  const std::string Name;
  std::string Said;
  dev_t Dev = 0;
  ino_t Ino = 0;
};

// Renames File to the first free name of File.bad, File.bad.1 ...
// File.bad.999, never replacing anything: what was there is kept. The name
// it got, or "" with errno set.
std::string SetAside(const std::string& File);

// What a path that is not a regular file is, for a message: "a folder",
// "a FIFO", "a device", "a socket", "a symbolic link to <target>", or ""
// when it is a regular file or nothing at all. Links are not followed.
std::string WhatIsThere(const std::string& Path);
