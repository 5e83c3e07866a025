#pragma once
// PreferenceStore: the persistent key-value store of strings and 32-bit
// integers that holds everything the app remembers between runs.
//
// Backed by SQLite in `<data folder>/prefs.sqlite3` (WAL journal,
// synchronous=FULL). Every Set and Delete is its own committed transaction:
// once the call returns success, the value survives a crash or power loss.
// Keys are compared exactly (byte-wise, case-sensitive).
//
// Checkpoints of the write-ahead log never run on their own (auto-checkpoint
// is off), so no Set ever pays for one. The app calls Checkpoint() when idle
// or closing; Open also checkpoints what an earlier run left behind, and the
// last connection to close folds the log back into the database.
//
// Damage: a file that is not a database, a corrupt database or another
// program's database is never reset in place. Open checks the file's header
// and page count (cheap); one open in 16 also runs SQLite's full check on a
// background thread, and damage it finds marks the file so that the next
// open runs the full check before using it. Open renames it (and its -wal
// and -shm companions) to `prefs.sqlite3.damaged-<n>`, starts a fresh store
// and records a DamageNotice() the app can show the user. Open fails only
// when no store can be opened at all (folder not writable, disk I/O error).
//
// Current store: the app opens one store on its data folder at start-up with
// Open(dir); ManejadorDatos and every other reader use Current(). Tests open
// their own on temporary folders. Each store owns one SQLite connection.
// Main thread only (one connection, no locking); a second process (the
// command line) may use the same file at the same time.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/locale/Catalogue.h"
#include "platform/prefs/Result.h"
#include "platform/prefs/StoreLock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tav {

class BackgroundStoreCheck;

class PreferenceStore {
 public:
  enum class Kind { String, Int };
  using Value = std::variant<std::string, int32_t>;

  struct KeyInfo {
    std::string key;
    Kind kind = Kind::String;
    size_t size = 0;  // bytes of a string value; 4 for an integer
  };

  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr const char* kReadOnlyText = N_("The data folder is read-only; changes cannot be saved.");
  static constexpr const char* kDiskFullText = N_("The disk is full; the change was not saved.");
  static constexpr const char* kInUseText = StoreLock::kInUseText;

  struct OpenOptions {
    // The SQLite VFS to reach the disk through (empty: the default one);
    // tests name one that injects faults.
    std::string vfs;
    // How long an open or a write waits for other connections (the app, the
    // command line, a checkpoint) before it gives up with Problem::InUse.
    std::chrono::milliseconds wait{5000};
  };

  // Opens (creating if needed) the store in `dir`, which is created if
  // missing. The returned store is not the current one.
  static Result<std::unique_ptr<PreferenceStore>> OpenAt(const std::string& dir);
  static Result<std::unique_ptr<PreferenceStore>> OpenAt(const std::string& dir, const OpenOptions& options);

  // OpenAt(dir) and make it the current store, closing the previous one.
  static Status Open(const std::string& dir);
  // The current store; asserts when none is open.
  static PreferenceStore& Current();
  static bool HasCurrent();
  // Installs `store` (may be null) as the current store and hands back the
  // previous one, so a caller can restore it afterwards.
  static std::unique_ptr<PreferenceStore> ReplaceCurrent(std::unique_ptr<PreferenceStore> store);
  static void CloseCurrent();

  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Set when Open found a damaged store and set it aside, or brought back a
  // set-aside one that was sound after all (StoreRestore.h): a message for
  // the user naming the files. Stays set for the life of this store object.
  const std::optional<std::string>& DamageNotice() const { return damageNotice_; }
  // Set when the store was opened read-only: kReadOnlyText (or, when the
  // disk was already too full to open it for writing, a sentence saying so).
  const std::optional<std::string>& AccessNotice() const { return accessNotice_; }
  bool ReadOnly() const { return readOnly_; }
  // Writes refused as read-only or for a full disk so far, and the sentence
  // of the latest; the app shows it when the count changes.
  int RefusalCount() const { return refusals_; }
  const std::string& LastRefusal() const { return lastRefusal_; }
  const std::string& Path() const { return path_; }

  // Reads. A missing key is not an error: HasKey false, Get* nullopt. A read
  // that fails inside SQLite (I/O error) reports the failure.
  bool HasKey(const std::string& key) const;
  Result<std::optional<Value>> Get(const std::string& key) const;
  // The value when it exists and has that kind; nullopt when missing or of
  // the other kind (use Get to tell them apart).
  std::optional<std::string> GetString(const std::string& key) const;
  std::optional<int32_t> GetInt(const std::string& key) const;
  // Every key, sorted byte-wise.
  Result<std::vector<KeyInfo>> List() const;

  // What has been written so far, as this connection sees it: the stamp
  // changes with every write through this store (attempted, whether it
  // committed or not) and every commit by another connection or process.
  // Equal stamps mean nothing was written in between, so a value read when
  // the first was taken is still the stored one; inside a Transaction no
  // other writer can move it. A failure when SQLite cannot tell.
  struct Stamp {
    uint64_t store = 0;  // which store object (never reused)
    int64_t others = 0;  // SQLite's data_version
    uint64_t own = 0;    // writes through this store
    bool operator==(const Stamp&) const = default;
  };
  Result<Stamp> CurrentStamp() const;

  // Durable writes: success means committed to disk.
  Status SetString(const std::string& key, const std::string& value);
  Status SetInt(const std::string& key, int32_t value);
  // Success also when the key did not exist; `existed` (optional) says which.
  Status Delete(const std::string& key, bool* existed = nullptr);

  // Groups several writes into one durable commit: either all of them are
  // on disk afterwards or none is. Without Commit (an early return, a failed
  // write) the destructor rolls everything back. A transaction begun while
  // another is open joins it: its Commit does nothing, the outer one decides.
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    const Status& begun() const { return begun_; }
    Status Commit();

   private:
    PreferenceStore& store_;
    Status begun_;
    bool open_ = false;
    bool joined_ = false;
  };

  // Writes since the last Checkpoint, and seconds since the last write (a
  // large number when nothing was written): the app checkpoints once the
  // user has paused.
  int writesSinceCheckpoint() const { return writesSinceCheckpoint_; }
  double secondsSinceLastWrite() const;

  // Folds the write-ahead log into the database and truncates it. Call when
  // the app is idle or closing, never inside a frame that must be fast.
  Status Checkpoint();
  // PRAGMA integrity_check; "ok" on a sound database.
  Result<std::string> IntegrityCheck() const;
  // One open in n starts the background full check (0: never; tests).
  static void SetBackgroundCheckOneIn(int n);
  // Waits for a running background check and takes its verdict (tests,
  // tools); closing the store stops an unfinished check instead.
  void FinishBackgroundCheck() { NoteBackgroundCheck(true); }

 private:
  PreferenceStore(sqlite3* db, std::string path);
  Status Prepare();
  std::string ErrorText(const std::string& what) const;
  // Binds the text (not copied) or the integer and writes it.
  Status SetValue(const std::string& key, const std::string* text, int32_t number);
  // Takes the background check's verdict when it is over (waiting when asked).
  void NoteBackgroundCheck(bool wait);
  // A failed write: classified from SQLite's codes (read-only, full disk or
  // other), logged in detail, counted when it is a refusal.
  Status WriteFailure(const std::string& what);
  Status RefuseReadOnly();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* replace_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* dataVersion_ = nullptr;
  uint64_t serial_ = 0;
  uint64_t ownWrites_ = 0;
  std::string path_;
  std::optional<std::string> damageNotice_;
  std::optional<std::string> accessNotice_;
  bool readOnly_ = false;
  // What a write to a read-only store is told: read-only, or a disk that
  // was already full when the store was opened.
  std::string refusalText_ = kReadOnlyText;
  Problem refusalProblem_ = Problem::ReadOnly;
  int refusals_ = 0;
  std::string lastRefusal_;
  int writesSinceCheckpoint_ = 0;
  int transactions_ = 0;  // open Transaction objects, the outer one included
  std::chrono::steady_clock::time_point lastWrite_{};
  std::unique_ptr<BackgroundStoreCheck> check_;
  StoreLock lock_;  // shared for the store's life (see StoreLock)
};

}  // namespace tav
