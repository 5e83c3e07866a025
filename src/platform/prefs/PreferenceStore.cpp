#include "platform/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/prefs/StoreCheck.h"
#include "platform/prefs/StoreLock.h"
#include "platform/prefs/StoreRestore.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// Values from this size on are written by replacing their row (measured:
// below it, an UPDATE is cheaper).
constexpr size_t kLongValueBytes = 64 * 1024;

// Marks our databases so that another program's SQLite file in the data
// folder is recognised as foreign instead of being written into.
constexpr int kApplicationId = 0x54617672;  // "Tavr"
// The browser's file system keeps files in memory and copies the folder to
// persistent storage on each sync; it has no shared memory for a WAL index.
// A rollback journal is safe there: a commit is complete before the sync
// that follows it copies the folder in one transaction.
#ifdef __EMSCRIPTEN__
constexpr const char* kJournalMode = "delete";
#else
constexpr const char* kJournalMode = "wal";
#endif

// PRAGMA user_version of a store whose next open must run the full check.
constexpr int kFullCheckAsked = 1;
int gBackgroundCheckOneIn = 16;

std::unique_ptr<PreferenceStore>& CurrentSlot() {
  static std::unique_ptr<PreferenceStore> current;
  return current;
}

bool IsDamageCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The outcome of one attempt to open the file: a connection, or why not.
struct Attempt {
  sqlite3* db = nullptr;
  bool damaged = false;  // the file exists but is not a sound store of ours
  bool full = false;     // the disk had no room (not damage)
  bool busy = false;     // another connection held what this one needed
  std::string error;
};

int ExecRc(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a single-row, single-column query; rc is the SQLite code.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    out = t ? reinterpret_cast<const char*>(t) : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    out.clear();
    rc = SQLITE_OK;
  }
  sqlite3_finalize(st);
  return rc;
}

const char* VfsName(const std::string& vfs) { return vfs.empty() ? nullptr : vfs.c_str(); }

bool IsBusyCode(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// How far one attempt may look. Only a connection that holds the store
// alone (StoreLock exclusive) reads the file's bytes itself, folds the log
// in or clears the mark: with other connections open those bytes change
// under it, and what it read would prove nothing.
struct Scope {
  bool alone = false;
  bool fullCheck = false;  // run PRAGMA integrity_check (alone only)
  int busyMs = 1000;
};

// A file whose size is not what its header says, judged only when alone
// after the log has been folded in: stat only, never a descriptor of the
// file (closing one would drop SQLite's locks on it).
bool SizeMatches(sqlite3* db, const std::string& path, std::string& what) {
  std::string pageSize, pageCount;
  if (QueryText(db, "PRAGMA page_size", pageSize) != SQLITE_OK ||
      QueryText(db, "PRAGMA page_count", pageCount) != SQLITE_OK)
    return true;  // the queries themselves report damage where it matters
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  const uintmax_t expected = std::stoull(pageSize) * std::stoull(pageCount);
  if (ec || size >= expected) return true;
  what = "size " + std::to_string(size) + " is short of the " + std::to_string(expected) + " bytes its pages need";
  return false;
}

Attempt TryOpen(const std::string& path, const std::string& vfs, const Scope& scope) {
  Attempt a;
  // Read before any connection of ours has the file open: see SizeMatches.
  std::string text;
  if (scope.alone && !CheapStoreCheck(path, text)) {
    a.damaged = true;
    a.error = path + " is damaged (" + text + ")";
    return a;
  }
  int rc = sqlite3_open_v2(path.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, VfsName(vfs));
  auto fail = [&](int code, std::string what) {
    a.damaged = IsDamageCode(code);
    a.busy = IsBusyCode(code);
    int err = a.db ? sqlite3_system_errno(a.db) : 0;
    a.full = (code & 0xff) == SQLITE_FULL || err == ENOSPC || err == EDQUOT;
    a.error = what + ": " + (a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(code));
    sqlite3_close_v2(a.db);
    a.db = nullptr;
    return a;
  };
  if (rc != SQLITE_OK) return fail(rc, "cannot open " + path);
  sqlite3_extended_result_codes(a.db, 1);
  sqlite3_busy_timeout(a.db, scope.busyMs);

  // Read-only checks first, so that a file which turns out not to be ours is
  // set aside exactly as it was found. The first statement reads the
  // header: a file that is not a database fails here with SQLITE_NOTADB.
  // Start-up checks stay cheap (header and page count): reading every page
  // would cost tens of milliseconds with thousands of saved characters. The
  // full check runs when a background check asked for it (user_version) or
  // when this start found something wrong.
  if ((rc = QueryText(a.db, "PRAGMA application_id", text)) != SQLITE_OK) return fail(rc, "cannot read " + path);
  bool fresh = text == "0";
  std::string checkAsked;
  if ((rc = QueryText(a.db, "PRAGMA user_version", checkAsked)) != SQLITE_OK) return fail(rc, "cannot read " + path);
  const bool marked = checkAsked == std::to_string(kFullCheckAsked);
  if (marked || scope.fullCheck) {
    std::string verdict;
    const char* sql = scope.fullCheck ? "PRAGMA integrity_check" : "PRAGMA quick_check";
    if ((rc = QueryText(a.db, sql, verdict)) != SQLITE_OK) return fail(rc, path + " is damaged");
    if (verdict != "ok") return fail(SQLITE_CORRUPT, path + " is damaged (" + verdict + ")");
  }
  if (text != std::to_string(kApplicationId)) {
    std::string others;
    rc = QueryText(a.db, "SELECT count(*) FROM sqlite_schema WHERE name <> 'prefs'", others);
    if (rc != SQLITE_OK) return fail(rc, "cannot read " + path);
    if (!fresh || others != "0") return fail(SQLITE_NOTADB, path + " belongs to another program");
  }

  if ((rc = QueryText(a.db, (std::string("PRAGMA journal_mode=") + kJournalMode).c_str(), text)) != SQLITE_OK)
    return fail(rc, "cannot use " + path);
  if (text != kJournalMode)
    return fail(SQLITE_BUSY, "cannot switch " + path + " to journal mode " + kJournalMode + " (mode " + text + ")");
  if ((rc = ExecRc(a.db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, "cannot set synchronous");
  sqlite3_wal_autocheckpoint(a.db, 0);
  if (fresh) {
    std::string sql = "PRAGMA application_id=" + std::to_string(kApplicationId);
    if ((rc = ExecRc(a.db, sql.c_str())) != SQLITE_OK) return fail(rc, "cannot initialise " + path);
  }
  rc = ExecRc(a.db,
              "CREATE TABLE IF NOT EXISTS prefs("
              " key TEXT PRIMARY KEY NOT NULL,"
              " value NOT NULL) WITHOUT ROWID");
  if (rc != SQLITE_OK) return fail(rc, "cannot create the table in " + path);
  if (!scope.alone) return a;
  // Fold in whatever an earlier run (or crash) left in the log, now, while
  // the app is starting and no frame is waiting; with the log folded in, the
  // file's size must match its header.
  if (sqlite3_wal_checkpoint_v2(a.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK &&
      !SizeMatches(a.db, path, text))
    return fail(SQLITE_CORRUPT, path + " is damaged (" + text + ")");
  if (marked && (rc = ExecRc(a.db, "PRAGMA user_version=0")) != SQLITE_OK) return fail(rc, "cannot write " + path);
  return a;
}

// Whether the app may write `path` (asked of the VFS, so that tests can
// stand in for the disk).
bool MayWrite(const std::string& vfs, const std::string& path) {
  sqlite3_vfs* v = sqlite3_vfs_find(VfsName(vfs));
  int ok = 0;
  if (!v || v->xAccess(v, path.c_str(), SQLITE_ACCESS_READWRITE, &ok) != SQLITE_OK) return true;
  return ok != 0;
}
bool Exists(const std::string& vfs, const std::string& path) {
  sqlite3_vfs* v = sqlite3_vfs_find(VfsName(vfs));
  int ok = 0;
  if (!v || v->xAccess(v, path.c_str(), SQLITE_ACCESS_EXISTS, &ok) != SQLITE_OK) return false;
  return ok != 0;
}

// A path as an SQLite file: URI.
std::string FileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[c & 0xF];
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

// Opens an existing store without writing anything, not even the log's
// companion files: first as an ordinary read-only connection, and when the
// folder does not allow even that (no -shm can be made), as an immutable
// file. The store is checked to be ours and readable.
Attempt TryOpenReadOnly(const std::string& path, const std::string& vfs) {
  Attempt a;
  for (const char* query : {"mode=ro", "immutable=1"}) {
    if (a.db) sqlite3_close_v2(a.db);
    a.db = nullptr;
    std::string uri = FileUri(path, query);
    int rc = sqlite3_open_v2(uri.c_str(), &a.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, VfsName(vfs));
    if (rc == SQLITE_OK) {
      sqlite3_extended_result_codes(a.db, 1);
      sqlite3_busy_timeout(a.db, 1000);
      std::string text;
      rc = QueryText(a.db, "PRAGMA application_id", text);
      if (rc == SQLITE_OK && text != std::to_string(kApplicationId)) rc = SQLITE_NOTADB;
      if (rc == SQLITE_OK) rc = QueryText(a.db, "SELECT count(*) FROM prefs", text);
      if (rc == SQLITE_OK) return a;
    }
    a.damaged = IsDamageCode(rc);
    a.error = "cannot read " + path + ": " + (a.db ? sqlite3_errmsg(a.db) : sqlite3_errstr(rc));
    if (a.damaged) break;
  }
  sqlite3_close_v2(a.db);
  a.db = nullptr;
  return a;
}

// An empty store in memory that takes no writes: a read-only folder with
// no store in it yet reads as a fresh one.
Attempt OpenEmptyInMemory() {
  Attempt a;
  if (sqlite3_open_v2(":memory:", &a.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      ExecRc(a.db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID") != SQLITE_OK) {
    a.error = "cannot make an empty store";
    sqlite3_close_v2(a.db);
    a.db = nullptr;
  }
  return a;
}

// Renames the damaged file and its companions to the first free
// "<path>.damaged-<n>"; returns the new name.
Result<std::string> SetAside(const std::string& path) {
  std::error_code ec;
  std::string target;
  for (int n = 1;; ++n) {
    target = path + ".damaged-" + std::to_string(n);
    if (!fs::exists(target, ec)) break;
  }
  fs::rename(path, target, ec);
  if (ec) return Fail("cannot set aside " + path + ": " + ec.message());
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
  }
  return target;
}

}  // namespace

PreferenceStore::PreferenceStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {
  static std::atomic<uint64_t> serials{0};
  serial_ = ++serials;
}

void PreferenceStore::SetBackgroundCheckOneIn(int n) { gBackgroundCheckOneIn = n; }

void PreferenceStore::NoteBackgroundCheck(bool wait) {
  if (!check_ || (!wait && !check_->finished())) return;
  check_->Wait();
  if (check_->damaged()) {
    // Marked for the next start, which runs the full check and sets the
    // file aside; this run goes on with what it can read.
    std::string sql = "PRAGMA user_version=" + std::to_string(kFullCheckAsked);
    if (ExecRc(db_, sql.c_str()) != SQLITE_OK) Log::Write("prefs: " + ErrorText("marking for a full check"));
  }
  check_.reset();
}

PreferenceStore::~PreferenceStore() {
  // Closing never waits for a whole check: an unfinished one is stopped.
  if (check_ && !check_->finished()) check_->Cancel();
  NoteBackgroundCheck(true);
  sqlite3_finalize(get_);
  sqlite3_finalize(set_);
  sqlite3_finalize(insert_);
  sqlite3_finalize(replace_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(dataVersion_);
  sqlite3_close_v2(db_);
}

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::OpenAt(const std::string& dir) {
  return OpenAt(dir, OpenOptions{});
}

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::OpenAt(const std::string& dir, const OpenOptions& options) {
  const std::string& vfs = options.vfs;
  std::error_code ec;
  fs::create_directories(dir, ec);
  bool noFolder = ec && (ec == std::errc::read_only_file_system || ec == std::errc::permission_denied);
  if (ec && !noFolder) return Fail("cannot create the data folder " + dir + ": " + ec.message());
  std::string path = (fs::path(dir) / kFileName).string();

  // A folder or file the app may not write opens read-only: never damage.
  bool exists = !noFolder && Exists(vfs, path);
  if (noFolder || !MayWrite(vfs, dir) || (exists && !MayWrite(vfs, path))) {
    Attempt ro = exists ? TryOpenReadOnly(path, vfs) : OpenEmptyInMemory();
    if (!ro.db)
      return Fail(ro.error +
                  (ro.damaged ? " (it is damaged, and the read-only folder does not let it be set aside)" : ""));
    Log::Write("prefs: " + path + " opened read-only");
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(ro.db, path));
    store->readOnly_ = true;
    store->accessNotice_ = kReadOnlyText;
    if (Status s = store->Prepare(); !s) return s.failure();
    return store;
  }

  // Held for the store's life; exclusive while this start is the only
  // connection, which is when the file may be checked byte by byte and set
  // aside.
  auto lock = StoreLock::Shared(dir, options.wait);
  if (!lock) return lock.failure();
  Scope scope;
  scope.busyMs = static_cast<int>(options.wait.count());
  scope.alone = lock->TryExclusive(std::chrono::milliseconds(0));
  Attempt a = TryOpen(path, vfs, scope);
  std::optional<std::string> notice;
  std::string setAsideName;
  if (!a.db && a.damaged) {
    // Only proven damage is set aside: with every other connection closed
    // (waiting for them within the bound), and after the full check.
    Log::Write("prefs: " + a.error + (scope.alone ? "" : "; waiting to check it alone"));
    if (!scope.alone && !lock->TryExclusive(options.wait)) return Fail(kInUseText, Problem::InUse);
    scope.alone = true;
    scope.fullCheck = true;
    a = TryOpen(path, vfs, scope);
    if (!a.db && a.damaged) {
      Log::Write("prefs: " + a.error);
      Result<std::string> kept = SetAside(path);
      if (!kept) return Fail(a.error + "; " + kept.error());
      setAsideName = fs::path(*kept).filename().string();
      notice =
          TrFormat("The saved data could not be read and was kept as {1}; starting with fresh data.", setAsideName);
      Log::Write("prefs: set aside as " + *kept);
      scope.fullCheck = false;
      a = TryOpen(path, vfs, scope);
    }
  }
  if (!a.db && a.busy) {
    Log::Write("prefs: " + a.error);
    return Fail(kInUseText, Problem::InUse);
  }
  if (!a.db && a.full && exists) {
    // No room even to open for writing: read what is there, refuse writes.
    Log::Write("prefs: " + a.error);
    Attempt ro = TryOpenReadOnly(path, vfs);
    if (!ro.db) return Fail(a.error);
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(ro.db, path));
    store->readOnly_ = true;
    store->refusalText_ = kDiskFullText;
    store->refusalProblem_ = Problem::DiskFull;
    store->accessNotice_ = "The disk is full; changes cannot be saved.";
    if (Status s = store->Prepare(); !s) return s.failure();
    return store;
  }
  if (!a.db) return Fail(a.error);

  if (scope.alone) {
    const std::string skip = notice ? setAsideName : std::string();
    if (auto back = RestoreSetAside(a.db, path, skip)) notice = notice ? *notice + " " + *back : *back;
  }
  std::unique_ptr<PreferenceStore> store(new PreferenceStore(a.db, path));
  lock->Share();
  store->lock_ = std::move(*lock);
  store->damageNotice_ = std::move(notice);
  if (gBackgroundCheckOneIn > 0 && std::random_device{}() % static_cast<unsigned>(gBackgroundCheckOneIn) == 0)
    store->check_ = std::make_unique<BackgroundStoreCheck>(path);
  if (Status s = store->Prepare(); !s) return Fail(s.error());
  return store;
}

Status PreferenceStore::Open(const std::string& dir) {
  auto store = OpenAt(dir);
  if (!store) return Fail(store.error());
  ReplaceCurrent(std::move(*store));
  return {};
}

PreferenceStore& PreferenceStore::Current() {
  assert(CurrentSlot() && "PreferenceStore::Current() before PreferenceStore::Open()");
  return *CurrentSlot();
}

bool PreferenceStore::HasCurrent() { return CurrentSlot() != nullptr; }

std::unique_ptr<PreferenceStore> PreferenceStore::ReplaceCurrent(std::unique_ptr<PreferenceStore> store) {
  std::swap(CurrentSlot(), store);
  return store;
}

void PreferenceStore::CloseCurrent() { CurrentSlot().reset(); }

std::string PreferenceStore::ErrorText(const std::string& what) const {
  return what + " failed in " + path_ + ": " + sqlite3_errmsg(db_);
}

Status PreferenceStore::RefuseReadOnly() {
  ++refusals_;
  lastRefusal_ = refusalText_;
  return Fail(refusalText_, refusalProblem_);
}

Status PreferenceStore::WriteFailure(const std::string& what) {
  std::string detail = ErrorText(what);
  int rc = sqlite3_extended_errcode(db_);
  int primary = rc & 0xff;
  int err = sqlite3_system_errno(db_);
  Problem problem = Problem::Other;
  if (primary == SQLITE_FULL || (primary == SQLITE_IOERR && (err == ENOSPC || err == EDQUOT)))
    problem = Problem::DiskFull;
  else if (primary == SQLITE_READONLY || primary == SQLITE_PERM ||
           (primary == SQLITE_IOERR && (err == EROFS || err == EACCES || err == EPERM)))
    problem = Problem::ReadOnly;
  if (IsBusyCode(rc)) {
    Log::Write("prefs: " + detail);
    return Fail(kInUseText, Problem::InUse);
  }
  if (problem == Problem::Other) return Fail(detail);
  Log::Write("prefs: " + detail);
  ++refusals_;
  lastRefusal_ = problem == Problem::DiskFull ? kDiskFullText : kReadOnlyText;
  return Fail(lastRefusal_, problem);
}

Status PreferenceStore::Prepare() {
  struct {
    sqlite3_stmt** slot;
    const char* sql;
  } statements[] = {
      {&get_, "SELECT value FROM prefs WHERE key = ?1"},
      // An UPDATE first, and the insert only when the key is new: the
      // upsert reads the old value before writing the new one. The insert
      // is still an upsert, for a row another process adds in between.
      {&set_, "UPDATE prefs SET value = ?2 WHERE key = ?1"},
      // Long values replace the row: removing the old one first lets the
      // new value's overflow pages be the ones just freed, which halves the
      // cost of writing a 200 KB value; on short rows it costs more.
      {&replace_, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)"},
      {&insert_,
       "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
       "ON CONFLICT(key) DO UPDATE SET value = excluded.value"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1"},
      {&dataVersion_, "PRAGMA data_version"},
  };
  for (auto& s : statements) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.slot, nullptr) != SQLITE_OK)
      return Fail(ErrorText("prepare"));
  }
  return {};
}

namespace {

// Resets a cached statement when the call that used it returns.
struct StatementUse {
  sqlite3_stmt* st;
  ~StatementUse() {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
};

void BindKey(sqlite3_stmt* st, const std::string& key) {
  sqlite3_bind_text64(st, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Result<PreferenceStore::Value> ColumnValue(sqlite3_stmt* st, int col, const std::string& key) {
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(st, col);
      if (v < INT32_MIN || v > INT32_MAX) return Fail("value of '" + key + "' is out of the integer range");
      return PreferenceStore::Value(static_cast<int32_t>(v));
    }
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const void* p = sqlite3_column_blob(st, col);
      auto n = static_cast<size_t>(sqlite3_column_bytes(st, col));
      return PreferenceStore::Value(std::string(p ? static_cast<const char*>(p) : "", n));
    }
    default:
      return Fail("value of '" + key + "' has an unsupported kind");
  }
}

}  // namespace

Result<std::optional<PreferenceStore::Value>> PreferenceStore::Get(const std::string& key) const {
  StatementUse use{get_};
  BindKey(get_, key);
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_DONE) return std::optional<Value>();
  if (rc != SQLITE_ROW) return Fail(ErrorText("read"));
  Result<Value> v = ColumnValue(get_, 0, key);
  if (!v) return Fail(v.error());
  return std::optional<Value>(std::move(*v));
}

bool PreferenceStore::HasKey(const std::string& key) const {
  auto v = Get(key);
  return v && v->has_value();
}

std::optional<std::string> PreferenceStore::GetString(const std::string& key) const {
  auto v = Get(key);
  if (!v || !v->has_value()) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&**v)) return std::move(*s);
  return std::nullopt;
}

std::optional<int32_t> PreferenceStore::GetInt(const std::string& key) const {
  auto v = Get(key);
  if (!v || !v->has_value()) return std::nullopt;
  if (auto* i = std::get_if<int32_t>(&**v)) return *i;
  return std::nullopt;
}

Result<std::vector<PreferenceStore::KeyInfo>> PreferenceStore::List() const {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, typeof(value), length(CAST(value AS BLOB)) FROM prefs ORDER BY key", -1, &st,
                         nullptr) != SQLITE_OK)
    return Fail(ErrorText("list"));
  std::vector<KeyInfo> keys;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    KeyInfo info;
    const void* k = sqlite3_column_blob(st, 0);
    info.key.assign(k ? static_cast<const char*>(k) : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    std::string type = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    info.kind = type == "integer" ? Kind::Int : Kind::String;
    info.size = info.kind == Kind::Int ? 4 : static_cast<size_t>(sqlite3_column_int64(st, 2));
    keys.push_back(std::move(info));
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return Fail(ErrorText("list"));
  return keys;
}

Result<PreferenceStore::Stamp> PreferenceStore::CurrentStamp() const {
  StatementUse use{dataVersion_};
  if (sqlite3_step(dataVersion_) != SQLITE_ROW) return Fail(ErrorText("data version"));
  return Stamp{serial_, sqlite3_column_int64(dataVersion_, 0), ownWrites_};
}

Status PreferenceStore::SetValue(const std::string& key, const std::string* text, int32_t number) {
  if (readOnly_) return RefuseReadOnly();
  // Counted before the write: one that fails may still have changed what
  // the open transaction holds.
  ++ownWrites_;
  const bool longValue = text && text->size() >= kLongValueBytes;
  for (sqlite3_stmt* st : {longValue ? replace_ : set_, insert_}) {
    StatementUse use{st};
    BindKey(st, key);
    if (text)
      sqlite3_bind_text64(st, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    else
      sqlite3_bind_int(st, 2, number);
    if (sqlite3_step(st) != SQLITE_DONE) return WriteFailure("write of '" + key + "'");
    if (st != set_ || sqlite3_changes(db_) > 0) break;
  }
  ++writesSinceCheckpoint_;
  lastWrite_ = std::chrono::steady_clock::now();
  return {};
}

Status PreferenceStore::SetString(const std::string& key, const std::string& value) { return SetValue(key, &value, 0); }

Status PreferenceStore::SetInt(const std::string& key, int32_t value) { return SetValue(key, nullptr, value); }

Status PreferenceStore::Delete(const std::string& key, bool* existed) {
  if (readOnly_) return RefuseReadOnly();
  ++ownWrites_;
  StatementUse use{delete_};
  BindKey(delete_, key);
  if (sqlite3_step(delete_) != SQLITE_DONE) return WriteFailure("delete");
  ++writesSinceCheckpoint_;
  lastWrite_ = std::chrono::steady_clock::now();
  if (existed) *existed = sqlite3_changes(db_) > 0;
  return {};
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
  if (store_.transactions_ > 0) {
    joined_ = true;
    ++store_.transactions_;
    return;
  }
  if (store_.readOnly_) {
    begun_ = store_.RefuseReadOnly();
    return;
  }
  if (ExecRc(store_.db_, "BEGIN IMMEDIATE") != SQLITE_OK) {
    begun_ = store_.WriteFailure("begin");
    return;
  }
  open_ = true;
  ++store_.transactions_;
}

PreferenceStore::Transaction::~Transaction() {
  if (joined_) {
    --store_.transactions_;
    return;
  }
  if (open_) {
    ExecRc(store_.db_, "ROLLBACK");
    --store_.transactions_;
  }
}

Status PreferenceStore::Transaction::Commit() {
  if (joined_) return {};
  if (!open_) return begun_ ? Status(Fail("commit without a transaction")) : begun_;
  open_ = false;
  --store_.transactions_;
  if (ExecRc(store_.db_, "COMMIT") != SQLITE_OK) {
    Status failed = store_.WriteFailure("commit");
    ExecRc(store_.db_, "ROLLBACK");
    return failed;
  }
  return {};
}

Status PreferenceStore::Checkpoint() {
  NoteBackgroundCheck(false);
  if (readOnly_) return {};  // nothing of ours to fold in
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(ErrorText("checkpoint"));
  writesSinceCheckpoint_ = 0;
  return {};
}

double PreferenceStore::secondsSinceLastWrite() const {
  if (writesSinceCheckpoint_ == 0 && lastWrite_ == std::chrono::steady_clock::time_point{}) return 1e9;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - lastWrite_).count();
}

Result<std::string> PreferenceStore::IntegrityCheck() const {
  std::string text;
  if (QueryText(db_, "PRAGMA integrity_check", text) != SQLITE_OK) return Fail(ErrorText("integrity check"));
  return text;
}

}  // namespace tav
