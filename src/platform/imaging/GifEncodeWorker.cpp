#include "platform/imaging/GifEncodeWorker.h"

namespace tav {

GifEncodeWorker::GifEncodeWorker(Callbacks callbacks, Writer writer)
    : callbacks_(std::move(callbacks)), writer_(std::move(writer)) {
  if (!writer_)
    writer_ = [](const GifJob& job, const std::function<void(float)>& progress) { return WriteGif(job, progress); };
  thread_ = std::thread([this] { Run(); });
}

GifEncodeWorker::~GifEncodeWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so Run can't miss it between testing its condition and going to sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void GifEncodeWorker::Submit(GifJob job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void GifEncodeWorker::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

size_t GifEncodeWorker::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return queue_.size() + (busy_ ? 1 : 0);
}

void GifEncodeWorker::Run() {
  for (;;) {
    GifJob job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Jobs already handed over are finished even when stopping.
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // An empty queue here means stopping_ woke the thread.
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
    }
    const int id = job.id;
    GifResult result = writer_(job, [this, id](float f) {
      if (callbacks_.progress) callbacks_.progress(id, f);
    });
    job = GifJob{};  // free the frames before reporting
    if (callbacks_.done) callbacks_.done(id, result);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Cleared only after done has returned, so WaitIdle also covers the callback; calling
      // WaitIdle from a callback would block forever.
      busy_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace tav
