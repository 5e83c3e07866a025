// The real binary records a GIF with the editor's GIF button: one file named
// after the local time in the camera folder, 45 frames of 320 × 320 (the last
// three seconds of the four recorded, at 15 frames a second), looping for ever.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <numeric>
#include <regex>

#include "data/DataTestSupport.h"
#include "platform/imaging/GifFileReader.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

TEST(GifEndToEnd, TheGifButtonWritesALoopingGifOfTheLastThreeSeconds) {
  TempDir dir;
  fs::path camera = fs::path(dir.path()) / "DCIM" / "Tavrelo";  // missing: the app creates it
  std::string cmd = "env -u DISPLAY '" TAVRELO_BINARY "' --headless --scene Editor --scenario '" TAVRELO_SOURCE_DIR
                    "/tests/media/fixtures/gif.scenario' --data-dir '" +
                    dir.path() + "/data' --gallery-dir '" + dir.path() + "/gallery' --camera-dir '" + camera.string() +
                    "' --fresh --screenshot-dir '" + dir.path() + "/shots' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int st = pclose(p);
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << out;

  std::vector<fs::path> files;
  for (auto& e : fs::directory_iterator(camera)) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u) << "exactly one file, and no temporary one left";
  EXPECT_TRUE(std::regex_match(files[0].filename().string(), std::regex(R"(GifCapture-20\d{12}\.gif)"))) << files[0];
  EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "gallery" / files[0].filename()));

  DecodedGif g = ReadGif(files[0].string());
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.w, 320);
  EXPECT_EQ(g.h, 320);
  EXPECT_EQ(g.rgba.size(), 45u);
  EXPECT_EQ(g.loops, 0);
  EXPECT_EQ(std::accumulate(g.delaysMs.begin(), g.delaysMs.end(), 0), 3000);
  // The character field, not the editor's buttons: the top-left corner is
  // the field's sky, not the pink top bar or its frame.
  const uint8_t* px = g.rgba[0].data();
  EXPECT_GT(px[2], px[0]) << "expected the sky blue at the corner";
  EXPECT_GT(fs::file_size(files[0]), 1000u);
}

}  // namespace
}  // namespace tav::test
