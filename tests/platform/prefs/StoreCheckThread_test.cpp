// Start-up checks of the store stay cheap yet damage is still found: a file
// cut short is set aside at once, and a damaged page, which only the full
// check sees, is found by the background check and set aside at the next
// start; a sound store is never marked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/DataTestSupport.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using tav::PreferenceStore;
using tav::test::TempDir;

class StoreCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_ / PreferenceStore::kFileName;
    auto s = PreferenceStore::OpenAt(dir_.path());
    ASSERT_TRUE(s) << s.error();
    PreferenceStore::Transaction tx(**s);
    for (int i = 0; i < 300; ++i)
      ASSERT_TRUE((*s)->SetString("key" + std::to_string(i), std::string(900, static_cast<char>('a' + i % 26))));
    ASSERT_TRUE(tx.Commit());
  }  // closing folds the log into the file
  void TearDown() override { PreferenceStore::SetBackgroundCheckOneIn(16); }

  void Overwrite(uintmax_t offset, const std::string& bytes) {
    std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::unique_ptr<PreferenceStore> Open() {
    auto s = PreferenceStore::OpenAt(dir_.path());
    EXPECT_TRUE(s) << s.error();
    return s ? std::move(*s) : nullptr;
  }

  TempDir dir_;
  std::string path_;
};

TEST_F(StoreCheck, AFileCutShortIsSetAsideAtStart) {
  PreferenceStore::SetBackgroundCheckOneIn(0);
  fs::resize_file(path_, fs::file_size(path_) - 4096);
  auto s = Open();
  ASSERT_TRUE(s && s->DamageNotice());
  EXPECT_TRUE(fs::exists(path_ + ".damaged-1"));
}

TEST_F(StoreCheck, ADamagedPageIsFoundInTheBackgroundAndSetAsideAtTheNextStart) {
  PreferenceStore::SetBackgroundCheckOneIn(1);
  Overwrite(fs::file_size(path_) / 2 + 8, std::string(64, '\x7f'));
  {
    auto s = Open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->DamageNotice()) << "start-up itself does not read every page";
    s->FinishBackgroundCheck();
  }
  PreferenceStore::SetBackgroundCheckOneIn(0);
  auto again = Open();
  ASSERT_TRUE(again && again->DamageNotice()) << "the next start ran the full check";
  EXPECT_TRUE(fs::exists(path_ + ".damaged-1"));
}

TEST_F(StoreCheck, ASoundStoreIsNeverMarked) {
  PreferenceStore::SetBackgroundCheckOneIn(1);
  for (int i = 0; i < 3; ++i) {
    auto s = Open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->DamageNotice());
    EXPECT_EQ(s->GetString("key7"), std::optional<std::string>(std::string(900, 'h')));
    if (i < 2) s->FinishBackgroundCheck();  // the last one is stopped by closing
  }
}

}  // namespace
