// The background writer under ThreadSanitizer: bursts handed over from the
// main thread while the worker writes, the latest value of each key wins,
// and Flush returns only once everything is on disk.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>

#include "data/DataTestSupport.h"
#include "platform/prefs/BackgroundWriter.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

TEST(BackgroundWriterThread, BurstsEndWithTheLatestValueOfEachKeyOnDisk) {
  tav::test::TempDir dir;
  {
    // The main thread's connection waits longer than the app's own bound, so
    // that slow durable commits on a loaded machine do not fail its writes:
    // the test is about what reaches the disk, not about the bound.
    tav::PreferenceStore::OpenOptions patient;
    patient.wait = std::chrono::seconds(60);
    auto store = tav::PreferenceStore::OpenAt(dir.path(), patient);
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

namespace {

// Another process holds the store's write lock for good: the writer keeps
// trying for a bounded time only, and closing it (quitting the app) gives up
// within seconds, saying why, instead of retrying for minutes.
TEST(BackgroundWriterThread, ABusyStoreIsGivenUpWithinSecondsWhenClosing) {
  tav::test::TempDir dir;
  ASSERT_TRUE(tav::PreferenceStore::OpenAt(dir.path()));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((dir / tav::PreferenceStore::kFileName).c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  {
    tav::BackgroundWriter writer(dir.path());
    writer.Write("autosave", "x");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(writer.Flush(std::chrono::milliseconds(1500))) << "nothing could be written";
    error = writer.lastError();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 8.0);
  EXPECT_NE(error.find("in use"), std::string::npos) << error;
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

}  // namespace
