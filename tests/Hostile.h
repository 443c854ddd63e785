// Hostile files for tests: the crafted pictures kept in tests/data/hostile,
// and a guard that keeps a test from hanging on a FIFO.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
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
