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
}

namespace {

// An ARGB8888 surface whose pixels are allocated but not cleared: the
// decoder overwrites every pixel (a chunk that fails to decode is freed
// unseen), so clearing them first would only double the work. The pixels
// are SIMD-aligned and owned by the surface exactly as
// SDL_CreateRGBSurfaceWithFormat makes them, so SDL_FreeSurface frees them.
SDL_Surface* UnclearedSurface(int w, int h) {
  if (w <= 0 || h <= 0 || w > (1 << 14) || h > (1 << 14)) return nullptr;
  const int pitch = w * 4;
  void* pixels = SDL_SIMDAlloc(static_cast<size_t>(pitch) * static_cast<size_t>(h));
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    SDL_SIMDFree(pixels);
    return nullptr;
  }
  s->flags = (s->flags & ~static_cast<Uint32>(SDL_PREALLOC)) | SDL_SIMD_ALIGNED;
  return s;
}

}  // namespace

void DecodeQueue::Submit(int id, uint32_t version, PackChunk chunk) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({id, version, std::move(chunk)});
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
    d.surface = UnclearedSurface(job.chunk.width, job.chunk.height);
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
