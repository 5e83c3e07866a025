#include "platform/render/DecodeQueue.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace tav {

int DecodeQueue::DefaultThreads() {
  const unsigned n = std::thread::hardware_concurrency();
  return static_cast<int>(std::clamp(n > 1 ? n - 1 : 1u, 1u, 3u));
}

DecodeQueue::DecodeQueue(int threads) {
  for (int i = 0; i < std::max(1, threads); ++i) workers_.emplace_back([this] { Work(false); });
  workers_.emplace_back([this] { Work(true); });
}

DecodeQueue::~DecodeQueue() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (auto& w : workers_) w.join();
  for (Done& d : done_) FreeSurface(d.surface);
}

namespace {

// Marks the surfaces whose pixels are a mapping of their own (userdata).
int g_mapped = 0;

size_t MappedLength(const SDL_Surface* s) {
  const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t bytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
  return (bytes + page - 1) / page * page + page;
}

// An ARGB8888 surface for a worker to fill. Its pixels are a private
// mapping, not heap memory: a worker allocating from its own heap arena
// would keep freed pixels there, out of reach of the other threads (tens of
// megabytes over the budget), and the main thread allocating them grows its
// heap while the workers fault in pages of that same heap, which stalls the
// frame that asked. A mapping is returned to the system when freed. An
// inaccessible last page keeps neighbouring mappings from merging, so
// unmapping one never waits for a worker filling another. The pixels are not
// cleared: the decoder overwrites every one (a chunk that fails is freed
// unseen). Free with DecodeQueue::FreeSurface.
SDL_Surface* MappedSurface(int w, int h) {
  if (w <= 0 || h <= 0 || w > (1 << 14) || h > (1 << 14)) return nullptr;
  const int pitch = w * 4;
  const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t len = (static_cast<size_t>(pitch) * static_cast<size_t>(h) + page - 1) / page * page + page;
  void* pixels = ::mmap(nullptr, len, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) return nullptr;
  if (::mprotect(static_cast<char*>(pixels) + len - page, page, PROT_NONE) != 0) {
    ::munmap(pixels, len);
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    ::munmap(pixels, len);
    return nullptr;
  }
  s->userdata = &g_mapped;
  return s;
}

}  // namespace

void DecodeQueue::FreeSurface(SDL_Surface* s) {
  if (!s) return;
  if (s->userdata != &g_mapped) {
    SDL_FreeSurface(s);
    return;
  }
  void* pixels = s->pixels;
  const size_t len = MappedLength(s);
  SDL_FreeSurface(s);  // pixels are not SDL's (preallocated)
  ::munmap(pixels, len);
}

void DecodeQueue::Submit(int id, uint32_t version, PackChunk chunk) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back({id, version, std::move(chunk)});
    ++submitted_;
  }
  wake_.notify_all();
}

void DecodeQueue::Prefetch(std::vector<Request> batch) {
  if (batch.empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    submitted_ += batch.size();
    for (auto it = batch.rbegin(); it != batch.rend(); ++it) prefetch_.push_front(std::move(*it));
  }
  wake_.notify_all();
}

bool DecodeQueue::Demand(int id, uint32_t version) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (Running& r : runningJobs_)
      if (r.id == id && r.version == version) {
        r.demanded = true;
        return true;
      }
    auto it = std::find_if(prefetch_.begin(), prefetch_.end(),
                           [&](const Job& j) { return j.id == id && j.version == version; });
    if (it == prefetch_.end()) return false;
    queue_.push_back(std::move(*it));
    prefetch_.erase(it);
  }
  wake_.notify_all();
  return true;
}

void DecodeQueue::WaitDemands() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [&] {
    return queue_.empty() &&
           std::none_of(runningJobs_.begin(), runningJobs_.end(), [](const Running& r) { return r.demanded; });
  });
}

void DecodeQueue::DropPrefetches() {
  std::lock_guard<std::mutex> lock(mutex_);
  submitted_ -= prefetch_.size();
  prefetch_.clear();
  idle_.notify_all();
}

size_t DecodeQueue::prefetchesQueued() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return prefetch_.size();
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
  idle_.wait(lock, [&] { return queue_.empty() && prefetch_.empty() && running_ == 0; });
}

size_t DecodeQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return submitted_;
}

void DecodeQueue::Work(bool prefetcher) {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty() || (prefetcher && !prefetch_.empty()); });
    if (stop_) return;
    const bool demand = !queue_.empty();
    Job job = demand ? std::move(queue_.back()) : std::move(prefetch_.front());
    if (demand)
      queue_.pop_back();
    else
      prefetch_.pop_front();
    runningJobs_.push_back({job.id, job.version, demand});
    ++running_;
    Decode(std::move(job), lock);
  }
}

void DecodeQueue::Decode(Job job, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  Done d;
  d.id = job.id;
  d.version = job.version;
  d.surface = MappedSurface(job.chunk.width, job.chunk.height);
  if (!d.surface) {
    d.error = "cannot make a surface of " + std::to_string(job.chunk.width) + "x" + std::to_string(job.chunk.height);
  } else if (!DecodePackChunk(job.chunk, d.surface->pixels, d.surface->pitch, d.error, &d.absent)) {
    FreeSurface(d.surface);
    d.surface = nullptr;
  }

  lock.lock();
  done_.push_back(std::move(d));
  --running_;
  // This job's entry (others may have come and gone meanwhile).
  for (auto it = runningJobs_.begin(); it != runningJobs_.end(); ++it)
    if (it->id == job.id && it->version == job.version) {
      runningJobs_.erase(it);
      break;
    }
  idle_.notify_all();
}

}  // namespace tav
