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
//
// In the browser every tab of the app keeps its own copy of the data folder
// in memory, copied from and to the browser's storage, so two tabs must
// never both use it: the page holds the data (a Web Lock, taken by
// web/app.js before the app starts, or once the tab holding it closes and
// this tab has read the storage again) or it does not, and while it does not
// every Shared() is refused as in use. Within one page connections share as
// on the desktop; the page's file system has no locks of its own.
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
  static constexpr const char* kOtherTabText =
      N_("Tavrelo is open in another tab: this one goes on when that tab is closed.");

  // Whether a lock found in use is one its holder hands over when it closes,
  // so that a start may wait for it without a bound: the browser's, held by
  // another tab until that tab closes. On the desktop a lock is in use while
  // another run checks or sets the store aside, which is quick, and a wait
  // past a bound means that run is stuck.
  static bool HandedOverOnClose();
  // What to add to kInUseText while waiting for such a lock (null where
  // there is nothing to add).
  static const char* InUseNote();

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
