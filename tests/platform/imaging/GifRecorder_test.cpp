// The recorder component: what it keeps, what it refuses, how saving is
// spread over frames, its file names and its folder.
#include "platform/imaging/GifRecorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "data/DataTestSupport.h"
#include "platform/imaging/GifFileReader.h"
#include "platform/imaging/GifWriter.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

// Runs recorders on a fake screen with a temporary save folder. The default folder is set before
// any recorder exists, because a recorder creates its folder while starting up.
class GifRecorderTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    GifRecorder::SetDefaultSaveFolder((fs::path(dir_.path()) / "camera").string());
  }
  // A recorder whose "screen" is 40 × 40 pixels, all of the value of the
  // number of frames read so far.
  GifRecorder& Make(int w = 8, int h = 8) {
    GameObject* go = scene().CreateObject("Main Camera");
    auto& r = go->AddComponent<GifRecorder>();
    r.width = w;
    r.height = h;
    r.SetCaptureArea([] { return PixelRect{0, 0, 40, 40}; });
    // Each read fills the picture with one value, 1 for the first, so scaling to 8 × 8 cannot
    // change it and a stored byte tells which read it came from. The count is cut to a byte, so
    // this holds for up to 255 reads.
    r.SetFrameSource([this](const PixelRect& a, std::vector<uint8_t>& rgb) {
      rgb.assign(static_cast<size_t>(a.w * a.h * 3), static_cast<uint8_t>(++reads_));
      return true;
    });
    Frames(1);  // Start
    return r;
  }
  TempDir dir_;
  int reads_ = 0;
};

TEST_F(GifRecorderTest, StartsPausedAndKeepsTheLastThreeSecondsOfFour) {
  GifRecorder& r = Make();
  EXPECT_EQ(r.state(), GifRecorder::State::Paused);
  Frames(30);
  EXPECT_EQ(reads_, 0);  // paused: nothing read
  ASSERT_TRUE(r.Record());
  Frames(240);            // four seconds at 60 frames a second
  EXPECT_EQ(reads_, 60);  // 15 a second
  ASSERT_EQ(r.bufferedFrames(), 45u);

  // Save and look at what the worker gets: the 45 newest frames, oldest first.
  std::vector<int> firstBytes;
  r.SetWriter([&](const GifJob& job, const std::function<void(float)>&) {
    for (size_t i = 0; i < job.frameCount(); ++i) firstBytes.push_back(job.pixels[i * job.frameBytes()]);
    return GifResult{true, job.folder + "/" + job.fileName + ".gif", ""};
  });
  ASSERT_TRUE(r.Save("x"));
  Frames(10);
  r.WaitForWorker();
  ASSERT_EQ(firstBytes.size(), 45u);
  for (int i = 0; i < 45; ++i) EXPECT_EQ(firstBytes[static_cast<size_t>(i)], 16 + i);
}

TEST_F(GifRecorderTest, PreparesOverSeveralFramesThenHandsOverAndRefusesMeanwhile) {
  GifRecorder& r = Make();
  int done = 0;
  std::atomic<int> saved{0};
  std::string savedPath;
  r.OnPreProcessingDone = [&] { ++done; };
  r.OnFileSaved = [&](int, const std::string& p) {
    savedPath = p;
    ++saved;
  };
  EXPECT_FALSE(r.Save("empty"));  // no frames yet
  EXPECT_TRUE(Log::Contains("no frames"));
  r.Record();
  Frames(180);
  ASSERT_EQ(r.bufferedFrames(), 45u);
  ASSERT_TRUE(r.Save("GifCapture-20240305140709"));
  EXPECT_EQ(r.state(), GifRecorder::State::PreProcessing);
  int readsBefore = reads_;
  int frames = 0;
  // The limit of 100 ends the loop if preparation never finishes; 45 / 8 rounded up gives the 6
  // passes expected below.
  while (r.state() == GifRecorder::State::PreProcessing && frames < 100) {
    // Every refusal while preparing, and no recording.
    EXPECT_FALSE(r.Record());
    EXPECT_FALSE(r.Pause());
    EXPECT_FALSE(r.Save("again"));
    EXPECT_EQ(done, 0);
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 6);  // 45 frames, 8 a frame
  // The recorder was recording when Save was called, so an unchanged count shows that capture
  // stops while frames are prepared.
  EXPECT_EQ(reads_, readsBefore);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(r.state(), GifRecorder::State::Paused);
  r.WaitForWorker();
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(savedPath, (fs::path(dir_.path()) / "camera" / "GifCapture-20240305140709.gif").string());
  DecodedGif g = ReadGif(savedPath);
  EXPECT_EQ(g.rgba.size(), 45u);
  EXPECT_EQ(g.w, 8);
  EXPECT_TRUE(r.Record());  // allowed again
}

TEST_F(GifRecorderTest, DestroyingTheRecorderWaitsForTheFileBeingWritten) {
  GifRecorder& r = Make(64, 64);
  r.SetWriter([](const GifJob& job, const std::function<void(float)>& progress) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a slow disk
    return WriteGif(job, progress);
  });
  r.Record();
  Frames(60);
  ASSERT_TRUE(r.Save("closing"));
  while (r.state() == GifRecorder::State::PreProcessing) Frames(1);
  // No frame runs between this call and the checks, so destroying must itself wait for the slow
  // writer; returning early would leave the finished name missing.
  scene().Destroy(r.gameObject());  // the app closes
  fs::path camera = fs::path(dir_.path()) / "camera";
  EXPECT_TRUE(fs::exists(camera / "closing.gif"));
  EXPECT_FALSE(fs::exists(camera / ".closing.gif.part"));
}

TEST_F(GifRecorderTest, KeepsASleepingWindowAwakeOnlyWhileBusy) {
  GifRecorder& r = Make();
  // Seconds until the scene next asks for a frame, which is how long an idle window could sleep.
  auto due = [&] { return scene().NextScheduledTime() - Time::time(); };
  EXPECT_GT(due(), 1.0);  // idle: nothing asks for frames
  r.Record();
  for (int i = 0; i < 30; ++i) {
    EXPECT_LE(due(), 1.0 / 15) << i;
    Frames(1);
  }
  r.Pause();
  Frames(10);
  EXPECT_GT(due(), 1.0);
  // Atomic because the test sets it while the worker polls it. Holding the writer keeps the
  // recorder busy through the 30 frames below: about 6 preparing, the rest writing.
  std::atomic<bool> release{false};
  r.SetWriter([&](const GifJob& job, const std::function<void(float)>&) {
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return GifResult{true, job.folder + "/x.gif", ""};
  });
  ASSERT_TRUE(r.Save("x"));
  for (int i = 0; i < 30; ++i) {  // preparing, then the worker writing
    EXPECT_LE(due(), 1.0 / 15) << i;
    Frames(1);
  }
  // Must come before WaitForWorker, which would otherwise wait for ever on the looping writer.
  release = true;
  r.WaitForWorker();
  Frames(10);
  EXPECT_GT(due(), 1.0);
}

TEST_F(GifRecorderTest, HeightFollowsTheCaptureAreaWhenNotSet) {
  GifRecorder& r = Make(320, 0);
  // Replaced after the first frame, so the height has to come from the area in force when
  // recording: 320 × 20 / 40 = 160, where the earlier square area would give 320.
  r.SetCaptureArea([] { return PixelRect{0, 0, 40, 20}; });
  r.Record();
  Frames(1);
  EXPECT_EQ(r.frameWidth(), 320);
  EXPECT_EQ(r.frameHeight(), 160);
}

TEST_F(GifRecorderTest, FileNamesAreTheLocalTimeInFourteenDigits) {
  EXPECT_EQ(GifRecorder::FileNameAt(Time::TicksFromDate(2024, 3, 5, 14, 7, 9)), "GifCapture-20240305140709");
  // The added ticks stay within the same second and must be cut off; rounding up would move the
  // name into the year 2000.
  EXPECT_EQ(GifRecorder::FileNameAt(Time::TicksFromDate(1999, 12, 31, 23, 59, 59) + 9999999),
            "GifCapture-19991231235959");
  EXPECT_EQ(GifRecorder::FileNameAt(Time::TicksFromDate(2028, 2, 29, 0, 0, 0)), "GifCapture-20280229000000");
  Time::SetWallClockTicks(Time::TicksFromDate(2026, 12, 24, 0, 5, 1));
  EXPECT_EQ(GifRecorder::GenerateFileName(), "GifCapture-20261224000501");
}

TEST_F(GifRecorderTest, CreatesItsFolderAndRefusesWithoutHarmWhenItCannot) {
  fs::path camera = fs::path(dir_.path()) / "camera";
  ASSERT_FALSE(fs::exists(camera));
  Make();
  EXPECT_TRUE(fs::is_directory(camera));

  std::ofstream(fs::path(dir_.path()) / "plain") << "x";
  GameObject* go = scene().CreateObject("Other");
  auto& bad = go->AddComponent<GifRecorder>();
  // A folder below a regular file cannot be created whatever the user's rights, so this fails the
  // same way on every machine. The path is set before the frame in which the recorder starts.
  bad.saveFolder = (fs::path(dir_.path()) / "plain" / "gifs").string();
  Frames(1);
  EXPECT_TRUE(Log::Contains("cannot create or write the folder"));
  EXPECT_FALSE(bad.Record());
  EXPECT_EQ(bad.state(), GifRecorder::State::Paused);
  EXPECT_FALSE(bad.Save("x"));
}

}  // namespace
}  // namespace tav::test
