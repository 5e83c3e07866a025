#include "platform/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tav::files {

Status WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
  static std::atomic<unsigned> counter{0};
  // Process id and counter keep the temporary names of simultaneous writes apart.
  const std::string tmp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail("cannot write " + path + ": " + std::strerror(errno));
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The reason is saved first, because close and unlink may overwrite errno.
      std::string why = std::strerror(errno);
      ::close(fd);
      ::unlink(tmp.c_str());
      return Fail("cannot write " + path + ": " + why);
    }
    // write may accept fewer bytes than asked, so the loop goes on from what was taken.
    done += static_cast<size_t>(n);
  }
  // close can report a late write error, so it is checked before the rename replaces the old file.
  if (::close(fd) != 0 || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    return Fail("cannot write " + path + ": " + why);
  }
  return {};
}

NameFor NumberedName(const std::string& stem, const std::string& ext) {
  size_t digits = stem.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1]))) --digits;
  if (digits == stem.size() || stem.size() - digits > 9)
    return [stem, ext](int k) { return k == 0 ? stem + ext : stem + "-" + std::to_string(k) + ext; };
  const std::string prefix = stem.substr(0, digits);
  const long long first = std::stoll(stem.substr(digits));
  return [prefix, first, ext](int k) { return prefix + std::to_string(first + k) + ext; };
}

Result<std::string> MoveToNewName(const std::string& tmpPath, const std::string& folder, const NameFor& nameFor) {
  constexpr int kTries = 100000;
  for (int k = 0; k < kTries; ++k) {
    const std::string name = nameFor(k);
    const std::string path = (std::filesystem::path(folder) / name).string();
    if (::link(tmpPath.c_str(), path.c_str()) == 0) {
      ::unlink(tmpPath.c_str());
      return name;
    }
    if (errno == EEXIST) continue;
    // A file system without hard links: a checked rename, which can only
    // lose a race with another writer of the same new name.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) continue;
    if (std::rename(tmpPath.c_str(), path.c_str()) == 0) return name;
    return Fail("cannot write " + path + ": " + std::strerror(errno));
  }
  return Fail("no free file name in " + folder);
}

Result<std::string> WriteNewFileAtomic(const std::string& folder, const NameFor& nameFor,
                                       const std::vector<uint8_t>& bytes) {
  static std::atomic<unsigned> counter{0};
  const std::string tmp = (std::filesystem::path(folder) /
                           ("." + nameFor(0) + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                              .string();
  if (Status s = WriteFileAtomic(tmp, bytes); !s) return s.failure();
  auto moved = MoveToNewName(tmp, folder, nameFor);
  if (!moved) ::unlink(tmp.c_str());
  return moved;
}

namespace {
// "….tmp<digits>_<digits>" at the end of a name.
bool EndsInTemporaryMark(const std::string& name) {
  const size_t at = name.rfind(".tmp");
  if (at == std::string::npos) return false;
  const std::string mark = name.substr(at + 4);
  const size_t bar = mark.find('_');
  auto digits = [](const std::string& d) {
    return !d.empty() && std::all_of(d.begin(), d.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  };
  return bar != std::string::npos && digits(mark.substr(0, bar)) && digits(mark.substr(bar + 1));
}
}  // namespace

void RemoveStalePartials(const std::string& folder, std::chrono::seconds olderThan) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto before = fs::file_time_type::clock::now() - olderThan;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool gifPart = name.size() > 10 && name[0] == '.' && name.ends_with(".gif.part");
    if (!gifPart && !EndsInTemporaryMark(name)) continue;
    std::error_code e;
    if (!it->is_regular_file(e) || it->last_write_time(e) > before || e) continue;
    fs::remove(it->path(), e);
  }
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
  if (size > maxBytes)
    return Fail("the file is " + Size(static_cast<size_t>(size)) + "; at most " + Size(maxBytes) + " is accepted");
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
