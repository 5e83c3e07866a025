// The GIF button's component: the count, the progress text, and the states
// of one recording driven by a virtual clock and a writer the test releases
// step by step.
#include "media/Record.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <filesystem>

#include "data/DataTestSupport.h"
#include "platform/draw/Screen.h"
#include "platform/locale/NumberFormat.h"
#include "platform/log/Log.h"
#include "platform/services/Gallery.h"
#include "support/SceneFixture.h"

namespace tav::test {
namespace {
namespace fs = std::filesystem;

TEST(Record, TheCountIsTheNearestSecondHalvesToEven) {
  const std::pair<float, int> cases[] = {{0.0f, 0}, {0.4f, 0}, {2.4f, 2},   {2.5f, 2}, {2.6f, 3},
                                         {3.5f, 4}, {4.0f, 4}, {59.4f, 59}, {61.2f, 1}};
  for (auto [t, shown] : cases) EXPECT_EQ(Record::SegundoMostrado(t), shown) << t;
}

TEST(Record, ProgressHasTwoDecimalsInTheUsersFormat) {
  struct Case {
    float percent;
    const char* sep;
    const char* text;
  } cases[] = {{37.5f, ",", "37,50%"},   {37.5f, ".", "37.50%"},      {0.0f, ",", "0,00%"},
               {100.0f, ".", "100.00%"}, {66.666664f, ",", "66,67%"}, {2.2222223f, ".", "2.22%"}};
  for (const auto& c : cases) EXPECT_EQ(Record::TextoProgreso(c.percent, c.sep), c.text) << c.percent;
  EXPECT_EQ(NumberFormat::SeparatorOfLocale("C"), ".");
  EXPECT_EQ(NumberFormat::SeparatorOfLocale("xx_NOWHERE.UTF-8"), ".");  // not installed: the plain point
}

TEST(Record, TheRecordedAreaIsTheCharacterFieldWhateverTheScreenShape) {
  struct Case {
    int w, h;
    PixelRect area;
  } cases[] = {
      {1080, 1920, {28, 738, 1024, 1024}},  // 9:16: the pictures' square
      {540, 960, {14, 369, 512, 512}},
      {1600, 1000, {533, 384, 534, 534}},   // landscape window: canvas letterboxed at the sides
      {1080, 2400, {28, 978, 1024, 1024}},  // taller: letterboxed at top and bottom
  };
  for (const auto& c : cases) {
    Screen::SetSize(c.w, c.h);
    PixelRect a = Record::AreaDelGif();
    EXPECT_EQ(std::vector<int>({a.x, a.y, a.w, a.h}), std::vector<int>({c.area.x, c.area.y, c.area.w, c.area.h}))
        << c.w << "x" << c.h;
  }
  Screen::SetSize(1080, 1920);
}

// A writer that reports only the progress steps the test hands it.
class GatedWriter {
 public:
  GifResult operator()(const GifJob& job, const std::function<void(float)>& progress) {
    for (;;) {
      std::unique_lock<std::mutex> lock(m_);
      cv_.wait(lock, [&] { return !steps_.empty(); });
      float f = steps_.front();
      steps_.pop_front();
      lock.unlock();
      if (f < 0) break;
      progress(f);
      lock.lock();
      ++acked_;
      cv_.notify_all();
    }
    std::lock_guard<std::mutex> lock(m_);
    ++acked_;
    cv_.notify_all();
    return GifResult{true, job.folder + "/" + job.fileName + ".gif", ""};
  }
  // Hands one step over (a fraction, or < 0 to finish) and waits until done.
  void Step(float f) {
    std::unique_lock<std::mutex> lock(m_);
    int want = acked_ + 1;
    steps_.push_back(f);
    cv_.notify_all();
    cv_.wait(lock, [&] { return acked_ >= want; });
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<float> steps_;
  int acked_ = 0;
};

class RecordStates : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    NumberFormat::SetDecimalSeparator(",");
    GifRecorder::SetDefaultSaveFolder((fs::path(dir_.path()) / "DCIM" / "Tavrelo").string());
    GameObject* cam = scene().CreateObject("Main Camera");
    recorder = &cam->AddComponent<GifRecorder>();
    recorder->width = recorder->height = 16;
    recorder->SetFrameSource([](const PixelRect& a, std::vector<uint8_t>& rgb) {
      rgb.assign(static_cast<size_t>(a.w * a.h * 3), 90);
      return true;
    });
    recorder->SetWriter([this](const GifJob& j, const std::function<void(float)>& p) { return writer(j, p); });
    rec = &cam->AddComponent<Record>();
    text = &scene().CreateObject("textoGif")->AddComponent<Text>();
    text->text = "idle";
    rec->textoaMostrar = text;
    fondo = scene().CreateObject("avisoGif");
    rec->fondoTexto = tav::Ref<GameObject>(fondo);
    Frames(1);
  }
  void TearDown() override {
    NumberFormat::ResetForTests();
    SceneTest::TearDown();
  }
  TempDir dir_;
  GatedWriter writer;
  GifRecorder* recorder = nullptr;
  Record* rec = nullptr;
  Text* text = nullptr;
  GameObject* fondo = nullptr;
};

TEST_F(RecordStates, OneGifFromThePressToTheSavedMessage) {
  using S = GifRecorder::State;
  // idle
  EXPECT_EQ(text->text, "idle");
  EXPECT_EQ(recorder->state(), S::Paused);
  EXPECT_TRUE(fs::is_directory(fs::path(dir_.path()) / "DCIM" / "Tavrelo"));  // made at start

  // counting
  rec->empezaraCapturar();
  EXPECT_EQ(text->text, "Processing GIF, do not touch any button");
  EXPECT_EQ(recorder->state(), S::Recording);
  std::vector<std::string> shown;
  for (int i = 0; i < 239; ++i) {
    Frames(1);
    if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  EXPECT_FALSE(Log::Contains("Empezar a capturar"));

  // preparing: four seconds after the press; the last count stays
  Frames(1);
  EXPECT_TRUE(Log::Contains("Empezar a capturar"));
  EXPECT_FALSE(rec->contando);
  EXPECT_EQ(recorder->state(), S::PreProcessing);
  EXPECT_EQ(text->text, "4");
  EXPECT_FALSE(rec->m_IsSaving);

  // encoding: the percentage, with the user's decimal comma
  for (int i = 0; i < 10 && recorder->state() == S::PreProcessing; ++i) Frames(1);
  EXPECT_EQ(recorder->state(), S::Paused);
  EXPECT_TRUE(rec->m_IsSaving);
  Frames(1);
  EXPECT_EQ(text->text, "0,00%");
  writer.Step(0.375f);
  Frames(1);
  EXPECT_EQ(text->text, "37,50%");
  writer.Step(1.0f);
  Frames(1);
  EXPECT_EQ(text->text, "100,00%");

  // saved: the message, the recorder paused again, nothing left to report
  writer.Step(-1);
  recorder->WaitForWorker();
  EXPECT_FALSE(rec->m_IsSaving);
  EXPECT_EQ(recorder->state(), S::Recording);  // the brief resume
  Frames(1);
  EXPECT_EQ(text->text, "File saved on Gallery, it might take a few minutes to show");
  EXPECT_EQ(recorder->state(), S::Paused);
  EXPECT_EQ(rec->lastFile(), "");
  Frames(30);
  EXPECT_EQ(text->text, "File saved on Gallery, it might take a few minutes to show");
  EXPECT_TRUE(fondo->activeSelf()) << "the message has its backing";
  EXPECT_EQ(recorder->state(), S::Paused);

  // The message is news: it goes a few seconds later, with its backing.
  Frames(static_cast<int>(Record::kSegundosDelAviso * 60) - 40);
  EXPECT_NE(text->text, "");
  Frames(20);
  EXPECT_EQ(text->text, "");
  EXPECT_FALSE(fondo->activeSelf());
  rec->empezaraCapturar();
  EXPECT_TRUE(fondo->activeSelf()) << "the next press shows the line again";
}

TEST_F(RecordStates, ASecondPressDoesNotCancelTheFirstSave) {
  rec->empezaraCapturar();
  Frames(120);
  rec->empezaraCapturar();  // two seconds later: the count starts again
  Frames(1);
  EXPECT_EQ(text->text, "0");
  Frames(120);  // the first save starts four seconds after the first press
  EXPECT_TRUE(Log::Contains("Empezar a capturar"));
  for (int i = 0; i < 10; ++i) Frames(1);
  writer.Step(-1);
  Frames(120);  // and the second one after the second press
  for (int i = 0; i < 10; ++i) Frames(1);
  writer.Step(-1);
  recorder->WaitForWorker();
  int saves = 0;
  for (const auto& l : Log::Lines()) saves += l == "Empezar a capturar";
  EXPECT_EQ(saves, 2);
}

// The controls over the character field stay out of the GIF: hidden from
// the press until the last pending save starts, then shown again; a control
// that was already hidden stays hidden.
TEST_F(RecordStates, TheFieldControlsAreHiddenWhileFramesAreTaken) {
  GameObject* boton = scene().CreateObject("boton");
  GameObject* oculto = scene().CreateObject("oculto");
  oculto->SetActive(false);
  rec->ocultarAlGrabar = {Ref<GameObject>(boton), Ref<GameObject>(oculto)};
  rec->empezaraCapturar();
  Frames(1);
  EXPECT_FALSE(boton->activeSelf());
  Frames(120);
  rec->empezaraCapturar();  // a second press while the first still records
  Frames(125);              // the first save has started
  EXPECT_TRUE(Log::Contains("Empezar a capturar"));
  EXPECT_FALSE(boton->activeSelf()) << "the second recording still runs";
  for (int i = 0; i < 10; ++i) Frames(1);
  writer.Step(-1);
  Frames(120);
  EXPECT_TRUE(boton->activeSelf()) << "shown again once the last save starts";
  EXPECT_FALSE(oculto->activeSelf());
  for (int i = 0; i < 10; ++i) Frames(1);
  writer.Step(-1);
  recorder->WaitForWorker();
}

// A GIF that cannot be written (a full disk) ends its saving state with a
// message, and the button works again.
TEST_F(RecordStates, AFailedWriteIsToldAndTheNextGifWorks) {
  bool fail = true;
  recorder->SetWriter([&](const GifJob& j, const std::function<void(float)>& p) {
    if (!fail) return writer(j, p);
    p(0.0667f);
    return GifResult{false, "", "cannot write the GIF: No space left on device"};
  });
  rec->empezaraCapturar();
  Frames(241);
  for (int i = 0; i < 10 && recorder->state() == GifRecorder::State::PreProcessing; ++i) Frames(1);
  recorder->WaitForWorker();
  Frames(1);
  EXPECT_FALSE(rec->m_IsSaving);
  EXPECT_EQ(text->text, Record::kTextoFallo);
  EXPECT_EQ(recorder->state(), GifRecorder::State::Paused);
  Frames(60);
  EXPECT_EQ(text->text, Record::kTextoFallo) << "the failure is not overwritten by a stale percentage";

  fail = false;
  rec->empezaraCapturar();
  Frames(241);
  for (int i = 0; i < 10 && recorder->state() == GifRecorder::State::PreProcessing; ++i) Frames(1);
  writer.Step(-1);
  recorder->WaitForWorker();
  Frames(1);
  EXPECT_EQ(text->text, "File saved on Gallery, it might take a few minutes to show");
}

// A gallery that hands each file to the user as a download as well (the
// browser's) is named in the saved message, which then promises no wait.
TEST_F(RecordStates, WhereTheGalleryAlsoHandsOverACopyTheSavedLineSaysWhere) {
  auto g = std::make_unique<MemoryGallery>();
  g->copies = CopiesTo::Downloads;
  GalleryService::SetCurrent(std::move(g));
  rec->empezaraCapturar();
  Frames(241);
  for (int i = 0; i < 10 && recorder->state() == GifRecorder::State::PreProcessing; ++i) Frames(1);
  writer.Step(-1);
  recorder->WaitForWorker();
  Frames(1);
  EXPECT_EQ(text->text, "GIF saved in Tavrelo and in your Downloads");
  GalleryService::SetCurrent(nullptr);
}

TEST_F(RecordStates, ASaveWithNothingRecordedIsRefusedAndTheCountStays) {
  recorder->SetFrameSource([](const PixelRect&, std::vector<uint8_t>&) { return false; });  // no picture
  rec->empezaraCapturar();
  Frames(241);
  EXPECT_TRUE(Log::Contains("save refused: no frames"));
  Frames(10);
  EXPECT_EQ(text->text, "4");
  EXPECT_FALSE(rec->m_IsSaving);
}

}  // namespace
}  // namespace tav::test
