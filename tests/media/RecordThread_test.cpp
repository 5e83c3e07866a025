// The worker thread's callbacks against the main thread (run under
// ThreadSanitizer in the tsan build): the progress, the saving flag, the file
// name and the resume request are handed over while the main thread keeps
// running frames and reading them; closing down waits for the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataTestSupport.h"
#include "media/Record.h"
#include "platform/draw/Screen.h"
#include "platform/imaging/GifEncodeWorker.h"
#include "platform/imaging/GifRecorder.h"
#include "platform/locale/NumberFormat.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

class RecordThread : public SceneTest {};

TEST_F(RecordThread, WorkerCallbacksAndTheGuiStepShareTheFieldsSafely) {
  TempDir dir;
  NumberFormat::SetDecimalSeparator(".");
  Screen::SetSize(216, 384);  // a small screen: the capture square is 205 pixels wide
  GifRecorder::SetDefaultSaveFolder(dir.path());
  GameObject* cam = scene().CreateObject("Main Camera");
  auto& recorder = cam->AddComponent<GifRecorder>();
  recorder.width = recorder.height = 48;
  int n = 0;
  recorder.SetFrameSource([&n](const PixelRect& a, std::vector<uint8_t>& rgb) {
    rgb.resize(static_cast<size_t>(a.w * a.h * 3));
    for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 7 + static_cast<size_t>(n));
    ++n;
    return true;
  });
  auto& rec = cam->AddComponent<Record>();
  Text* text = &scene().CreateObject("textoGif")->AddComponent<Text>();
  rec.textoaMostrar = text;
  Frames(1);

  for (int round = 0; round < 3; ++round) {
    rec.empezaraCapturar();
    Frames(241);
    // The main thread keeps running frames (GUI steps read the fields)
    // while the worker writes the progress and the file name.
    bool saved = false;
    for (int i = 0; i < 20000 && !saved; ++i) {
      Frames(1);
      saved = text->text == "File saved on Gallery, it might take a few minutes to show";
    }
    ASSERT_TRUE(saved) << "round " << round << ": " << text->text;
    EXPECT_EQ(recorder.state(), GifRecorder::State::Paused);
    EXPECT_FLOAT_EQ(rec.m_Progress, 100.0f);
  }
  recorder.WaitForWorker();
  size_t gifs = 0;
  for (auto& e : fs::directory_iterator(dir.path())) gifs += e.path().extension() == ".gif";
  EXPECT_GE(gifs, 1u);  // names may repeat within a second: "-1" then
  NumberFormat::ResetForTests();
}

TEST(GifEncodeWorkerThread, ClosingWaitsForTheFilesAlreadyHandedOver) {
  TempDir dir;
  std::atomic<int> done{0};
  std::vector<std::string> paths;
  std::mutex m;
  {
    GifEncodeWorker::Callbacks cb;
    cb.done = [&](int, const GifResult& r) {
      std::lock_guard<std::mutex> lock(m);
      if (r.ok) paths.push_back(r.path);
      ++done;
    };
    GifEncodeWorker worker(cb);
    for (int j = 0; j < 3; ++j) {
      GifJob job;
      job.id = j + 1;
      job.folder = dir.path();
      job.fileName = "g" + std::to_string(j);
      job.width = job.height = 64;
      job.pixels.assign(static_cast<size_t>(64 * 64 * 3 * 10), static_cast<uint8_t>(j * 40));
      worker.Submit(std::move(job));
    }
  }  // the destructor returns only once the three are written
  EXPECT_EQ(done, 3);
  ASSERT_EQ(paths.size(), 3u);
  for (const auto& p : paths) EXPECT_TRUE(fs::exists(p)) << p;
  for (auto& e : fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().extension(), ".gif") << "a temporary file was left: " << e.path();
}

}  // namespace
}  // namespace tav::test
