// The background scene load on the real clock: a worker thread reads and
// parses the file while frames run, and the main thread builds in slices.
// Built and run under ThreadSanitizer too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "support/EngineReset.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

TEST(SceneLoadThread, WorkerParsesWhileFramesRunAndTheSlicedBuildTakesOver) {
  ResetEngine();
  // The build budget is a time span, so it has to be measured on the real clock here.
  Time::SetVirtual(false);
  const std::string previous = SceneLoader::AssetDir();
  // The process id keeps test runs at the same time out of each other's directories.
  const fs::path dir = fs::temp_directory_path() / ("tav_thread_scenes_" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  {
    // The inner block closes the stream, so the whole file is on disk before the worker opens it.
    std::ofstream out(dir / "scenes" / "Wide.xml");
    out << "<scene name=\"Wide\">";
    // Each round writes a parent and a child, 800 objects in all, enough work for the tiny budget
    // to spread over several frames.
    for (int i = 0; i < 400; ++i)
      out << "<object name=\"o" << i << "\" pos=\"" << i << ",0,0\"><object name=\"c" << i << "\"/></object>";
    out << "</scene>";
  }
  SceneLoader::SetAssetDir(dir.string());
  SceneManager::SetBackgroundBudget(0.0002, 16);

  auto op = SceneManager::LoadSceneAsync("Wide");
  int frames = 0;
  // A load that never finishes then fails the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!op->isDone && std::chrono::steady_clock::now() < deadline) {
    SceneManager::Pump();
    Scene::Current().Frame(1.0f / 60.0f);
    ++frames;
    std::this_thread::yield();
  }
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(op->error.empty()) << op->error;
  EXPECT_EQ(Scene::Current().name(), "Wide");
  EXPECT_NE(Scene::Current().FindIncludingInactive("o399/c399"), nullptr);
  EXPECT_GT(frames, 2) << "the load spread over frames";

  // The budget and asset directory are global settings, so they are put back for the tests that
  // follow.
  SceneManager::SetBackgroundBudget(0.004, 16);
  SceneLoader::SetAssetDir(previous);
  fs::remove_all(dir);
  ResetEngine();
}

}  // namespace
}  // namespace tav::test
