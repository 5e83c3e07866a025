#pragma once
// The animated-GIF recorder: a component on the camera object that keeps the
// last seconds of what the camera draws and saves them as a GIF.
//
// It starts paused. While recording it reads, at its frame rate and at the
// end of the frame, the capture area of the drawn screen (the whole screen
// unless SetCaptureArea says otherwise), scales it to its frame size and keeps
// the most recent frames of its buffer length in a ring. Save(name) first
// prepares the frames on the main thread over several frames (it neither
// records nor accepts a save, a record or a pause meanwhile), then calls the
// preparation-done action and hands the frames to its worker thread, which
// writes name + ".gif" into the save folder and calls the progress action
// after each frame and the file-saved action at the end — both on the worker
// thread.
//
// Scene fields: width (320), height (0: follows the capture area's aspect),
// framesPerSecond (15), bufferSize (seconds, 3), repeat (0: loop for ever,
// -1: play once, n: n repeats), quality (palette effort, 1 finest to 100
// fastest, 15), saveFolder (empty: the default folder set by the app).
//
// The save folder is created when the recorder starts. When it cannot be
// created or written, recording and saving are refused with a log line.
// Record and Pause may be called from any thread; everything else is main
// thread only. Destroying the recorder waits for the GIFs already handed to
// the worker; frames still being prepared are dropped and write nothing.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/imaging/FrameRing.h"
#include "platform/imaging/GifEncodeWorker.h"
#include "platform/scene/Component.h"

namespace tav {

// A rectangle of screen pixels, origin at the lower-left corner.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class GifRecorder : public Component {
 public:
  enum class State { Paused, Recording, PreProcessing };
  static constexpr int kFramesPreparedPerStep = 8;

  static void Describe(ComponentInfo& d);
  // The folder used when the scene sets none (the app sets it at start).
  static void SetDefaultSaveFolder(std::string folder);
  static const std::string& DefaultSaveFolder();

  int width = 320;
  int height = 0;
  int framesPerSecond = 15;
  float bufferSize = 3;
  int repeat = 0;
  int quality = 15;
  std::string saveFolder;

  // ---- actions (set them before saving; called as described above)
  std::function<void()> OnPreProcessingDone;
  std::function<void(int id, float fraction)> OnFileSaveProgress;
  std::function<void(int id, const std::string& path)> OnFileSaved;
  // Instead of OnFileSaved when the file could not be written (a full disk,
  // a folder gone): the reason, for the log. Worker thread.
  std::function<void(int id, const std::string& error)> OnFileFailed;
  // Drops the actions; once it returns none is running or will run.
  void ClearActions();

  // ---- operations; false (and a log line) when refused
  bool Record();
  bool Pause();
  bool Save(const std::string& fileName);
  // "GifCapture-" + the local time as yyyyMMddHHmmss.
  static std::string GenerateFileName();
  static std::string FileNameAt(uint64_t ticks);

  State state() const { return state_.load(); }
  size_t bufferedFrames() const { return ring_.size(); }
  int frameWidth() const { return frameW_; }
  int frameHeight() const { return frameH_; }
  // Blocks until the GIFs handed to the worker are written (tests).
  void WaitForWorker();

  // ---- where frames come from (tests and the app plug these in)
  void SetCaptureArea(std::function<PixelRect()> area) { area_ = std::move(area); }
  // Reads a screen rectangle as RGB, rows from the bottom up.
  using FrameSource = std::function<bool(const PixelRect&, std::vector<uint8_t>& rgb)>;
  void SetFrameSource(FrameSource source) { source_ = std::move(source); }
  void SetWriter(GifEncodeWorker::Writer writer) { writer_ = std::move(writer); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void EndOfFrame();
  void CaptureFrame();
  void PrepareStep();
  bool EnsureFolder();
  bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
  void Deliver(int id, const GifResult& r);
  // While recording, preparing or writing, keeps a delayed call due within a
  // frame period, so a window that sleeps when nothing changes still runs
  // frames at the recording rate and shows the progress and the end.
  void KeepAwake();
  bool Busy() const;
  bool awake_ = false;

  std::atomic<State> state_{State::Paused};
  std::atomic<bool> folderOk_{false};
  std::string folder_;  // set on the main thread before any worker exists
  std::thread::id mainThread_;
  int hook_ = 0;
  bool wasRecording_ = false;
  double sinceCapture_ = 0;
  int frameW_ = 0, frameH_ = 0;
  FrameRing ring_;
  std::vector<uint8_t> scratch_;
  GifJob job_;  // being prepared
  size_t prepared_ = 0;
  int nextId_ = 0;
  std::function<PixelRect()> area_;
  FrameSource source_;
  GifEncodeWorker::Writer writer_;
  std::mutex actionsMutex_;
  std::unique_ptr<GifEncodeWorker> worker_;
};

}  // namespace tav
