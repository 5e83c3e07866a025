#pragma once
// One background thread that writes GIF jobs in the order they come. The
// progress and done callbacks run on that thread; whoever receives them must
// hand what they carry over to the main thread safely.
//
// The destructor waits for the jobs already handed over (closing the app
// while a GIF is written waits for the file), then stops the thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/imaging/GifWriter.h"

namespace tav {

class GifEncodeWorker {
 public:
  struct Callbacks {
    std::function<void(int id, float fraction)> progress;
    // Called once per job: ok with the file's path, or not ok with why.
    std::function<void(int id, const GifResult& result)> done;
  };
  // How a job is written; WriteGif unless a test puts a double in.
  using Writer = std::function<GifResult(const GifJob&, const std::function<void(float)>& progress)>;

  explicit GifEncodeWorker(Callbacks callbacks, Writer writer = {});
  ~GifEncodeWorker();
  GifEncodeWorker(const GifEncodeWorker&) = delete;
  GifEncodeWorker& operator=(const GifEncodeWorker&) = delete;

  void Submit(GifJob job);
  // Blocks until every job handed over so far is done (tests, shutdown).
  void WaitIdle();
  // Jobs handed over and not yet done (any thread).
  size_t pending() const;

 private:
  void Run();
  Callbacks callbacks_;
  Writer writer_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<GifJob> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tav
