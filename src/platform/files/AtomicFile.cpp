#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tav::files {

Status WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  static std::atomic<unsigned> counter{0};
  const std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail("cannot write " + path + ": " + std::strerror(errno));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return Fail("cannot write " + path + ": " + why);
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0 || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return Fail("cannot write " + path + ": " + why);
  }
  return {};
}

namespace {
std::string Size(size_t bytes) {
  char buf[32];
  if (bytes >= (size_t{1} << 30))
    std::snprintf(buf, sizeof buf, "%.1f GB", static_cast<double>(bytes) / static_cast<double>(size_t{1} << 30));
  else
    std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / static_cast<double>(size_t{1} << 20));
  std::string s = buf;
  if (s.size() > 5 && s.compare(s.size() - 5, 2, ".0") == 0) s.erase(s.size() - 5, 2);
  return s;
}
}  // namespace

Result<std::vector<uint8_t>> ReadFileUpTo(const std::string& path, size_t maxBytes) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting
  // for a writer; only regular files get past the check below.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fail(std::string("cannot read the file: ") + std::strerror(errno));
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return Fail(std::string("cannot read the file: ") + std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return Fail("not a regular file");
  const auto size = static_cast<unsigned long long>(st.st_size);
  if (size > maxBytes) return Fail("the file is " + Size(static_cast<size_t>(size)) + "; at most " + Size(maxBytes) + " is accepted");
  std::vector<uint8_t> out(static_cast<size_t>(size));
  size_t done = 0;
  for (;;) {
    if (done == out.size()) {
      // The file may have grown since fstat: read on, but never past the limit.
      if (out.size() >= maxBytes) {
        uint8_t extra;
        ssize_t n = ::read(fd, &extra, 1);
        if (n > 0) return Fail("the file grew past " + Size(maxBytes) + " while it was read");
        break;
      }
      out.resize(std::min(maxBytes, std::max<size_t>(out.size() * 2, 4096)));
    }
    ssize_t n = ::read(fd, out.data() + done, out.size() - done);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n < 0) return Fail(std::string("cannot read the file: ") + std::strerror(errno));
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return out;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
  auto r = ReadFileUpTo(path, SIZE_MAX / 2);
  if (!r) return std::nullopt;
  return std::move(*r);
}

}  // namespace tav::files
