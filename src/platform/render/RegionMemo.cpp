#include "platform/render/RegionMemo.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace tav {

RegionMemo::~RegionMemo() { Clear(); }

void RegionMemo::Clear() {
  while (!pictures_.empty()) Free(pictures_.size() - 1);
  history_.clear();
  historyNext_ = 0;
}

void RegionMemo::Free(size_t index) {
  Picture& p = pictures_[index];
  if (p.texture) SDL_DestroyTexture(p.texture);
  bytes_ -= p.bytes();
  budget_.Remove(p.bytes());
  pictures_.erase(pictures_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool RegionMemo::Restore(uint64_t signature, const ScreenBox& region) {
  if (region.empty()) return false;
  for (Picture& p : pictures_) {
    if (p.signature != signature || !(p.box.Intersect(region) == region)) continue;
    const SDL_Rect src{region.x0 - p.box.x0, region.y0 - p.box.y0, region.x1 - region.x0, region.y1 - region.y0};
    const SDL_Rect dst{region.x0, region.y0, src.w, src.h};
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderCopy(renderer_, p.texture, &src, &dst) != 0) {
      Log::Write(std::string("render: cannot copy a kept frame region: ") + SDL_GetError());
      return false;
    }
    p.lastUse = ++frames_;
    ++restores_;
    return true;
  }
  return false;
}

void RegionMemo::Drawn(uint64_t signature, const ScreenBox& region, const ScreenBox& screen, bool complete) {
  ++frames_;
  if (!(screen == screen_)) {
    Clear();
    screen_ = screen;
  }
  for (size_t i = pictures_.size(); i-- > 0;)
    if (frames_ - pictures_[i].lastUse > kForgetAfter) Free(i);
  const bool seen = std::find(history_.begin(), history_.end(), signature) != history_.end();
  if (history_.size() < kHistory) {
    history_.push_back(signature);
  } else {
    history_[historyNext_] = signature;
    historyNext_ = (historyNext_ + 1) % kHistory;
  }
  if (!seen || !complete || region.empty() || region.area() * 4 > screen.area()) return;
  // The screen now shows the whole of this frame, so any part of it can be
  // kept. A frame that comes after different ones (a pose passed on the way
  // out and on the way back) is redrawn over different regions: its
  // picture grows to cover them all.
  ScreenBox box = region;
  for (size_t i = 0; i < pictures_.size(); ++i)
    if (pictures_[i].signature == signature) {
      box.Add(pictures_[i].box);
      Free(i);
      break;
    }
  if (box.area() * 4 > screen.area()) box = region;
  Picture p;
  p.signature = signature;
  p.box = box;
  while (!pictures_.empty() && (pictures_.size() >= kMaxPictures || bytes_ + p.bytes() > kMaxBytes)) {
    size_t oldest = 0;
    for (size_t i = 1; i < pictures_.size(); ++i)
      if (pictures_[i].lastUse < pictures_[oldest].lastUse) oldest = i;
    Free(oldest);
  }
  if (p.bytes() > kMaxBytes || !Capture(p)) return;
  p.lastUse = frames_;
  bytes_ += p.bytes();
  budget_.Add(p.bytes());
  pictures_.push_back(p);
}

bool RegionMemo::Capture(Picture& p) {
  // As LayerCache keeps its pictures: the software screens' own 32-bit RGB
  // layout (a plain copy back), an accelerated one's pixels with their alpha.
  const uint32_t format = software_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  const int w = p.box.x1 - p.box.x0, h = p.box.y1 - p.box.y0;
  p.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!p.texture) {
    Log::Write(std::string("render: cannot make a kept frame region: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
  void* pixels = nullptr;
  int pitch = 0;
  bool ok = SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) == 0;
  if (ok) {
    const SDL_Rect r{p.box.x0, p.box.y0, w, h};
    ok = SDL_RenderReadPixels(renderer_, &r, format, pixels, pitch) == 0;
    SDL_UnlockTexture(p.texture);
  }
  if (!ok) {
    Log::Write(std::string("render: cannot read a frame region back: ") + SDL_GetError());
    SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
  }
  return ok;
}

}  // namespace tav
