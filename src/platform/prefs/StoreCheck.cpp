/*
 * Looks for damage in a SQLite file at two costs. The cheap check reads the 100-byte header and
 * compares it with the file's size, without opening the database. The background check runs
 * SQLite's quick_check on its own thread and read-only connection, leaving its verdict in two
 * flags. The mutex guards the connection pointer and the cancel flag, through which another thread
 * can stop the check.
 */
#include "platform/prefs/StoreCheck.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"

namespace tav {
namespace {
uint32_t BigEndian(const unsigned char* p, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = v << 8 | p[i];
  return v;
}
}  // namespace

bool CheapStoreCheck(const std::string& path, std::string& what) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec || size == 0) return true;  // a new store
  unsigned char h[100];
  std::ifstream in(path, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) {
    what = "shorter than a database header";
    return false;
  }
  // Sixteen bytes take in the string's terminating zero, which is part of the signature.
  if (std::memcmp(h, "SQLite format 3", 16) != 0) {
    what = "not a database";
    return false;
  }
  // The two-byte field cannot hold 65536, so the format stores 1 for it.
  uint32_t page = BigEndian(h + 16, 2);
  if (page == 1) page = 65536;
  if (page < 512 || page > 65536 || (page & (page - 1)) != 0) {
    what = "bad page size " + std::to_string(page);
    return false;
  }
  if (size % page != 0) {
    what = "size " + std::to_string(size) + " is not a whole number of " + std::to_string(page) + "-byte pages";
    return false;
  }
  // The header's page count is meaningful when written by the same change
  // as its change counter; newer pages may still sit in the log.
  const uintmax_t wal = fs::file_size(path + "-wal", ec);
  const bool logHoldsPages = !ec && wal > 0;
  const uint32_t pages = BigEndian(h + 28, 4);
  // With 4096-byte pages, a 40960-byte file holds 10; a header naming 12 fails, but only if both
  // counters match and the log is empty.
  if (!logHoldsPages && pages != 0 && BigEndian(h + 92, 4) == BigEndian(h + 24, 4) && pages != size / page) {
    what = "header names " + std::to_string(pages) + " pages, the file holds " + std::to_string(size / page);
    return false;
  }
  return true;
}

// The thread starts in the initializer list, so the members it uses must be declared before
// thread_.
BackgroundStoreCheck::BackgroundStoreCheck(std::string path)
    : thread_([this, path = std::move(path)] {
        sqlite3* db = nullptr;
        bool bad = false;
        int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        {
          std::lock_guard<std::mutex> lock(mutex_);
          // A Cancel that came before db_ was set had nothing to interrupt; the flag makes the
          // check be skipped.
          if (cancelled_) opened = SQLITE_INTERRUPT;
          db_ = db;
        }
        if (opened == SQLITE_OK) {
          sqlite3_busy_timeout(db, 2000);
          sqlite3_stmt* st = nullptr;
          if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK) {
            const int rc = sqlite3_step(st);
            const unsigned char* t = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
            // Extended codes carry the primary one in the low byte: 267 & 0xff is 11,
            // SQLITE_CORRUPT.
            const int primary = rc & 0xff;
            const bool notOk = rc == SQLITE_ROW && (!t || std::strcmp(reinterpret_cast<const char*>(t), "ok") != 0);
            bad = notOk || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;  // not when interrupted
            if (bad)
              Log::Write("prefs: background check of " + path + " found damage" +
                         (t ? std::string(": ") + reinterpret_cast<const char*>(t) : std::string()));
          }
          sqlite3_finalize(st);
        }
        {
          std::lock_guard<std::mutex> lock(mutex_);
          // Cleared before the close, so Cancel cannot interrupt a closed connection.
          db_ = nullptr;
        }
        sqlite3_close_v2(db);
        // Stored before finished_, so whoever sees that set finds the verdict in place.
        damaged_.store(bad);
        finished_.store(true);
      }) {}

// Cancelling first keeps the join from waiting for a full check.
BackgroundStoreCheck::~BackgroundStoreCheck() {
  Cancel();
  Wait();
}

void BackgroundStoreCheck::Cancel() {
  std::lock_guard<std::mutex> lock(mutex_);
  cancelled_ = true;
  if (db_) sqlite3_interrupt(db_);
}

void BackgroundStoreCheck::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tav
