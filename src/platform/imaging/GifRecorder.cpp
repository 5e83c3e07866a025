#include "platform/imaging/GifRecorder.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/draw/Screen.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace tav {
namespace {

std::string& DefaultFolder() {
  static std::string f;
  return f;
}

// Civil date of a day count since 0001-01-01 (proleptic Gregorian).
void CivilFromDays(int64_t days0001, int& y, int& m, int& d) {
  // Counting years from 1 March puts the leap day at the end of the year. Day 0 gives z = 306,
  // then doy = 306 and mp = 10, which comes out as 0001-01-01.
  int64_t z = days0001 + 306;  // days since 0000-03-01
  // An era is 400 years, or 146097 days. The shift for negative z turns C++'s truncating division
  // into a floor, so doe is never negative.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The three corrections take out the leap days, so that dividing by 365 does not run into the
  // next year on the last day of a leap year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Five months in a row from March have 153 days (31+30+31+30+31), which lets a linear formula
  // replace a month table.
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February close the March-based year, so they belong to the next civil year.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

void GifRecorder::Describe(ComponentInfo& d) {
  d.Field("width", &GifRecorder::width);
  d.Field("height", &GifRecorder::height);
  d.Field("framesPerSecond", &GifRecorder::framesPerSecond);
  d.Field("bufferSize", &GifRecorder::bufferSize);
  d.Field("repeat", &GifRecorder::repeat);
  d.Field("quality", &GifRecorder::quality);
  d.Field("saveFolder", &GifRecorder::saveFolder);
}

void GifRecorder::SetDefaultSaveFolder(std::string folder) { DefaultFolder() = std::move(folder); }
const std::string& GifRecorder::DefaultSaveFolder() { return DefaultFolder(); }

// Ticks are 100 ns units counted from 0001-01-01. For example 36610000000 ticks are 3661 s and
// give "GifCapture-00010101010101".
std::string GifRecorder::FileNameAt(uint64_t ticks) {
  constexpr uint64_t kPerSecond = 10000000ULL;
  uint64_t secs = ticks / kPerSecond;
  int y = 1, mo = 1, d = 1;
  CivilFromDays(static_cast<int64_t>(secs / 86400), y, mo, d);
  uint64_t s = secs % 86400;
  char buf[64];
  std::snprintf(buf, sizeof buf, "GifCapture-%04d%02d%02d%02d%02d%02d", y, mo, d, static_cast<int>(s / 3600),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return buf;
}

std::string GifRecorder::GenerateFileName() { return FileNameAt(Time::NowTicks()); }

void GifRecorder::Awake() { mainThread_ = std::this_thread::get_id(); }

void GifRecorder::Start() {
  folder_ = saveFolder.empty() ? DefaultFolder() : saveFolder;
  EnsureFolder();
  hook_ = Scene::Current().AddHook(Scene::Phase::EndOfFrame, [this] { EndOfFrame(); });
}

// The hook goes first so that no further frame is captured or prepared. The worker's callbacks
// capture this and use actionsMutex_, so the worker has to end while the members still exist.
void GifRecorder::OnDestroy() {
  if (hook_) Scene::Current().RemoveHook(hook_);
  hook_ = 0;
  if (state_ == State::PreProcessing) {
    Log::Write("gif: recorder destroyed while preparing; nothing written");
    state_ = State::Paused;
  }
  worker_.reset();  // waits for the files already handed over
}

bool GifRecorder::EnsureFolder() {
  namespace fs = std::filesystem;
  if (folder_.empty()) {
    Log::Write("gif: no save folder");
    folderOk_ = false;
    return false;
  }
  std::error_code ec;
  fs::create_directories(folder_, ec);
  // The error of the creation is not consulted; what decides is whether a writable directory is
  // there afterwards.
  bool ok = fs::is_directory(folder_, ec) && ::access(folder_.c_str(), W_OK) == 0;
  if (!ok) Log::Write("gif: cannot create or write the folder " + folder_);
  folderOk_ = ok;
  return ok;
}

bool GifRecorder::Record() {
  if (state_ == State::PreProcessing) {
    Log::Write("gif: record refused while preparing frames");
    return false;
  }
  // Other threads go by the cached folderOk_ alone. Only the main thread, once Start has
  // registered the hook, tries the folder again, so a folder that has become usable is picked up.
  if (!folderOk_ && !(OnMainThread() && hook_ && EnsureFolder())) {
    Log::Write("gif: record refused: the save folder is not usable");
    return false;
  }
  State expected = State::Paused;
  state_.compare_exchange_strong(expected, State::Recording);
  // awake_ is a plain bool, so only the main thread may touch it.
  if (OnMainThread()) KeepAwake();
  return true;
}

bool GifRecorder::Busy() const { return state_ != State::Paused || (worker_ && worker_->pending() > 0); }

void GifRecorder::KeepAwake() {
  if (awake_ || !hook_) return;
  awake_ = true;
  // Half a period, about 33 ms at 15 fps. awake_ keeps a single call outstanding and is cleared
  // before calling KeepAwake again, which would otherwise return at its guard.
  Invoke(0.5f / static_cast<float>(std::max(1, framesPerSecond)), [this] {
    awake_ = false;
    if (Busy()) KeepAwake();
  });
}

bool GifRecorder::Pause() {
  State expected = State::Recording;
  // A failed exchange leaves the actual state in expected, so pausing a paused recorder counts as
  // success.
  if (state_.compare_exchange_strong(expected, State::Paused) || expected == State::Paused) return true;
  Log::Write("gif: pause refused while preparing frames");
  return false;
}

bool GifRecorder::Save(const std::string& fileName) {
  if (state_ == State::PreProcessing) {
    Log::Write("gif: save refused while preparing frames");
    return false;
  }
  if (ring_.empty()) {
    Log::Write("gif: save refused: no frames recorded");
    return false;
  }
  if (!EnsureFolder()) {
    Log::Write("gif: save refused: the save folder is not usable");
    return false;
  }
  // From here Record, Pause and Save are refused and EndOfFrame captures nothing, so the ring
  // stays still while it is copied. A recording in progress ends here.
  state_ = State::PreProcessing;
  job_ = GifJob{};
  job_.id = ++nextId_;
  job_.folder = folder_;
  job_.fileName = fileName;
  // The size of the frames in the ring, not the scene fields, which may have changed since the
  // capture.
  job_.width = frameW_;
  job_.height = frameH_;
  job_.framesPerSecond = framesPerSecond;
  job_.repeat = repeat;
  job_.quality = quality;
  job_.pixels.reserve(ring_.size() * ring_.frameBytes());
  prepared_ = 0;
  KeepAwake();
  return true;
}

void GifRecorder::WaitForWorker() {
  if (worker_) worker_->WaitIdle();
}

void GifRecorder::ClearActions() {
  std::lock_guard<std::mutex> lock(actionsMutex_);
  OnPreProcessingDone = nullptr;
  OnFileSaveProgress = nullptr;
  OnFileSaved = nullptr;
  OnFileFailed = nullptr;
}

void GifRecorder::EndOfFrame() {
  if (!isActiveAndEnabled()) return;
  State s = state_;
  if (s == State::PreProcessing) {
    PrepareStep();
  } else if (s == State::Recording) {
    const double period = 1.0 / std::max(1, framesPerSecond);
    if (!wasRecording_)
      sinceCapture_ = period;  // the first frame of a recording is kept at once
    else
      sinceCapture_ += Time::deltaTime();
    // A small tolerance: 1/60 s steps add up to 1/15 s only within rounding.
    if (sinceCapture_ + 1e-4 >= period) {
      sinceCapture_ = std::fmod(sinceCapture_ + 1e-4, period) - 1e-4;
      CaptureFrame();
    }
  }
  wasRecording_ = state_ == State::Recording;
}

void GifRecorder::CaptureFrame() {
  PixelRect r = area_ ? area_() : PixelRect{0, 0, Screen::width(), Screen::height()};
  if (r.w <= 0 || r.h <= 0) return;
  int fw = std::max(1, width);
  int fh = height > 0 ? height : std::max(1, static_cast<int>(std::lround(static_cast<double>(fw) * r.h / r.w)));
  size_t capacity = static_cast<size_t>(std::max(1L, std::lround(bufferSize * static_cast<float>(framesPerSecond))));
  if (fw != frameW_ || fh != frameH_ || capacity != ring_.capacity()) {
    frameW_ = fw;
    frameH_ = fh;
    ring_.Configure(capacity, static_cast<size_t>(fw) * static_cast<size_t>(fh) * 3);
  }
  bool ok = false;
  if (source_)
    ok = source_(r, scratch_);
  else if (Renderer* ren = Renderer::Current())
    ok = ren->ReadPixels(r.x, r.y, r.w, r.h, scratch_);
  if (!ok || scratch_.size() < static_cast<size_t>(r.w) * static_cast<size_t>(r.h) * 3) return;
  ScaleCropRgb(scratch_.data(), r.w, r.h, true, ring_.Next(), fw, fh);
  ring_.Commit();
}

void GifRecorder::PrepareStep() {
  // With 8 frames a step, 45 frames take six steps, the last one copying five.
  size_t end = std::min(ring_.size(), prepared_ + kFramesPreparedPerStep);
  for (; prepared_ < end; ++prepared_) {
    const uint8_t* f = ring_.Frame(prepared_);
    job_.pixels.insert(job_.pixels.end(), f, f + ring_.frameBytes());
  }
  if (prepared_ < ring_.size()) return;
  // job_ now holds copies of all frames, so the ring is free again. Being Paused before the action
  // runs lets that action call Record.
  state_ = State::Paused;
  {
    std::lock_guard<std::mutex> lock(actionsMutex_);
    if (OnPreProcessingDone) OnPreProcessingDone();
  }
  // Made once the first save is prepared and kept for later ones, so SetWriter has to come before
  // that.
  if (!worker_) {
    GifEncodeWorker::Callbacks cb;
    cb.progress = [this](int id, float f) {
      std::lock_guard<std::mutex> lock(actionsMutex_);
      if (OnFileSaveProgress) OnFileSaveProgress(id, f);
    };
    cb.done = [this](int id, const GifResult& r) { Deliver(id, r); };
    worker_ = std::make_unique<GifEncodeWorker>(std::move(cb), writer_);
  }
  worker_->Submit(std::move(job_));
  // A moved-from job has unspecified contents; this puts it back to defaults.
  job_ = GifJob{};
}

void GifRecorder::Deliver(int id, const GifResult& r) {
  std::lock_guard<std::mutex> lock(actionsMutex_);
  if (!r.ok) {
    Log::Write("gif: " + r.error);
    if (OnFileFailed) OnFileFailed(id, r.error);
    return;
  }
  if (OnFileSaved) OnFileSaved(id, r.path);
}

TAV_REGISTER_COMPONENT(GifRecorder)

}  // namespace tav
