// A data folder the app may read but not write, and a disk with no room:
// each told apart from damage, each with its own sentence, nothing set
// aside and nothing lost. Faults come through an SQLite VFS that stands in
// for the disk; a real tmpfs and real permissions are used where the test
// may have them.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "data/DataTestSupport.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/FaultVfs.h"

namespace {

namespace fs = std::filesystem;
using tav::PreferenceStore;
using tav::Problem;
using tav::test::FaultVfs;
using tav::test::TempDir;

PreferenceStore::OpenOptions Faulty() { return PreferenceStore::OpenOptions{FaultVfs::Name()}; }

// A store with one of each kind of value, closed again.
void Fill(const std::string& dir) {
  auto s = PreferenceStore::OpenAt(dir);
  ASSERT_TRUE(s) << s.error();
  ASSERT_TRUE((*s)->SetInt("Monedas", 40));
  ASSERT_TRUE((*s)->SetString("Ana", "<Personaje />"));
}

// Only the store file and its log companions; nothing set aside.
void ExpectNothingSetAside(const std::string& dir) {
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
}

void ExpectUnchanged(const std::string& dir) {
  FaultVfs::Reset();
  auto s = PreferenceStore::OpenAt(dir);
  ASSERT_TRUE(s) << s.error();
  EXPECT_FALSE((*s)->DamageNotice());
  EXPECT_EQ((*s)->GetInt("Monedas"), std::optional<int32_t>(40));
  EXPECT_EQ((*s)->GetString("Ana"), std::optional<std::string>("<Personaje />"));
  EXPECT_FALSE((*s)->HasKey("new"));
  ExpectNothingSetAside(dir);
}

// Every kind of write is refused with `text` and `problem`, and counted.
void ExpectWritesRefused(PreferenceStore& s, const char* text, Problem problem) {
  int before = s.RefusalCount();
  tav::Status results[] = {s.SetString("new", "x"), s.SetInt("Monedas", 1), s.Delete("Ana")};
  for (const auto& r : results) {
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), text);
    EXPECT_EQ(r.problem(), problem);
  }
  {
    PreferenceStore::Transaction tx(s);
    tav::Status w = tx.begun() ? s.SetString("new", "y") : tx.begun();
    tav::Status committed = w ? tx.Commit() : w;
    ASSERT_FALSE(committed);
    EXPECT_EQ(committed.error(), text);
    EXPECT_EQ(committed.problem(), problem);
  }
  EXPECT_GE(s.RefusalCount(), before + 4);
  EXPECT_EQ(s.LastRefusal(), text);
}

class PreferenceStoreAccess : public ::testing::Test {
 protected:
  void TearDown() override { FaultVfs::Reset(); }
  TempDir dir_;
};

TEST_F(PreferenceStoreAccess, ReadOnlyFolderOrFileOpensReadOnlyAndRefusesEveryWrite) {
  for (bool wholeFolder : {true, false}) {
    SCOPED_TRACE(wholeFolder ? "read-only folder" : "read-only store file");
    TempDir dir;
    Fill(dir.path());
    FaultVfs::ReadOnlyPaths().insert(wholeFolder ? dir.path() : dir / PreferenceStore::kFileName);
    auto s = PreferenceStore::OpenAt(dir.path(), Faulty());
    ASSERT_TRUE(s) << s.error();
    EXPECT_TRUE((*s)->ReadOnly());
    EXPECT_FALSE((*s)->DamageNotice());
    EXPECT_EQ((*s)->AccessNotice(), std::optional<std::string>(PreferenceStore::kReadOnlyText));
    EXPECT_EQ((*s)->GetInt("Monedas"), std::optional<int32_t>(40)) << "everything can be read";
    EXPECT_EQ((*s)->GetString("Ana"), std::optional<std::string>("<Personaje />"));
    EXPECT_EQ((*s)->List()->size(), 2u);
    ExpectWritesRefused(**s, PreferenceStore::kReadOnlyText, Problem::ReadOnly);
    EXPECT_TRUE((*s)->Checkpoint()) << "nothing to fold in, not an error";
    s->reset();
    ExpectUnchanged(dir.path());
  }
}

TEST_F(PreferenceStoreAccess, ReadOnlyFolderWithoutAStoreReadsAsEmpty) {
  FaultVfs::ReadOnlyPaths().insert(dir_.path());
  auto s = PreferenceStore::OpenAt(dir_.path(), Faulty());
  ASSERT_TRUE(s) << s.error();
  EXPECT_TRUE((*s)->ReadOnly());
  EXPECT_FALSE((*s)->HasKey("Monedas"));
  EXPECT_EQ((*s)->SetInt("Monedas", 1).problem(), Problem::ReadOnly);
  EXPECT_FALSE(fs::exists(dir_ / PreferenceStore::kFileName)) << "nothing is created in a read-only folder";
}

TEST_F(PreferenceStoreAccess, FullDiskRefusesTheWriteAndKeepsTheStore) {
  Fill(dir_.path());
  {
    auto s = PreferenceStore::OpenAt(dir_.path(), Faulty());
    ASSERT_TRUE(s) << s.error();
    EXPECT_FALSE((*s)->ReadOnly());
    FaultVfs::DiskFull() = true;
    ExpectWritesRefused(**s, PreferenceStore::kDiskFullText, Problem::DiskFull);
    EXPECT_EQ((*s)->GetInt("Monedas"), std::optional<int32_t>(40)) << "the connection still reads";
    // Room again: writing works on the same connection.
    FaultVfs::DiskFull() = false;
    EXPECT_TRUE((*s)->SetInt("Monedas", 40));
  }
  ExpectUnchanged(dir_.path());
}

// A real small tmpfs, filled up, then remounted read-only: only where the
// test may mount (root with the capability); elsewhere the VFS cases above
// stand for it.
TEST_F(PreferenceStoreAccess, RealFullAndReadOnlyFileSystem) {
  std::string mnt = dir_ / "mnt";
  fs::create_directories(mnt);
  if (mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=256k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
  struct Unmount {
    std::string at;
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{mnt};
  std::string data = mnt + "/data";
  Fill(data);
  {
    auto s = PreferenceStore::OpenAt(data);
    ASSERT_TRUE(s) << s.error();
    // Fill what is left of the file system, then ask for more.
    { std::ofstream(mnt + "/filler", std::ios::binary) << std::string(256 * 1024, 'x'); }
    tav::Status w = (*s)->SetString("new", std::string(64 * 1024, 'y'));
    ASSERT_FALSE(w);
    EXPECT_EQ(w.error(), PreferenceStore::kDiskFullText);
    EXPECT_EQ(w.problem(), Problem::DiskFull);
  }
  fs::remove(mnt + "/filler");
  ExpectUnchanged(data);

  ASSERT_EQ(mount(nullptr, mnt.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  auto s = PreferenceStore::OpenAt(data);
  ASSERT_TRUE(s) << s.error();
  EXPECT_TRUE((*s)->ReadOnly());
  EXPECT_EQ((*s)->GetInt("Monedas"), std::optional<int32_t>(40));
  EXPECT_EQ((*s)->SetInt("Monedas", 1).error(), PreferenceStore::kReadOnlyText);
  ExpectNothingSetAside(data);
}

// Real permissions: only as a user they bind (root ignores them).
TEST_F(PreferenceStoreAccess, RealReadOnlyPermissions) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  Fill(dir_.path());
  chmod(dir_.path().c_str(), 0555);
  auto s = PreferenceStore::OpenAt(dir_.path());
  chmod(dir_.path().c_str(), 0755);
  ASSERT_TRUE(s) << s.error();
  EXPECT_TRUE((*s)->ReadOnly());
  EXPECT_EQ((*s)->GetInt("Monedas"), std::optional<int32_t>(40));
  EXPECT_EQ((*s)->SetInt("Monedas", 1).error(), PreferenceStore::kReadOnlyText);
  s->reset();
  ExpectUnchanged(dir_.path());
}

}  // namespace
