// The SQLite preference store: kinds, persistence, damaged files, and the
// write-ahead log that only checkpoints when asked.
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>

#include "data/DataTestSupport.h"

namespace {

namespace fs = std::filesystem;
using tav::PreferenceStore;
using tav::test::TempDir;

// Returns null after recording a failure, because ASSERT cannot be used in a function that returns
// a value. Callers that go on to use the store assert on the pointer first. A caller that drops
// the result closes the store at the end of that statement.
std::unique_ptr<PreferenceStore> OpenOk(const std::string& dir) {
  auto s = PreferenceStore::OpenAt(dir);
  EXPECT_TRUE(s) << s.error();
  return s ? std::move(*s) : nullptr;
}

TEST(PreferenceStore, KeepsStringsAndIntegersApartAndSurvivesReopening) {
  TempDir dir;
  {
    auto s = OpenOk(dir.path());
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->DamageNotice());
    EXPECT_FALSE(s->HasKey("Monedas"));
    // A missing key is a successful read that holds no value, not an error.
    EXPECT_EQ(s->Get("Monedas").value(), std::nullopt);
    ASSERT_TRUE(s->SetInt("Monedas", -5));
    // The length is given because the text holds a zero byte: 5 + 1 + 4 = 10 bytes. Without it the
    // string would end after "bytes".
    ASSERT_TRUE(s->SetString("Ana", std::string("bytes\0kept", 10)));
    ASSERT_TRUE(s->SetString("", "empty key"));
    ASSERT_TRUE(s->SetString("ana", "other case"));
    ASSERT_TRUE(s->SetString("gone", "x"));
    bool existed = false;
    ASSERT_TRUE(s->Delete("gone", &existed));
    EXPECT_TRUE(existed);
    // existed is still true from the previous call, so Delete must write false itself for the next
    // check to pass.
    ASSERT_TRUE(s->Delete("never", &existed));
    EXPECT_FALSE(existed);
    ASSERT_TRUE(s->SetInt("Monedas", INT32_MIN));  // replaces
  }
  auto s = OpenOk(dir.path());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetInt("Monedas"), std::optional<int32_t>(INT32_MIN));
  EXPECT_EQ(s->GetString("Monedas"), std::nullopt) << "an integer is not a string";
  EXPECT_EQ(s->GetString("Ana"), std::optional<std::string>(std::string("bytes\0kept", 10)));
  EXPECT_EQ(s->GetInt("Ana"), std::nullopt);
  EXPECT_EQ(s->GetString(""), std::optional<std::string>("empty key"));
  EXPECT_EQ(s->GetString("ana"), std::optional<std::string>("other case"));
  EXPECT_FALSE(s->HasKey("gone"));

  // Keys come back in byte order, with capitals before small letters: "", "Ana", "Monedas", "ana".
  // The deleted key is not listed, and the size of "Ana" counts its zero byte.
  auto keys = s->List().value();
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].key, "");
  EXPECT_EQ(keys[1].key, "Ana");
  EXPECT_EQ(keys[1].size, 10u);
  EXPECT_EQ(keys[1].kind, PreferenceStore::Kind::String);
  EXPECT_EQ(keys[2].key, "Monedas");
  EXPECT_EQ(keys[2].kind, PreferenceStore::Kind::Int);
  EXPECT_EQ(keys[3].key, "ana");
}

// Files that are not our store are kept aside, reported, and replaced by a
// fresh store; the bytes of the damaged file are kept exactly.
TEST(PreferenceStore, DamagedOrForeignFilesAreSetAsideAndReported) {
  // Real SQLite files that are not ours: one with another program's tables,
  // one with our table but another program's application id.
  auto otherDatabase = [](const char* sql) {
    // Returns a maker that runs the given SQL on a new database. It keeps only the pointer, which
    // is fine for string literals because they live as long as the program.
    return [sql](const std::string& path) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    };
  };
  struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"text file", [](const std::string& p) { tav::test::WriteFile(p, "Monedas=100\n"); }},
      {"random bytes", [](const std::string& p) { tav::test::WriteFile(p, std::string(4096, '\x5a')); }},
      {"truncated header",
       [](const std::string& p) { tav::test::WriteFile(p, std::string("SQLite format 3\0", 16) + "xx"); }},
      {"another program's tables", otherDatabase("CREATE TABLE photos(id INTEGER PRIMARY KEY, path TEXT)")},
      {"another program's id",
       otherDatabase("PRAGMA application_id=1234; CREATE TABLE prefs(key TEXT PRIMARY KEY, value)")},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::string path = dir / PreferenceStore::kFileName;
    c.make(path);
    // Read back after making the file, since the bytes SQLite writes are not known beforehand.
    std::string original = tav::test::ReadFile(path);
    auto s = OpenOk(dir.path());
    ASSERT_TRUE(s) << c.what;
    ASSERT_TRUE(s->DamageNotice()) << c.what;
    EXPECT_NE(s->DamageNotice()->find("prefs.sqlite3.damaged-1"), std::string::npos) << *s->DamageNotice();
    // Compared inside EXPECT_TRUE so that a failure does not print whole binary files.
    EXPECT_TRUE(tav::test::ReadFile(path + ".damaged-1") == original) << c.what << ": kept bytes differ";
    EXPECT_TRUE(s->List().value().empty()) << c.what;
    ASSERT_TRUE(s->SetInt("Monedas", 1)) << c.what;
    // Closed before reopening, so the second open judges the file as it was left on disk. The
    // notice belongs to the open that set the file aside and must not come back.
    s.reset();
    auto again = OpenOk(dir.path());
    EXPECT_FALSE(again->DamageNotice()) << c.what << ": the fresh store is sound";
    EXPECT_EQ(again->GetInt("Monedas"), std::optional<int32_t>(1));
  }
}

TEST(PreferenceStore, SecondDamageKeepsTheFirstSetAsideFile) {
  TempDir dir;
  std::string path = dir / PreferenceStore::kFileName;
  tav::test::WriteFile(path, "first");
  // The returned store is closed at once. This open has moved "first" aside and left a fresh
  // store, which the next line overwrites with new damage.
  OpenOk(dir.path());
  tav::test::WriteFile(path, "second");
  auto s = OpenOk(dir.path());
  EXPECT_NE(s->DamageNotice()->find("damaged-2"), std::string::npos);
  EXPECT_EQ(tav::test::ReadFile(path + ".damaged-1"), "first");
  EXPECT_EQ(tav::test::ReadFile(path + ".damaged-2"), "second");
}

TEST(PreferenceStore, UnusableFolderIsAnErrorNotACrash) {
  TempDir dir;
  tav::test::WriteFile(dir / "file", "x");
  // A regular file stands where a parent folder is needed, so the folder cannot be created
  // whatever the user's permissions.
  auto s = PreferenceStore::OpenAt(dir / "file/sub");
  ASSERT_FALSE(s);
  EXPECT_NE(s.error().find("data folder"), std::string::npos) << s.error();
}

TEST(PreferenceStore, LogOnlyShrinksWhenCheckpointIsCalled) {
  TempDir dir;
  auto s = OpenOk(dir.path());
  std::string wal = dir / (std::string(PreferenceStore::kFileName) + "-wal");
  std::string big(4000, 'x');
  // Only ten keys are rewritten, so the data stays small while the log takes about 6 MB of values,
  // well past the 4,096,000 bytes checked below.
  for (int i = 0; i < 1500; ++i) ASSERT_TRUE(s->SetString("k" + std::to_string(i % 10), big + std::to_string(i)));
  // SQLite's own default would have checkpointed and restarted the log after
  // 1000 pages; ours keeps growing.
  EXPECT_GT(fs::file_size(wal), 1000u * 4096u);
  ASSERT_TRUE(s->Checkpoint());
  EXPECT_EQ(fs::file_size(wal), 0u);
  // The last i below 1500 that ends in 3 is 1493, so this is the newest value of k3, read after
  // the log was emptied.
  EXPECT_EQ(s->GetString("k3"), std::optional<std::string>(big + "1493"));
  EXPECT_EQ(s->IntegrityCheck().value(), "ok");
}

TEST(PreferenceStore, CurrentStoreCanBeSwappedAndRestored) {
  TempDir a, b;
  // Holds whatever store was current before, and the last line puts it back, so other tests in the
  // same process do not see these temporary stores.
  auto saved = PreferenceStore::ReplaceCurrent(OpenOk(a.path()));
  ASSERT_TRUE(PreferenceStore::Current().SetString("k", "a"));
  ASSERT_TRUE(PreferenceStore::Open(b.path()));
  EXPECT_FALSE(PreferenceStore::Current().HasKey("k"));
  EXPECT_EQ(PreferenceStore::Current().Path(), b / PreferenceStore::kFileName);
  PreferenceStore::CloseCurrent();
  EXPECT_FALSE(PreferenceStore::HasCurrent());
  PreferenceStore::ReplaceCurrent(std::move(saved));
}

}  // namespace

TEST(PreferenceStore, TransactionCommitsAllWritesOrNone) {
  TempDir dir;
  {
    auto store = OpenOk(dir.path());
    ASSERT_TRUE(store);
    {
      PreferenceStore::Transaction tx(*store);
      ASSERT_TRUE(tx.begun());
      ASSERT_TRUE(store->SetString("Ana", "<Personaje />"));
      ASSERT_TRUE(store->SetInt("Monedas", 5));
      // No commit: leaving the scope takes both writes back.
    }
    EXPECT_FALSE(store->HasKey("Ana"));
    EXPECT_FALSE(store->HasKey("Monedas"));
    // Declared after the store, so it is destroyed first and never outlives the connection it
    // works on.
    PreferenceStore::Transaction tx(*store);
    ASSERT_TRUE(store->SetString("Ana", "<Personaje />"));
    ASSERT_TRUE(store->SetInt("Monedas", 5));
    ASSERT_TRUE(tx.Commit());
  }
  // Opened again after the scope has closed the first store, which shows the commit reached the
  // file and not just that connection.
  auto reopened = OpenOk(dir.path());
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetString("Ana"), "<Personaje />");
  EXPECT_EQ(reopened->GetInt("Monedas"), 5);
}

TEST(PreferenceStore, CountsWritesUntilTheNextCheckpoint) {
  TempDir dir;
  auto store = OpenOk(dir.path());
  ASSERT_TRUE(store);
  EXPECT_EQ(store->writesSinceCheckpoint(), 0);
  EXPECT_GT(store->secondsSinceLastWrite(), 1e6) << "nothing written yet";
  ASSERT_TRUE(store->SetInt("Monedas", 1));
  // A delete counts as a write just like a set, which gives the 2 expected next.
  ASSERT_TRUE(store->Delete("Monedas"));
  EXPECT_EQ(store->writesSinceCheckpoint(), 2);
  EXPECT_LT(store->secondsSinceLastWrite(), 5);
  ASSERT_TRUE(store->Checkpoint());
  EXPECT_EQ(store->writesSinceCheckpoint(), 0);
}

namespace {

// A stamp moves with every write anyone makes and stays put otherwise, so a
// caller may trust a value it read while the stamp is unchanged.
TEST(PreferenceStore, StampMovesWithEveryWriteAndOnlyThen) {
  TempDir dir;
  auto s = OpenOk(dir.path());
  ASSERT_TRUE(s);
  ASSERT_TRUE(s->SetString("personajes", "list"));
  struct Case {
    const char* what;
    std::function<void()> act;
    bool moves;
  };
  const std::vector<Case> cases = {
      {"a read", [&] { (void)s->Get("personajes"); }, false},
      {"a checkpoint", [&] { ASSERT_TRUE(s->Checkpoint()); }, false},
      {"a set", [&] { ASSERT_TRUE(s->SetInt("Monedas", 1)); }, true},
      {"a delete of a missing key", [&] { ASSERT_TRUE(s->Delete("none")); }, true},
      {"a rolled-back write",
       [&] {
         PreferenceStore::Transaction tx(*s);
         ASSERT_TRUE(s->SetString("personajes", "other"));
       },
       true},
      {"another connection's commit",
       [&] {
         auto other = OpenOk(dir.path());
         ASSERT_TRUE(other && other->SetString("personajes", "theirs"));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto before = s->CurrentStamp();
    ASSERT_TRUE(before) << before.error();
    c.act();
    auto after = s->CurrentStamp();
    ASSERT_TRUE(after) << after.error();
    EXPECT_EQ(*before == *after, !c.moves);
  }
  EXPECT_EQ(s->GetString("personajes"), "theirs");
  auto again = OpenOk(dir.path());
  ASSERT_TRUE(again);
  EXPECT_FALSE(*again->CurrentStamp() == *s->CurrentStamp()) << "each store object stamps on its own";
}

}  // namespace

namespace {

// Short and long values (which are written differently) over a new key, a
// key holding the other kind and a key holding a value of the other length:
// one row per key, read back exactly, also after reopening.
TEST(PreferenceStore, EveryLengthOfValueReplacesWhatTheKeyHeld) {
  TempDir dir;
  auto s = OpenOk(dir.path());
  ASSERT_TRUE(s);
  // Two lengths sit on either side of 64 KiB, so an off-by-one at that border would show. Every
  // ordered pair is tried, giving 25 keys such as "0-10".
  const std::vector<size_t> lengths = {0, 10, 64 * 1024 - 1, 64 * 1024, 200 * 1024};
  std::map<std::string, std::string> expected;
  for (size_t first : lengths) {
    for (size_t second : lengths) {
      std::string key = std::to_string(first) + "-" + std::to_string(second);
      ASSERT_TRUE(s->SetString(key, std::string(first, 'a')));
      // Makes each key go from string to integer and back to string, so the last set has to change
      // the kind of the row as well as its content.
      ASSERT_TRUE(s->SetInt(key, 7));
      EXPECT_EQ(s->GetInt(key), 7) << key;
      std::string value(second, 'b');
      // A different last byte reveals a value whose tail was lost or misplaced. The check is
      // needed because back() on an empty string is undefined.
      if (!value.empty()) value.back() = 'c';
      ASSERT_TRUE(s->SetString(key, value));
      EXPECT_EQ(s->GetString(key), value) << key;
      expected[key] = value;
    }
  }
  // Needed before the assignment: the right-hand side runs first, so the file would otherwise be
  // opened again while the old store was still open.
  s.reset();
  s = OpenOk(dir.path());
  ASSERT_TRUE(s);
  auto keys = s->List();
  ASSERT_TRUE(keys);
  // A key stored twice, once per kind or length, would make this count larger than the map.
  ASSERT_EQ(keys->size(), expected.size());
  for (const auto& info : *keys) EXPECT_EQ(s->GetString(info.key), expected[info.key]) << info.key;
}

}  // namespace
