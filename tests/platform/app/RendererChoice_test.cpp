// The window's renderer choice and this machine's memory of it, with a
// double for the machine: no GL renderer is made where it could only be
// thrown away, and one display's answer is never taken for another's.
#include "platform/app/RendererChoice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tav {
namespace {

namespace fs = std::filesystem;

struct FakeMachine : RendererProbe {
  bool noDevice = false;
  std::string key = "video=x11 display=:1 devices=renderD128,";
  std::optional<bool> gl = true;  // what making a GL renderer gives: on the processor?
  int made = 0, dropped = 0;

  bool GlCanOnlyBeSoftware() override { return noDevice; }
  std::string MachineKey() override { return key; }
  std::optional<bool> MakeAccelerated() override {
    ++made;
    return gl;
  }
  void DropAccelerated() override { ++dropped; }
};

class RendererChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tav-renderer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string File() const { return (dir_ / "cache" / "renderer.txt").string(); }
  fs::path dir_;
};

TEST_F(RendererChoiceTest, ASoftwareOnlyDisplayMakesItsGlRendererOnlyAtTheFirstStart) {
  FakeMachine m;  // a graphics device, but the display's GL is llvmpipe
  RendererMemory memory(File());
  EXPECT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
  EXPECT_EQ(m.made, 1);
  EXPECT_EQ(m.dropped, 1);
  // The next starts read the answer back and make nothing to throw away.
  for (int start = 0; start < 2; ++start) {
    RendererMemory again(File());
    EXPECT_EQ(ChooseRenderer(m, again), RendererKind::Software);
  }
  EXPECT_EQ(m.made, 1);
  EXPECT_EQ(m.dropped, 1);
}

TEST_F(RendererChoiceTest, AnotherDisplayOrDeviceSetIsAskedAgain) {
  FakeMachine m;
  RendererMemory memory(File());
  ASSERT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
  // The same machine with its real GPU display: asked, and kept accelerated.
  FakeMachine gpu;
  gpu.key = "video=x11 display=:0 devices=renderD128,";
  gpu.gl = false;
  EXPECT_EQ(ChooseRenderer(gpu, memory), RendererKind::Accelerated);
  EXPECT_EQ(gpu.made, 1);
  EXPECT_EQ(gpu.dropped, 0);
  // Both answers are kept side by side.
  EXPECT_EQ(memory.Recall(m.key), RendererKind::Software);
  EXPECT_EQ(memory.Recall(gpu.key), RendererKind::Accelerated);
  // A remembered "accelerated" is checked again, and corrected when the
  // driver now draws on the processor.
  gpu.gl = true;
  EXPECT_EQ(ChooseRenderer(gpu, memory), RendererKind::Software);
  EXPECT_EQ(gpu.made, 2);
  EXPECT_EQ(memory.Recall(gpu.key), RendererKind::Software);
}

TEST_F(RendererChoiceTest, NoDeviceNoKeyOrNoRendererNeverTrustAStaleAnswer) {
  {
    // No graphics device at all: nothing is made and nothing written.
    FakeMachine m;
    m.noDevice = true;
    RendererMemory memory(File());
    EXPECT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
    EXPECT_EQ(m.made, 0);
    EXPECT_FALSE(fs::exists(File()));
  }
  {
    // A display whose key cannot be told is asked every time.
    FakeMachine m;
    m.key.clear();
    RendererMemory memory(File());
    EXPECT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
    EXPECT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
    EXPECT_EQ(m.made, 2);
  }
  {
    // No accelerated renderer could be made: software, remembered.
    FakeMachine m;
    m.gl = std::nullopt;
    RendererMemory memory(File());
    EXPECT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
    EXPECT_EQ(m.dropped, 0);
    EXPECT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
    EXPECT_EQ(m.made, 1);
  }
  {
    // No memory file at all ("" or an unwritable place) still chooses right.
    for (const std::string& file : {std::string(), std::string("/proc/no/such/renderer.txt")}) {
      FakeMachine m;
      RendererMemory memory(file);
      EXPECT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
      EXPECT_EQ(ChooseRenderer(m, memory), RendererKind::Software);
      EXPECT_EQ(m.made, 2);
    }
  }
}

TEST_F(RendererChoiceTest, TheFileKeepsTheLatestAnswersAndSkipsDamagedLines) {
  fs::create_directories(fs::path(File()).parent_path());
  {
    std::ofstream out(File());
    out << "garbage\nsoftware \nmaybe video=x11 display=:5\nsoftware video=x11 display=:4\n";
  }
  RendererMemory memory(File());
  EXPECT_EQ(memory.Recall("video=x11 display=:4"), RendererKind::Software);
  EXPECT_EQ(memory.Recall("video=x11 display=:5"), std::nullopt);
  for (size_t i = 0; i < RendererMemory::kKept + 3; ++i)
    memory.Remember("display=" + std::to_string(i), RendererKind::Accelerated);
  // The newest kKept are kept, the oldest forgotten.
  EXPECT_EQ(memory.Recall("display=" + std::to_string(RendererMemory::kKept + 2)), RendererKind::Accelerated);
  EXPECT_EQ(memory.Recall("display=3"), RendererKind::Accelerated);
  EXPECT_EQ(memory.Recall("display=2"), std::nullopt);
  EXPECT_EQ(memory.Recall("video=x11 display=:4"), std::nullopt);
  std::ifstream in(File());
  size_t lines = 0;
  for (std::string l; std::getline(in, l);) ++lines;
  EXPECT_EQ(lines, RendererMemory::kKept);
}

}  // namespace
}  // namespace tav
