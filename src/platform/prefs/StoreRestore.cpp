#include "platform/prefs/StoreRestore.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

std::map<std::string, MergeRule>& Rules() {
  static std::map<std::string, MergeRule> rules;
  return rules;
}

constexpr int kApplicationId = 0x54617672;  // as PreferenceStore marks its files

struct Row {
  std::string key;
  PreferenceStore::Value value;
};

std::optional<PreferenceStore::Value> ReadValue(sqlite3_stmt* st, int col) {
  switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER:
      return PreferenceStore::Value(static_cast<int32_t>(sqlite3_column_int64(st, col)));
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
      const void* p = sqlite3_column_blob(st, col);
      return PreferenceStore::Value(
          std::string(p ? static_cast<const char*>(p) : "", static_cast<size_t>(sqlite3_column_bytes(st, col))));
    }
    default:
      return std::nullopt;
  }
}

std::string Scalar(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    const unsigned char* t = sqlite3_column_text(st, 0);
    out = t ? reinterpret_cast<const char*>(t) : "";
  }
  sqlite3_finalize(st);
  return out;
}

// Every row of a set-aside file that is a sound store of this app; nullopt
// when it is not.
std::optional<std::vector<Row>> ReadSound(const std::string& file) {
  sqlite3* db = nullptr;
  std::optional<std::vector<Row>> rows;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      Scalar(db, "PRAGMA application_id") == std::to_string(kApplicationId) &&
      Scalar(db, "PRAGMA integrity_check") == "ok") {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
      rows.emplace();
      int rc;
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const void* k = sqlite3_column_blob(st, 0);
        auto v = ReadValue(st, 1);
        if (v)
          rows->push_back(
              {std::string(k ? static_cast<const char*>(k) : "", static_cast<size_t>(sqlite3_column_bytes(st, 0))),
               std::move(*v)});
      }
      if (rc != SQLITE_DONE) rows.reset();
    }
    sqlite3_finalize(st);
  }
  sqlite3_close_v2(db);
  return rows;
}

bool Merge(sqlite3* db, const std::vector<Row>& rows) {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  bool ok =
      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &get, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", -1, &put, nullptr) == SQLITE_OK;
  for (const Row& row : rows) {
    if (!ok) break;
    sqlite3_bind_text64(get, 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::optional<PreferenceStore::Value> merged;
    if (sqlite3_step(get) == SQLITE_ROW) {
      auto current = ReadValue(get, 0);
      auto rule = Rules().find(row.key);
      if (current && rule != Rules().end()) merged = rule->second(row.value, *current);
    } else {
      merged = row.value;
    }
    sqlite3_reset(get);
    if (!merged) continue;
    sqlite3_bind_text64(put, 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* s = std::get_if<std::string>(&*merged))
      sqlite3_bind_text64(put, 2, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    else
      sqlite3_bind_int(put, 2, std::get<int32_t>(*merged));
    ok = sqlite3_step(put) == SQLITE_DONE;
    sqlite3_reset(put);
  }
  sqlite3_finalize(get);
  sqlite3_finalize(put);
  if (ok) ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

}  // namespace

void SetMergeRule(const std::string& key, MergeRule rule) { Rules()[key] = std::move(rule); }

std::optional<std::string> RestoreSetAside(sqlite3* db, const std::string& path, const std::string& skip) {
  const fs::path store(path);
  const std::string prefix = store.filename().string() + ".damaged-";
  std::vector<fs::path> candidates;
  std::error_code ec;
  for (fs::directory_iterator it(store.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || name == skip) continue;
    const std::string n = name.substr(prefix.size());
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;  // not -wal, -shm
    candidates.push_back(it->path());
  }
  std::sort(candidates.begin(), candidates.end());
  std::string brought;
  for (const fs::path& file : candidates) {
    auto rows = ReadSound(file.string());
    if (!rows) continue;
    if (!Merge(db, *rows)) {
      Log::Write("prefs: " + file.string() + " is sound but could not be merged back");
      continue;
    }
    const std::string suffix = file.filename().string().substr(prefix.size());
    const fs::path kept = store.parent_path() / (store.filename().string() + ".restored-" + suffix);
    fs::rename(file, kept, ec);
    for (const char* companion : {"-wal", "-shm"}) {
      std::error_code e;
      if (fs::exists(file.string() + companion, e)) fs::rename(file.string() + companion, kept.string() + companion, e);
    }
    Log::Write("prefs: " + file.string() + " was sound; merged back and kept as " + kept.string());
    brought += (brought.empty() ? "" : ", ") + file.filename().string();
  }
  if (brought.empty()) return std::nullopt;
  return TrFormat("Your saved data in {1} was sound after all and has been brought back.", brought);
}

}  // namespace tav
