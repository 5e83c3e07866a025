// Writing GIF files: what a viewer reads back, the frame timing, and that a
// failed or unfinished write leaves no file under the real name.
#include "platform/imaging/GifWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "data/DataTestSupport.h"
#include "platform/imaging/GifFileReader.h"
#include "platform/imaging/ImagingFixtures.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

// Frames of a photo-like picture with a square that moves one step a frame.
GifJob MovingSquare(const std::string& folder, int frames, int w = 64, int h = 48) {
  GifJob job;
  job.folder = folder;
  job.fileName = "GifCapture-20240305140709";
  job.width = w;
  job.height = h;
  Pixels base = PhotoLike(w, h);
  for (int f = 0; f < frames; ++f) {
    Pixels p = base;
    for (int y = 10; y < 20; ++y)
      for (int x = f * 2; x < f * 2 + 10 && x < w; ++x)
        for (int k = 0; k < 3; ++k) p[static_cast<size_t>((y * w + x) * 3 + k)] = k == 2 ? 255 : 20;
    job.pixels.insert(job.pixels.end(), p.begin(), p.end());
  }
  return job;
}

std::vector<std::string> Files(const fs::path& dir) {
  std::vector<std::string> out;
  for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(GifFrameDelays, KeepTheRealSpeedInHundredths) {
  struct Case {
    int frames, fps;
    std::vector<uint16_t> first;
    int total;
  } cases[] = {
      {45, 15, {7, 6, 7, 7, 6, 7}, 300},  // 3 s at 15 fps
      {10, 10, {10, 10, 10}, 100},
      {30, 30, {3, 4, 3}, 100},
      {4, 0, {7, 6, 7, 7}, 27},  // a rate of 0 falls back to 15
  };
  for (const auto& c : cases) {
    auto d = GifFrameDelays(c.frames, c.fps);
    ASSERT_EQ(d.size(), static_cast<size_t>(c.frames));
    EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), d.begin())) << c.frames << "@" << c.fps;
    EXPECT_EQ(std::accumulate(d.begin(), d.end(), 0), c.total) << c.frames << "@" << c.fps;
  }
  EXPECT_TRUE(GifFrameDelays(0, 15).empty());
}

TEST(GifWriter, WritesAnOpaqueLoopingAnimationAViewerReadsBackFaithfully) {
  TempDir dir;
  GifJob job = MovingSquare(dir.path(), 12);
  std::vector<float> progress;
  GifResult r = WriteGif(job, [&](float f) { progress.push_back(f); });
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.path, (fs::path(dir.path()) / "GifCapture-20240305140709.gif").string());
  EXPECT_EQ(Files(dir.path()), std::vector<std::string>{"GifCapture-20240305140709.gif"});

  ASSERT_EQ(progress.size(), 12u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);

  DecodedGif g = ReadGif(r.path);
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.w, 64);
  EXPECT_EQ(g.h, 48);
  ASSERT_EQ(g.rgba.size(), 12u);
  EXPECT_EQ(g.loops, 0);  // for ever
  EXPECT_EQ(g.delaysMs[0], 70);
  EXPECT_EQ(g.delaysMs[1], 60);
  const size_t px = static_cast<size_t>(64 * 48);
  for (size_t f = 0; f < g.rgba.size(); ++f) {
    Pixels rgb(px * 3);
    for (size_t i = 0; i < px; ++i) {
      ASSERT_EQ(g.rgba[f][i * 4 + 3], 255) << "frame " << f << " pixel " << i << " is not opaque";
      for (int k = 0; k < 3; ++k) rgb[i * 3 + static_cast<size_t>(k)] = g.rgba[f][i * 4 + static_cast<size_t>(k)];
    }
    EXPECT_GE(Psnr(rgb.data(), job.pixels.data() + f * px * 3, px * 3), 30.0) << "frame " << f;
  }
}

TEST(GifWriter, RepeatCountsReachTheLoopBlock) {
  TempDir dir;
  struct Case {
    int repeat;
    std::optional<int> loops;
  } cases[] = {{0, 0}, {3, 3}, {-1, std::nullopt}};
  for (const auto& c : cases) {
    GifJob job = MovingSquare(dir.path(), 2);
    job.fileName = "r" + std::to_string(c.repeat + 1);
    job.repeat = c.repeat;
    GifResult r = WriteGif(job, {});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(ReadGif(r.path).loops, c.loops) << c.repeat;
  }
}

TEST(GifWriter, ANameAlreadyTakenIsNeverReplaced) {
  TempDir dir;
  GifJob job = MovingSquare(dir.path(), 2);
  std::ofstream(fs::path(dir.path()) / "GifCapture-20240305140709.gif") << "earlier";
  GifResult r = WriteGif(job, {});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(fs::path(r.path).filename(), "GifCapture-20240305140709-1.gif");
  std::ifstream in(fs::path(dir.path()) / "GifCapture-20240305140709.gif");
  std::string first;
  in >> first;
  EXPECT_EQ(first, "earlier");
}

TEST(GifWriter, FailuresLeaveNoFileBehind) {
  TempDir dir;
  // A folder that cannot exist (below a regular file), a cancelled write and
  // a job without frames.
  std::ofstream(fs::path(dir.path()) / "plain") << "x";
  GifJob blocked = MovingSquare((fs::path(dir.path()) / "plain" / "sub").string(), 3);
  GifResult r = WriteGif(blocked, {});
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());

  GifJob job = MovingSquare(dir.path(), 6);
  bool cancel = false;
  int frames = 0;
  r = WriteGif(
      job, [&](float) { cancel = ++frames == 3; }, &cancel);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(frames, 3);

  GifJob empty = MovingSquare(dir.path(), 0);
  EXPECT_FALSE(WriteGif(empty, {}).ok);
  EXPECT_EQ(Files(dir.path()), std::vector<std::string>{"plain"});
}

}  // namespace
}  // namespace tav::test
