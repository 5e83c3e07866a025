#pragma once
// Worker threads that decode sprite-pack chunks into ARGB8888 surfaces, so
// that a frame never waits for a decode. The main thread submits chunks and
// collects finished surfaces (it then owns them); requests are served most
// recent first, because what was asked last is what the user looks at now.
// Submit, TakeFinished, WaitIdle and pending are for one thread (the main
// thread); the workers touch only the queue under its lock and their own job.
//
// Prefetches (sprites likely to be drawn soon) wait behind every demand: the
// demand workers never take one, so a frame's decode never queues behind a
// guess. One worker of their own decodes them, newest batch first and each
// batch in the order given (most likely first); it too takes demands first
// when any are queued. A prefetch a frame asks for (Demand) becomes a demand.
// Surfaces are made by the workers, their pixels in mappings of their own
// (see MappedSurface): a panel's first open asks for tens of megabytes at
// once, and growing the main heap for them on the submitting thread would
// wait for the workers faulting in pages of that same heap. Finished
// surfaces are freed with FreeSurface. Destroying the queue stops the
// workers after their current job and frees every surface not taken.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/resources/SpritePack.h"

struct SDL_Surface;

namespace tav {

class DecodeQueue {
 public:
  struct Done {
    int id = -1;
    uint32_t version = 0;
    SDL_Surface* surface = nullptr;  // nullptr when decoding failed
    std::string error;
    bool absent = false;  // failed because the chunk's file is not there (yet)
  };

  explicit DecodeQueue(int threads);
  ~DecodeQueue();
  DecodeQueue(const DecodeQueue&) = delete;
  DecodeQueue& operator=(const DecodeQueue&) = delete;

  void Submit(int id, uint32_t version, PackChunk chunk);
  struct Request {
    int id;
    uint32_t version;
    PackChunk chunk;
  };
  // Queues a batch of prefetches ahead of earlier ones.
  void Prefetch(std::vector<Request> batch);
  // A frame needs this prefetch now: a queued one moves to the demands, a
  // running one counts as a demand (WaitDemands waits for it). False when it
  // is neither (finished already, or never asked).
  bool Demand(int id, uint32_t version);
  // Blocks until no demand is queued or running (prefetches may be).
  void WaitDemands();
  // Prefetches queued and not yet started.
  size_t prefetchesQueued() const;
  // Forgets the queued prefetches (running ones still finish).
  void DropPrefetches();
  // Every job finished since the last call, in the order they finished.
  std::vector<Done> TakeFinished();
  // Blocks until every submitted job has finished (not necessarily taken).
  void WaitIdle();
  // Jobs submitted and not yet taken.
  size_t pending() const;

  // Frees a surface of a Done (any other SDL surface is freed as usual).
  static void FreeSurface(SDL_Surface* surface);

  // A sensible count of demand workers for this machine (1 to 3).
  static int DefaultThreads();

 private:
  using Job = Request;
  struct Running {
    int id;
    uint32_t version;
    bool demanded;
  };
  void Work(bool prefetcher);
  void Decode(Job job, std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Job> queue_;
  std::deque<Job> prefetch_;  // front first
  std::vector<Running> runningJobs_;
  std::vector<Done> done_;
  size_t running_ = 0;
  size_t submitted_ = 0;  // not yet taken
  bool stop_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tav
