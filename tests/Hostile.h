// Hostile files for tests: the crafted pictures kept in tests/data/hostile,
// a guard that keeps a test from hanging on a FIFO, and a way for a test
// run as root to meet permissions as a player does.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>

// The bytes of a file in tests/data/hostile.
inline std::string HostileFile(const std::string& Name) {
  std::ifstream In(std::string(VM_HOSTILE_DIR) + "/" + Name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

// While it lives, watches a FIFO: if a reader is still waiting on it after a
// few seconds, opens it for writing so that the reader gets an empty file
// and goes on, and records that it had to. A test that would otherwise hang
// fails on Fired() instead.
class TFifoGuard {
 public:
  explicit TFifoGuard(std::string Path) : Path(std::move(Path)), Watcher([this] { Watch(); }) {}
  ~TFifoGuard() {
    {
      std::lock_guard<std::mutex> Lock(M);
      Done = true;
    }
    Wake.notify_all();
    Watcher.join();
  }
  TFifoGuard(const TFifoGuard&) = delete;
  TFifoGuard& operator=(const TFifoGuard&) = delete;

  bool Fired() {
    std::lock_guard<std::mutex> Lock(M);
    return Unblocked;
  }

 private:
  void Watch() {
    std::unique_lock<std::mutex> Lock(M);
    if (Wake.wait_for(Lock, std::chrono::seconds(5), [this] { return Done; })) return;
    while (!Done) {
      // Succeeds only while a reader is waiting.
      const int Fd = ::open(Path.c_str(), O_WRONLY | O_NONBLOCK);
      if (Fd >= 0) {
        ::close(Fd);
        Unblocked = true;
      }
      Wake.wait_for(Lock, std::chrono::milliseconds(20), [this] { return Done; });
    }
  }

  const std::string Path;
  std::mutex M;
  std::condition_variable Wake;
  bool Done = false;
  bool Unblocked = false;
  std::thread Watcher;
};

// Root passes every permission check through its capabilities. While this
// lives the calling thread does not, so a folder without write permission
// keeps it out too.
class TNoPermissionOverride {
 public:
  TNoPermissionOverride() {
    if (::syscall(SYS_capget, &Header, Saved) != 0) return;
    __user_cap_data_struct Dropped[2];
    std::memcpy(Dropped, Saved, sizeof Saved);
    for (int Cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
      Dropped[Cap / 32].effective &= ~(1u << (Cap % 32));
    Changed = ::syscall(SYS_capset, &Header, Dropped) == 0;
  }
  ~TNoPermissionOverride() {
    if (Changed) ::syscall(SYS_capset, &Header, Saved);
  }

 private:
  __user_cap_header_struct Header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct Saved[2]{};
  bool Changed = false;
};
