#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace tav {
namespace {

// Decodes or wraps the entry's pixels; the caller frees the surface.
SDL_Surface* Decode(int id, const TextureStore::Entry& e) {
  SDL_Surface* s = nullptr;
  if (!e.file.empty()) {
    s = IMG_Load(e.file.c_str());
    if (!s) Log::Write("render: cannot load " + e.file + ": " + IMG_GetError());
  } else if (e.width > 0 && e.height > 0 &&
             e.rgba.size() >= static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4) {
    // Borrows the store's bytes; converted (copied) below before they can change.
    s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(e.rgba.data()), e.width, e.height, 32, e.width * 4,
                                           SDL_PIXELFORMAT_RGBA32);
    if (!s) Log::Write(std::string("render: cannot wrap pixel texture: ") + SDL_GetError());
  } else {
    Log::Write("render: pixel texture " + std::to_string(id) + " has no pixels");
  }
  if (!s) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) Log::Write(std::string("render: cannot convert texture: ") + SDL_GetError());
  return argb;
}

// With TAVRELO_CHUNK_TRACE naming a file, each pack chunk a draw asks for
// is added to it as "file offset" (a line each, once): how the web site's
// packaging learns what the first screens draw, to send that first.
void TraceChunk(int id, const TextureStore::Entry& e) {
  static FILE* trace = [] {
    const char* path = std::getenv("TAVRELO_CHUNK_TRACE");
    return path && *path ? std::fopen(path, "a") : nullptr;
  }();
  static std::vector<bool> traced;
  if (!trace || e.bytes == 0) return;
  const auto idx = static_cast<size_t>(id);
  if (idx >= traced.size()) traced.resize(idx + 1);
  if (traced[idx]) return;
  traced[idx] = true;
  std::fprintf(trace, "%s %llu\n", e.file.c_str(), static_cast<unsigned long long>(e.offset));
  std::fflush(trace);
}

}  // namespace

TextureCache::~TextureCache() { Clear(); }

namespace {
// Widened before multiplying: 32768 x 32768 x 4 is 4294967296, more than a 32-bit int holds.
size_t BytesOf(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }
size_t TextureBytes(SDL_Texture* t) {
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  return BytesOf(w, h);
}
}  // namespace

// Gives back the pixels and their budget share but keeps the request fields, so a decode in flight
// still matches its slot in Collect and its counter is lowered then. The version falls to 0, while
// entries start at 1, so the next Refresh asks again.
void TextureCache::Free(Slot& s) {
  if (s.texture) SDL_DestroyTexture(s.texture);
  DecodeQueue::FreeSurface(s.surface);
  budget_.Remove(s.bytes);
  const uint32_t waitingFor = s.waitingFor;  // a decode in flight still arrives
  const bool prefetch = s.prefetch;
  const size_t prefetchBytes = s.prefetchBytes;
  const uint64_t likelihood = s.likelihood;
  s = Slot{};
  s.likelihood = likelihood;
  s.waitingFor = waitingFor;
  s.prefetch = prefetch;
  s.prefetchBytes = prefetchBytes;
}

uint64_t TextureCache::OldestUse() const {
  uint64_t oldest = std::numeric_limits<uint64_t>::max();
  for (const Slot& s : slots_)
    if (s.bytes > 0 && s.lastUsed < oldest) oldest = s.lastUsed;
  return oldest;
}

void TextureCache::ReleaseOldest() {
  Slot* oldest = nullptr;
  // Among equally old ones (prefetches never drawn), the least likely.
  for (Slot& s : slots_)
    if (s.bytes > 0 && (!oldest || s.lastUsed < oldest->lastUsed ||
                        (s.lastUsed == oldest->lastUsed && s.likelihood < oldest->likelihood)))
      oldest = &s;
  if (oldest) Free(*oldest);  // version 0: decoded again on next use
}

void TextureCache::Clear() {
  // Leaves waiting_ at zero, which is why only the prefetch counters are reset by hand below.
  FinishAll();
  // Guesses are not worth waiting for: queued ones are dropped, running
  // ones arrive for no slot and are freed (or by the queue).
  decoder_.DropPrefetches();
  for (auto& s : slots_) Free(s);
  slots_.clear();
  prefetching_ = 0;
  prefetchBytes_ = 0;
}

TextureCache::Slot* TextureCache::Refresh(int id) {
  if (id < 0) return nullptr;
  const TextureStore::Entry* e = TextureStore::Get(id);
  auto idx = static_cast<size_t>(id);
  if (idx >= slots_.size()) {
    if (!e) return nullptr;
    slots_.resize(idx + 1);
  }
  Slot& s = slots_[idx];
  if (!e) {
    Free(s);
    return nullptr;
  }
  s.lastUsed = budget_.frame();
  TraceChunk(id, *e);
  if (s.version == e->version) return s.failed || s.absent ? nullptr : &s;
  if (e->awaited) {
    // Still on its way: nothing to read until it arrives with a new version.
    Free(s);
    s.lastUsed = budget_.frame();
    s.version = e->version;
    s.absent = true;
    return nullptr;
  }
  if (!e->file.empty() && e->bytes > 0) {
    // A pack chunk: decoded by the workers, installed by Collect.
    if (s.waitingFor == e->version && s.prefetch) {
      // Prefetched, not yet in: now a draw waits for it.
      decoder_.Demand(id, e->version);
      s.prefetch = false;
      --prefetching_;
      prefetchBytes_ -= s.prefetchBytes;
      ++waiting_;
    } else if (s.waitingFor != e->version) {
      if (s.waitingFor == 0) {
        ++waiting_;
      } else if (s.prefetch) {  // an older version's prefetch: its result is dropped
        s.prefetch = false;
        --prefetching_;
        prefetchBytes_ -= s.prefetchBytes;
        ++waiting_;
      }
      s.waitingFor = e->version;
      decoder_.Submit(id, e->version, {e->file, e->offset, e->bytes, e->width, e->height});
    }
    return nullptr;
  }
  Free(s);
  s.lastUsed = budget_.frame();
  s.version = e->version;
  SDL_Surface* pixels = Decode(id, *e);
  if (!pixels || !Install(s, pixels)) {
    s.failed = true;
    return nullptr;
  }
  return &s;
}

// Takes over `pixels`: they are kept in the slot, or freed after the upload even when that fails.
// The slot must have been freed before, since its bytes are overwritten here, not added to.
bool TextureCache::Install(Slot& s, SDL_Surface* pixels) {
  ++uploads_;
  if (keepSurfaces_) {
    s.surface = pixels;
    s.bytes = BytesOf(pixels->w, pixels->h);
    budget_.Add(s.bytes);
    return true;
  }
  s.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  DecodeQueue::FreeSurface(pixels);
  if (!s.texture) {
    Log::Write(std::string("render: cannot make a texture: ") + SDL_GetError());
    return false;
  }
  s.bytes = TextureBytes(s.texture);
  budget_.Add(s.bytes);
  SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
  return true;
}

void TextureCache::Prefetch(const std::vector<int>& ids) {
  std::vector<DecodeQueue::Request> batch;
  // Newer batches are likelier than older ones, earlier entries than later.
  ++batches_;
  uint64_t position = 0;
  const auto ceiling = static_cast<size_t>(static_cast<double>(budget_.limit()) * kPrefetchShare);
  for (int id : ids) {
    const uint64_t likelihood = (batches_ << 32) - std::min<uint64_t>(++position, 0xffffffffu);
    const TextureStore::Entry* e = id >= 0 ? TextureStore::Get(id) : nullptr;
    // Only pack chunks decode in the background, and only those that are there.
    if (!e || e->file.empty() || e->bytes == 0 || e->awaited) continue;
    const auto idx = static_cast<size_t>(id);
    if (idx >= slots_.size()) slots_.resize(idx + 1);
    Slot& s = slots_[idx];
    if (s.version == e->version) {
      // Held already and likely again: not the room for the rest of the
      // batch (yet still released before anything a frame drew).
      if (s.bytes > 0) s.lastUsed = std::max(s.lastUsed, budget_.frame() - 1);
      s.likelihood = std::max(s.likelihood, likelihood);
      continue;
    }
    if (s.waitingFor != 0) continue;  // asked for
    const size_t bytes = BytesOf(e->width, e->height);
    // (OldestUse is UINT64_MAX when nothing is held.)
    auto releasable = [&] {
      const uint64_t oldest = OldestUse();
      return oldest < budget_.frame() && budget_.frame() - oldest >= kFramesKept;
    };
    while (budget_.used() + prefetchBytes_ + bytes > ceiling && releasable()) ReleaseOldest();
    if (budget_.used() + prefetchBytes_ + bytes > ceiling) break;
    s.waitingFor = e->version;
    s.prefetch = true;
    s.prefetchBytes = bytes;
    s.likelihood = likelihood;
    ++prefetching_;
    prefetchBytes_ += bytes;
    batch.push_back({id, e->version, {e->file, e->offset, e->bytes, e->width, e->height}});
  }
  decoder_.Prefetch(std::move(batch));
}

void TextureCache::Collect() {
  if (waiting_ == 0 && prefetching_ == 0 && decoder_.pending() == 0) return;
  for (DecodeQueue::Done& d : decoder_.TakeFinished()) {
    const auto idx = static_cast<size_t>(d.id);
    Slot* s = idx < slots_.size() ? &slots_[idx] : nullptr;
    const TextureStore::Entry* e = TextureStore::Get(d.id);
    if (!s || s->waitingFor != d.version) {  // asked again for a newer version, or released
      DecodeQueue::FreeSurface(d.surface);
      continue;
    }
    const bool prefetched = s->prefetch;
    s->waitingFor = 0;
    s->prefetch = false;
    if (prefetched) {
      --prefetching_;
      prefetchBytes_ -= s->prefetchBytes;
    } else {
      --waiting_;
    }
    if (!e || e->version != d.version) {
      DecodeQueue::FreeSurface(d.surface);
      continue;
    }
    Free(*s);
    s->version = d.version;
    s->lastUsed = prefetched ? 0 : budget_.frame();
    if (!d.surface) Log::Write("render: " + d.error);
    if (!d.surface && d.absent) {
      // Gone or not there yet: read again once it arrives.
      TextureStore::NoteMissing(d.id);
      s->absent = true;
    } else if (!d.surface || !Install(*s, d.surface)) {
      s->failed = true;
    }
  }
}

void TextureCache::FinishAll() {
  // Only Collect lowers waiting_, so each wait is followed by one.
  while (waiting_ > 0) {
    decoder_.WaitDemands();
    Collect();
  }
}

SDL_Texture* TextureCache::Get(int id) {
  Slot* s = Refresh(id);
  if (!s) return nullptr;
  // Reached with keepSurfaces only. The texture is charged on top of the surface: a 256 x 256 slot
  // grows from 262144 to 524288 bytes.
  if (!s->texture && s->surface) {
    s->texture = SDL_CreateTextureFromSurface(renderer_, s->surface);
    if (!s->texture) {
      Log::Write(std::string("render: cannot make a texture: ") + SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(s->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(s->texture, SDL_ScaleModeLinear);
    const size_t bytes = TextureBytes(s->texture);
    s->bytes += bytes;
    budget_.Add(bytes);
  }
  return s->texture;
}

SDL_Surface* TextureCache::Surface(int id) {
  Slot* s = Refresh(id);
  return s ? s->surface : nullptr;
}

// Reads the slot without Refresh, so it neither submits a decode nor counts as a use.
uint32_t TextureCache::version(int id) const {
  if (id < 0 || static_cast<size_t>(id) >= slots_.size()) return 0;
  return slots_[static_cast<size_t>(id)].version;
}

}  // namespace tav
