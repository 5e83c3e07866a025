// Writing GIF files: what a viewer reads back (close to the frames, still
// parts exactly still), the frame timing, and that a failed or unfinished
// write leaves no file under the real name.
#include "platform/imaging/GifWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <numeric>

#include "data/DataTestSupport.h"
#include "platform/imaging/GifFileReader.h"
#include "platform/imaging/ImagingFixtures.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

// Frames of a photo-like picture with a square that moves one step a frame.
GifJob MovingSquare(const std::string& folder, int frames, int w = 64, int h = 48) {
  // Frames are appended back to back, so frame f starts at f × w × h × 3. The square covers rows
  // 10 to 19 with no check against h, so h must be at least 20; columns stop at w. Zero frames
  // give a job with a size but no pixels, which the failure test uses.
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

// Hidden names are listed too, so a leftover temporary file shows up. Sorted because directory
// order is unspecified.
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

  // One progress call a frame, with the last one reporting the whole job.
  ASSERT_EQ(progress.size(), 12u);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);

  DecodedGif g = ReadGif(r.path);
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.w, 64);
  EXPECT_EQ(g.h, 48);
  ASSERT_EQ(g.rgba.size(), 12u);
  EXPECT_EQ(g.loops, 0);  // for ever
  // 7 and 6 hundredths of a second, which the reader returns in milliseconds.
  EXPECT_EQ(g.delaysMs[0], 70);
  EXPECT_EQ(g.delaysMs[1], 60);
  const size_t px = static_cast<size_t>(64 * 48);
  for (size_t f = 0; f < g.rgba.size(); ++f) {
    Pixels rgb(px * 3);
    for (size_t i = 0; i < px; ++i) {
      ASSERT_EQ(g.rgba[f][i * 4 + 3], 255) << "frame " << f << " pixel " << i << " is not opaque";
      for (int k = 0; k < 3; ++k) rgb[i * 3 + static_cast<size_t>(k)] = g.rgba[f][i * 4 + static_cast<size_t>(k)];
    }
    // Each frame is held against its own source pixels. 30 dB allows a mean squared error of about
    // 65, some 8 levels a channel, which leaves room for palette rounding.
    EXPECT_GE(Psnr(rgb.data(), job.pixels.data() + f * px * 3, px * 3), 30.0) << "frame " << f;
  }
}

// The frames a viewer shows, RGB.
std::vector<Pixels> ShownFrames(const DecodedGif& g) {
  std::vector<Pixels> out;
  for (const auto& f : g.rgba) {
    Pixels rgb(f.size() / 4 * 3);
    for (size_t i = 0; i < f.size() / 4; ++i)
      for (size_t k = 0; k < 3; ++k) rgb[i * 3 + k] = f[i * 4 + k];
    out.push_back(std::move(rgb));
  }
  return out;
}

TEST(GifWriter, WhatDoesNotChangeIsShownExactlyAsBefore) {
  // A square moves over a photo-like picture: wherever two frames in a row
  // are equal, the viewer's two pictures are equal too (no crawling, no
  // flicker), and wherever they differ the pictures follow.
  TempDir dir;
  GifJob job = MovingSquare(dir.path(), 12);
  GifResult r = WriteGif(job, {});
  ASSERT_TRUE(r.ok) << r.error;
  std::vector<Pixels> shown = ShownFrames(ReadGif(r.path));
  ASSERT_EQ(shown.size(), 12u);
  const size_t px = static_cast<size_t>(job.width * job.height);
  for (size_t f = 1; f < shown.size(); ++f) {
    const uint8_t* before = job.pixels.data() + (f - 1) * px * 3;
    const uint8_t* now = job.pixels.data() + f * px * 3;
    int still = 0, moved = 0;
    for (size_t i = 0; i < px; ++i) {
      if (std::memcmp(before + i * 3, now + i * 3, 3) == 0) {
        ++still;
        ASSERT_EQ(std::memcmp(&shown[f - 1][i * 3], &shown[f][i * 3], 3), 0) << "frame " << f << " pixel " << i;
      } else if (std::memcmp(&shown[f - 1][i * 3], &shown[f][i * 3], 3) != 0) {
        ++moved;
      }
    }
    EXPECT_GT(still, 0);
    EXPECT_GT(moved, 0) << "frame " << f << " shows nothing of the move";
  }
}

TEST(GifWriter, OddClipsStillReadBackFaithfully) {
  TempDir dir;
  struct Case {
    std::string name;
    std::function<GifJob()> make;
    double floor;  // dB, every frame
  } cases[] = {
      {"one frame", [&] { return MovingSquare(dir.path(), 1); }, 35.0},
      {"frames all alike",
       [&] {
         GifJob j = MovingSquare(dir.path(), 1);
         for (int k = 0; k < 5; ++k) j.pixels.insert(j.pixels.end(), j.pixels.begin(), j.pixels.begin() + 64 * 48 * 3);
         return j;
       },
       35.0},
      // Every pixel a little brighter each frame: a viewer that kept earlier
      // colours too long would drift away from the picture.
      {"slow fade",
       [&] {
         GifJob j = MovingSquare(dir.path(), 0);
         Pixels base = PhotoLike(64, 48);
         for (int f = 0; f < 40; ++f)
           for (uint8_t v : base) j.pixels.push_back(static_cast<uint8_t>(std::min(255, v / 2 + f * 2)));
         return j;
       },
       35.0},
      {"random colours",
       [&] {
         GifJob j = MovingSquare(dir.path(), 0);
         for (uint32_t f = 0; f < 3; ++f) {
           Pixels p = Noise(64, 48, f);
           j.pixels.insert(j.pixels.end(), p.begin(), p.end());
         }
         return j;
       },
       24.0},
  };
  for (const auto& c : cases) {
    GifJob job = c.make();
    job.fileName = "odd";
    GifResult r = WriteGif(job, {});
    ASSERT_TRUE(r.ok) << c.name << ": " << r.error;
    std::vector<Pixels> shown = ShownFrames(ReadGif(r.path));
    ASSERT_EQ(shown.size(), job.frameCount()) << c.name;
    for (size_t f = 0; f < shown.size(); ++f)
      EXPECT_GE(Psnr(shown[f].data(), job.pixels.data() + f * job.frameBytes(), job.frameBytes()), c.floor)
          << c.name << ", frame " << f;
    if (c.name == "frames all alike") {
      // The repeats cost next to nothing.
      GifJob one = MovingSquare(dir.path(), 1);
      one.fileName = "one";
      GifResult single = WriteGif(one, {});
      ASSERT_TRUE(single.ok);
      EXPECT_LT(fs::file_size(r.path), fs::file_size(single.path) + 5 * 40) << c.name;
      fs::remove(single.path);
    }
    fs::remove(r.path);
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
    // Adding 1 gives r1, r4 and r0: distinct names, so no case runs into another's file, and no
    // minus sign.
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
  // The caller learns the name really used from the result, so r.path must carry the suffix.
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
