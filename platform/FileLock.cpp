#include "FileLock.h"
#include "Translate.h"

#include "FileAccess.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

ELockBusy::ELockBusy(const std::string& LockName, long long Pid)
    : Exception(FormatText(Tr("FileLock", "the lock %1 is held by program %2"),
                           {LockName, std::to_string(Pid)})),
      Pid(Pid) {}

namespace {

// Damaged things kept beside a file at most: .bad, .bad.1 ... .bad.999.
constexpr int MaxSetAside = 1000;
// A lock holds three short lines; more is no lock.
constexpr std::size_t LockFileLimit = 4096;
// A lock is written at once after it is made: one that has held no lock
// for this long never will.
constexpr int JunkAge = 1000;  // milliseconds

// Renames From to To unless To exists.
bool RenameNoReplace(const std::string& From, const std::string& To) {
  if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system that cannot refuse to replace: look first.
  struct stat St {};
  if (::lstat(To.c_str(), &St) == 0) {
    errno = EEXIST;
    return false;
  }
  return errno == ENOENT && ::rename(From.c_str(), To.c_str()) == 0;
}

std::string HostName() { return QSysInfo::machineHostName().toStdString(); }

// The holder a lock names, or false when Text holds no lock.
bool ParseLock(const std::string& Text, long long& Pid, std::string& Host) {
  std::vector<std::string> Lines;
  std::size_t Start = 0;
  for (std::size_t End; (End = Text.find('\n', Start)) != std::string::npos; Start = End + 1)
    Lines.push_back(Text.substr(Start, End - Start));
  if (Lines.size() < 3 || Lines[0].empty() || Lines[0].size() > 10) return false;
  Pid = 0;
  for (char C : Lines[0]) {
    if (C < '0' || C > '9') return false;
    Pid = Pid * 10 + (C - '0');
  }
  Host = Lines[2];
  return Pid > 0 && Pid <= INT_MAX;
}

long long AgeMs(const struct stat& St) {
  struct timespec Now {};
  ::clock_gettime(CLOCK_REALTIME, &Now);
  return (Now.tv_sec - St.st_mtim.tv_sec) * 1000LL + (Now.tv_nsec - St.st_mtim.tv_nsec) / 1000000;
}

// Removes the lock Name that was seen as St, unless it was replaced since.
// Two programs taking over one stale lock at once could otherwise remove
// each other's new one; the window left is the time between two calls.
// A lock that cannot be removed (a folder we may not write in) raises.
void RemoveIfSame(const std::string& Name, const struct stat& St) {
  struct stat Now {};
  if (::lstat(Name.c_str(), &Now) == 0 && Now.st_dev == St.st_dev && Now.st_ino == St.st_ino &&
      Now.st_mtim.tv_sec == St.st_mtim.tv_sec && Now.st_mtim.tv_nsec == St.st_mtim.tv_nsec &&
      ::unlink(Name.c_str()) != 0 && errno != ENOENT)
    throw EWriteError(FormatText(Tr("FileLock", "Cannot remove the old lock %1 (%2)"),
                                 {Name, std::strerror(errno)}));
}

}  // namespace

std::string SetAside(const std::string& File) {
  for (int N = 0; N < MaxSetAside; N++) {
    const std::string Bad = File + ".bad" + (N > 0 ? "." + std::to_string(N) : std::string());
    if (RenameNoReplace(File, Bad)) return Bad;
    if (errno != EEXIST) return "";
  }
  errno = EEXIST;
  return "";
}

std::string WhatIsThere(const std::string& Path) {
  struct stat St {};
  if (::lstat(Path.c_str(), &St) != 0 || S_ISREG(St.st_mode)) return "";
  if (S_ISDIR(St.st_mode)) return Tr("FileLock", "a folder");
  if (S_ISFIFO(St.st_mode)) return Tr("FileLock", "a FIFO");
  if (S_ISCHR(St.st_mode) || S_ISBLK(St.st_mode)) return Tr("FileLock", "a device");
  if (S_ISSOCK(St.st_mode)) return Tr("FileLock", "a socket");
  if (S_ISLNK(St.st_mode)) {
    std::string Target(PATH_MAX, '\0');
    const ssize_t N = ::readlink(Path.c_str(), Target.data(), Target.size());
    Target.resize(N > 0 ? std::size_t(N) : 0);
    return FormatText(Tr("FileLock", "a symbolic link to %1"), {Target});
  }
  return Tr("FileLock", "not a file");
}

TFileLock::TFileLock(std::string LockName, int WaitMs, int StaleMs, int RetryMs)
    : Name(std::move(LockName)) {
  const std::string Content = std::to_string(::getpid()) + "\n" +
                              QCoreApplication::applicationName().toStdString() + "\n" +
                              HostName() + "\n";
  // Each turn either sleeps or removes, sets aside or makes something, so
  // only a race without end could keep it turning: a cap ends that too.
  for (int Waited = 0, Turns = 0;; Waited += RetryMs) {
    if (++Turns > 10000)
      throw EWriteError(FormatText(Tr("FileLock", "Cannot create file %1"), {Name}));
    // Made only where nothing is: a link is not followed, a FIFO not opened.
    const int Fd = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (Fd >= 0) {
      struct stat St {};
      const bool Ok = ::write(Fd, Content.data(), Content.size()) == ssize_t(Content.size()) &&
                      ::fstat(Fd, &St) == 0;
      ::close(Fd);
      if (!Ok) {
        ::unlink(Name.c_str());
        throw EWriteError(FormatText(Tr("FileLock", "Cannot create file %1"), {Name}));
      }
      Dev = St.st_dev;
      Ino = St.st_ino;
      return;
    }
    if (errno != EEXIST)
      throw EWriteError(
          FormatText(Tr("FileLock", "Cannot create file %1 (%2)"), {Name, std::strerror(errno)}));

    struct stat St {};
    if (::lstat(Name.c_str(), &St) != 0) continue;  // gone meanwhile: try again at once
    if (!S_ISREG(St.st_mode)) {
      const std::string What = WhatIsThere(Name);
      const std::string Bad = SetAside(Name);
      if (Bad.empty())
        throw EWriteError(FormatText(Tr("FileLock",
                                        "%1 is %2, not a lock, and it could not be set aside "
                                        "(%3): it must be removed"),
                                     {Name, What, std::strerror(errno)}));
      Said += (Said.empty() ? "" : " ") +
              FormatText(Tr("FileLock", "%1 was %2, not a lock; it has been set aside as %3."),
                         {Name, What, Bad});
      continue;
    }
    long long Pid = 0;
    std::string Host;
    bool IsLock = false;
    try {
      IsLock = ParseLock(ReadGuardedFile(Name, LockFileLimit), Pid, Host);
    } catch (const Exception&) {
      // Unreadable or too large: no lock of ours.
    }
    if (!IsLock) {
      if (AgeMs(St) >= JunkAge) {
        RemoveIfSame(Name, St);
        Said += (Said.empty() ? "" : " ") +
                FormatText(Tr("FileLock", "%1 held no lock; it has been taken over."), {Name});
        continue;
      }
    } else if (Host.empty() || Host == HostName()) {
      if (::kill(pid_t(Pid), 0) != 0 && errno == ESRCH) {
        RemoveIfSame(Name, St);
        continue;
      }
    } else if (AgeMs(St) > StaleMs) {
      // Made on another machine, whose programs cannot be asked.
      RemoveIfSame(Name, St);
      continue;
    }
    if (Waited >= WaitMs) throw ELockBusy(Name, IsLock ? Pid : 0);
    Sleep(RetryMs);
  }
}

TFileLock::~TFileLock() {
  struct stat St {};
  if (::lstat(Name.c_str(), &St) == 0 && St.st_dev == Dev && St.st_ino == Ino)
    ::unlink(Name.c_str());
}
