#include "platform/render/DecodeQueue.h"

#include <SDL.h>

#include <algorithm>

namespace tav {

int DecodeQueue::DefaultThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(n > 1 ? n - 1 : 1u, 1u, 3u));
}

DecodeQueue::DecodeQueue(int threads) {
  for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { Work(); });
}

DecodeQueue::~DecodeQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& w : workers_) w.join();
  for (Done& d : done_)
    if (d.surface) SDL_FreeSurface(d.surface);
  for (Job& j : queue_)
    if (j.surface) SDL_FreeSurface(j.surface);
}

void DecodeQueue::Submit(int id, uint32_t version, PackChunk chunk) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, chunk.width, chunk.height, 32, SDL_PIXELFORMAT_ARGB8888);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({id, version, std::move(chunk), surface});
    ++submitted_;
  }
  wake_.notify_one();
}

std::vector<DecodeQueue::Done> DecodeQueue::TakeFinished() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Done> out;
  out.swap(done_);
  submitted_ -= out.size();
  return out;
}

void DecodeQueue::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [&] { return queue_.empty() && running_ == 0; });
}

size_t DecodeQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return submitted_;
}

void DecodeQueue::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    Job job = std::move(queue_.back());
    queue_.pop_back();
    ++running_;
    lock.unlock();

    Done d;
    d.id = job.id;
    d.version = job.version;
    d.surface = job.surface;
    if (!d.surface) {
      d.error = "cannot make a surface of " + std::to_string(job.chunk.width) + "x" + std::to_string(job.chunk.height);
    } else if (!DecodePackChunk(job.chunk, d.surface->pixels, d.surface->pitch, d.error)) {
      SDL_FreeSurface(d.surface);
      d.surface = nullptr;
    }

    lock.lock();
    done_.push_back(std::move(d));
    --running_;
    if (queue_.empty() && running_ == 0) idle_.notify_all();
  }
}

}  // namespace tav
