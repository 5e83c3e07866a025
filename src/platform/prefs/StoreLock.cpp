#include "platform/prefs/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <thread>
#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace tav {
namespace {

// Whether this page holds the browser's data lock (set by the page, read by
// any thread that opens a store connection).
std::atomic<bool> gPageHoldsData{false};

constexpr auto kPoll = std::chrono::milliseconds(10);

// Open-file-description locks: bound to this descriptor only (closing
// another one on the file does not drop them) and converted atomically, so
// turning exclusive back to shared never lets another process in between.
bool Lock(int fd, short type) {
#if defined(__EMSCRIPTEN__)
  // The browser build's file system lives in this page's memory: no other
  // process can open the file, and it has no locks to take.
  (void)fd, (void)type;
  return true;
#elif defined(F_OFD_SETLK)
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &fl) == 0;
#else
  return flock(fd, (type == F_WRLCK ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
#endif
}

// Lock retried until `wait` has passed.
bool LockWithin(int fd, short type, std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (Lock(fd, type)) return true;
    if (errno != EAGAIN && errno != EACCES && errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(kPoll);
  }
}

}  // namespace

StoreLock::~StoreLock() {
  if (fd_ >= 0) close(fd_);
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), exclusive_(std::exchange(other.exclusive_, false)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    exclusive_ = std::exchange(other.exclusive_, false);
  }
  return *this;
}

bool StoreLock::HandedOverOnClose() {
#if defined(__EMSCRIPTEN__)
  return true;
#else
  return false;
#endif
}

const char* StoreLock::InUseNote() { return HandedOverOnClose() ? kOtherTabText : nullptr; }

Result<StoreLock> StoreLock::Shared(const std::string& dir, std::chrono::milliseconds wait) {
#if defined(__EMSCRIPTEN__)
  // Waiting here would hold up the page, which is what hands the lock over:
  // refused at once, the caller tries again later.
  if (!gPageHoldsData.load()) return Fail(kInUseText, Problem::InUse);
#else
  (void)gPageHoldsData;
#endif
  StoreLock lock;
  const std::string path = (std::filesystem::path(dir) / kFileName).string();
  lock.fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock.fd_ < 0) lock.fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock.fd_ < 0) return lock;  // a read-only folder: nothing can be set aside there anyway
  if (!LockWithin(lock.fd_, F_RDLCK, wait)) return Fail(kInUseText, Problem::InUse);
  return lock;
}

bool StoreLock::TryExclusive(std::chrono::milliseconds wait) {
  if (fd_ < 0) return false;
  if (exclusive_) return true;
  exclusive_ = LockWithin(fd_, F_WRLCK, wait);  // a refused conversion keeps the shared lock
  return exclusive_;
}

void StoreLock::Share() {
  if (fd_ < 0 || !exclusive_) return;
  Lock(fd_, F_RDLCK);  // a downgrade never waits
  exclusive_ = false;
}

}  // namespace tav

#if defined(__EMSCRIPTEN__)
// The page took (1) or has not got (0) the data lock; called on the main
// thread before main() and again when the lock comes over from another tab.
extern "C" EMSCRIPTEN_KEEPALIVE void tavrelo_data_lock_held(int held) { tav::gPageHoldsData.store(held != 0); }
#endif
