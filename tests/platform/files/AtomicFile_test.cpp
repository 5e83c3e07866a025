// Files the app writes: new files never replace old ones, and partial files
// a killed run left behind are removed at the next start, nothing else.
#include "platform/files/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataTestSupport.h"

namespace tav::files {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(AtomicFile, NumberedNamesCountOnFromTheStem) {
  struct {
    const char* stem;
    const char* names[3];
  } cases[] = {
      {"capture7", {"capture7.JPG", "capture8.JPG", "capture9.JPG"}},
      {"Ana", {"Ana.JPG", "Ana-1.JPG", "Ana-2.JPG"}},
      {"R2D2", {"R2D2.JPG", "R2D3.JPG", "R2D4.JPG"}},
  };
  for (const auto& c : cases) {
    NameFor f = NumberedName(c.stem, ".JPG");
    for (int k = 0; k < 3; ++k) EXPECT_EQ(f(k), c.names[k]) << c.stem;
  }
}

TEST(AtomicFile, ANewFileTakesTheFirstFreeNameAndLeavesNoTemporary) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomic(dir / "Ana.tavrelo", {1}));
  ASSERT_TRUE(WriteFileAtomic(dir / "Ana-1.tavrelo", {2}));
  auto used = WriteNewFileAtomic(dir.path(), NumberedName("Ana", ".tavrelo"), {3, 3});
  ASSERT_TRUE(used) << used.error();
  EXPECT_EQ(*used, "Ana-2.tavrelo");
  EXPECT_EQ(ReadWholeFile(dir / "Ana.tavrelo")->size(), 1u);
  EXPECT_EQ(ReadWholeFile(dir / "Ana-2.tavrelo")->size(), 2u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

TEST(AtomicFile, StalePartialFilesGoAndEverythingElseStays) {
  TempDir dir;
  const char* partial[] = {".GifCapture-20240305140709.gif.part", ".capture3.JPG.tmp41_0", "Ana.JPG.tmp1234_7"};
  const char* kept[] = {"GifCapture-20240305140709.gif", "capture3.JPG", "notes.part", ".hidden", "a.tmp"};
  for (const char* n : partial) ASSERT_TRUE(WriteFileAtomic(dir / n, {1}));
  for (const char* n : kept) ASSERT_TRUE(WriteFileAtomic(dir / n, {1}));
  ASSERT_TRUE(WriteFileAtomic(dir / ".GifCapture-20990101000000.gif.part", {1}));  // being written now
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const char* n : partial) fs::last_write_time(dir / n, old);
  for (const char* n : kept) fs::last_write_time(dir / n, old);

  RemoveStalePartials(dir.path(), std::chrono::minutes(10));
  for (const char* n : partial) EXPECT_FALSE(fs::exists(dir / n)) << n;
  for (const char* n : kept) EXPECT_TRUE(fs::exists(dir / n)) << n;
  EXPECT_TRUE(fs::exists(dir / ".GifCapture-20990101000000.gif.part")) << "a recent one may be another run's";
}

}  // namespace
}  // namespace tav::files
