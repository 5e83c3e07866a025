// A store another connection holds is never set aside: what looks wrong
// while it is in use is judged only once this start holds it alone, and
// past the wait the open says that the folder is in use, changing nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "data/DataTestSupport.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using tav::PreferenceStore;
using tav::test::TempDir;

bool AnySetAside(const std::string& dir) {
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find("damaged") != std::string::npos) return true;
  return false;
}

class StoreInUse : public ::testing::Test {
 protected:
  void SetUp() override {
    PreferenceStore::SetBackgroundCheckOneIn(0);
    path_ = dir_ / PreferenceStore::kFileName;
    auto s = PreferenceStore::OpenAt(dir_.path());
    ASSERT_TRUE(s) << s.error();
    PreferenceStore::Transaction tx(**s);
    for (int i = 0; i < 200; ++i)
      ASSERT_TRUE((*s)->SetString("key" + std::to_string(i), std::string(900, static_cast<char>('a' + i % 26))));
    ASSERT_TRUE(tx.Commit());
  }
  void TearDown() override { PreferenceStore::SetBackgroundCheckOneIn(16); }

  // As a background check that found damage leaves it: marked for a full
  // check at the next open.
  void Mark() {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version=1", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  PreferenceStore::OpenOptions Briefly() {
    PreferenceStore::OpenOptions o;
    o.wait = std::chrono::milliseconds(200);
    return o;
  }

  TempDir dir_;
  std::string path_;
};

TEST_F(StoreInUse, SuspectedDamageWaitsForTheOtherConnectionAndChangesNothing) {
  auto app = PreferenceStore::OpenAt(dir_.path());
  ASSERT_TRUE(app) << app.error();
  Mark();
  {  // the table's root page damaged behind everyone's back
    std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(4096);
    f << std::string(64, '\x7f');
  }
  const std::string before = tav::test::ReadFile(path_);
  auto cli = PreferenceStore::OpenAt(dir_.path(), Briefly());
  ASSERT_FALSE(cli);
  EXPECT_EQ(cli.problem(), tav::Problem::InUse);
  EXPECT_NE(cli.error().find("in use"), std::string::npos) << cli.error();
  EXPECT_FALSE(AnySetAside(dir_.path()));
  EXPECT_TRUE(tav::test::ReadFile(path_) == before) << "nothing was changed";

  // Alone, the same start proves the damage and sets the file aside.
  app->reset();
  auto later = PreferenceStore::OpenAt(dir_.path(), Briefly());
  ASSERT_TRUE(later) << later.error();
  ASSERT_TRUE((*later)->DamageNotice());
  EXPECT_TRUE(fs::exists(path_ + ".damaged-1"));
}

TEST_F(StoreInUse, AFalseAlarmWhileInUseOpensTheStoreAsItIs) {
  auto app = PreferenceStore::OpenAt(dir_.path());
  ASSERT_TRUE(app) << app.error();
  Mark();  // marked, but every page is sound
  auto cli = PreferenceStore::OpenAt(dir_.path(), Briefly());
  ASSERT_TRUE(cli) << cli.error();
  EXPECT_FALSE((*cli)->DamageNotice());
  EXPECT_EQ((*cli)->GetString("key7"), std::optional<std::string>(std::string(900, 'h')));
  EXPECT_FALSE(AnySetAside(dir_.path()));
}

}  // namespace
