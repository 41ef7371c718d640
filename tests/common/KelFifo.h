// A FIFO in place of a file, and a guard that a call on it returns without
// waiting for the FIFO's other end. A call that does wait is set free by
// opening that other end, so a failing test ends instead of hanging.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

inline bool KelMakeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0666) == 0; }

// True when the call returned within a few seconds on its own.
inline bool KelReturnsWithoutWaiting(const std::string& fifo, const std::function<void()>& call) {
  std::future<void> done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
    for (int mode : {O_WRONLY, O_RDONLY}) {
      const int fd = ::open(fifo.c_str(), mode | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }
  return false;
}

// For a call that runs on the test's own thread: a few seconds from now the
// FIFO's other end is opened once, so a call that waits on it ends (and the
// test fails on what it left) instead of hanging.
inline void KelFreeFifoLater(const std::string& fifo) {
  std::thread([fifo] {
    std::this_thread::sleep_for(std::chrono::seconds(5));
    for (int mode : {O_WRONLY, O_RDONLY}) {
      const int fd = ::open(fifo.c_str(), mode | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }).detach();
}
