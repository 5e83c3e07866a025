#pragma once
// Integrity checks of the preference store's SQLite file, kept cheap at
// start-up: a full check reads every page (tens of milliseconds with
// thousands of saved characters), so start-up checks only the file's header
// and its size, and the full check runs now and then on a thread of its own
// or on the start after one found damage.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace tav {

// The header and page count of the database file at `path`, read directly
// (no SQLite): the magic string, a valid page size, a size that is a whole
// number of pages, and (when no write-ahead log holds newer pages) as many
// pages as the header says. An empty or missing file passes (a new store).
// False with what is wrong.
bool CheapStoreCheck(const std::string& path, std::string& what);

// PRAGMA quick_check of the file on its own read-only connection and
// thread. damaged() turns true when the check ran and found damage;
// finished() when it is over. Cancel() stops it early (no verdict); the
// destructor cancels and waits.
class BackgroundStoreCheck {
 public:
  explicit BackgroundStoreCheck(std::string path);
  ~BackgroundStoreCheck();
  BackgroundStoreCheck(const BackgroundStoreCheck&) = delete;
  BackgroundStoreCheck& operator=(const BackgroundStoreCheck&) = delete;
  bool finished() const { return finished_.load(); }
  bool damaged() const { return damaged_.load(); }
  void Wait();
  void Cancel();

 private:
  std::mutex mutex_;
  sqlite3* db_ = nullptr;  // while the check runs; guarded by mutex_
  bool cancelled_ = false;
  std::atomic<bool> finished_{false}, damaged_{false};
  std::thread thread_;
};

}  // namespace tav
