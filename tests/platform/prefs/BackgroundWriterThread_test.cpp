// The background writer under ThreadSanitizer: bursts handed over from the
// main thread while the worker writes, the latest value of each key wins,
// and Flush returns only once everything is on disk.
#include <gtest/gtest.h>

#include <string>

#include "data/DataTestSupport.h"
#include "platform/prefs/BackgroundWriter.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

TEST(BackgroundWriterThread, BurstsEndWithTheLatestValueOfEachKeyOnDisk) {
  tav::test::TempDir dir;
  {
    auto store = tav::PreferenceStore::OpenAt(dir.path());
    ASSERT_TRUE(store);
    tav::BackgroundWriter writer(dir.path());
    for (int i = 0; i < 200; ++i) {
      writer.Write("a", "a" + std::to_string(i));
      if (i % 3 == 0) writer.Write("b", "b" + std::to_string(i));
      // The main thread keeps using its own connection meanwhile.
      ASSERT_TRUE((*store)->SetInt("main", i));
    }
    writer.Flush();
    EXPECT_EQ(writer.lastError(), "");
    EXPECT_GE(writer.writes(), 2);
    EXPECT_LE(writer.writes(), 267) << "bursts are folded, not written one by one";
    EXPECT_EQ((*store)->GetString("a"), std::optional<std::string>("a199"));
    EXPECT_EQ((*store)->GetString("b"), std::optional<std::string>("b198"));
    writer.Write("c", "last");
  }  // the writer's destructor finishes what was handed over
  auto store = tav::PreferenceStore::OpenAt(dir.path());
  ASSERT_TRUE(store);
  EXPECT_EQ((*store)->GetString("c"), std::optional<std::string>("last"));
}

}  // namespace
