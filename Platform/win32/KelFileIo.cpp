#include "KelFileIo.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string KelRealPath(const std::string& nativePath) {
  if (char* real = ::realpath(nativePath.c_str(), nullptr)) {
    std::string r(real);
    ::free(real);
    return r;
  }
  return nativePath;
}

bool KelPathExists(const std::string& nativePath) {
  struct stat st;
  return !nativePath.empty() && ::stat(nativePath.c_str(), &st) == 0;
}

bool KelReadFile(const std::string& nativePath, std::string& bytes) {
  bytes.clear();
  if (nativePath.empty()) return false;
  // Opened without waiting: a FIFO would block the open until a writer came.
  int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return false;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

bool KelReplaceFile(const std::string& nativePath, const std::string& bytes) {
  if (nativePath.empty()) return false;
  // A symbolic link is written through, as its target is the file meant.
  struct stat lst;
  const bool link = ::lstat(nativePath.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode);
  const std::string target = link ? KelRealPath(nativePath) : nativePath;
  struct stat st;
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR))) return false;

  static std::atomic<unsigned> counter{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = target + ".~" + std::to_string(::getpid()) + "." + std::to_string(counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && exists) ok = ::fchmod(fd, st.st_mode & 07777) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

bool KelCreateFile(const std::string& nativePath, const std::string& bytes, unsigned mode) {
  if (nativePath.empty()) return false;
  int fd = ::open(nativePath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (::close(fd) != 0) ok = false;
  if (!ok) ::unlink(nativePath.c_str());
  return ok;
}
