#pragma once
// StoreLock: who may set the store's file aside. Every store connection of
// this app (the app's own, its background writer's, each command-line run)
// holds a shared lock on `<data folder>/prefs.sqlite3.lock` for as long as it
// is open; renaming or replacing the database file needs the exclusive lock,
// which exists only while no other connection is open. The lock lives on a
// file of its own (a lock of the open file description) because closing any descriptor of
// the database file itself would drop the POSIX locks SQLite keeps on it.
//
// A folder where the lock file cannot be made (read-only) gives a lock that
// holds nothing and is never exclusive.
#include <chrono>
#include <string>

#include "platform/locale/Catalogue.h"
#include "platform/prefs/Result.h"

namespace tav {

class StoreLock {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3.lock";
  static constexpr const char* kInUseText =
      N_("The data folder is in use by another Tavrelo; nothing was changed. Try again in a moment.");

  StoreLock() = default;
  ~StoreLock();
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // The shared lock on `dir`'s lock file, waiting up to `wait` while another
  // connection holds it exclusively. Fails (Problem::InUse) past the bound.
  static Result<StoreLock> Shared(const std::string& dir, std::chrono::milliseconds wait);

  // Turns the shared lock exclusive, waiting up to `wait` for the other
  // connections to close; false (still shared) when they do not.
  bool TryExclusive(std::chrono::milliseconds wait);
  // Back to shared.
  void Share();
  bool exclusive() const { return exclusive_; }
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  bool exclusive_ = false;
};

}  // namespace tav
