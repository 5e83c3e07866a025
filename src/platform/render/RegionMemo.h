#pragma once
// The window presenter's pictures of frames it showed more than once.
//
// A window whose only motion is looping idle animations posed at fixed
// samples (a flutter, a blink) shows the same few frames over and over. For
// a frame whose draw list signature it has drawn before, the memo keeps the
// pixels of the region that frame redrew (grown to the regions it was
// redrawn over before: once a frame is drawn the screen holds all of it);
// the next time that signature comes with a region inside the kept one,
// those pixels are copied back (an opaque copy of what drawing gave)
// instead of drawing the scene again.
// Equal signatures draw equal pictures (DrawList::signature), so the screen
// is the same, byte for byte.
//
// Only what is worth it is kept: frames seen at least twice among the last
// kHistory drawn ones, whose region is at most a quarter of the screen, at
// most kMaxPictures pictures and kMaxBytes in all (least recently used
// replaced first), none drawn while sprites were still missing. Pictures not
// used for kForgetAfter shown frames are freed, and all of them when the
// screen size changes. Their bytes count in the renderer's MemoryBudget
// (never released by it). Owned by one presenter, valid for its
// SDL_Renderer. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/MemoryBudget.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tav {

class RegionMemo {
 public:
  static constexpr size_t kHistory = 64;
  static constexpr size_t kMaxPictures = 24;
  static constexpr size_t kMaxBytes = size_t{32} << 20;
  static constexpr uint64_t kForgetAfter = 600;

  // `software`: the screen is a surface of 32-bit RGB pixels (kept in its
  // own layout, so restoring is a plain copy).
  RegionMemo(SDL_Renderer* renderer, MemoryBudget& budget, bool software)
      : renderer_(renderer), budget_(budget), software_(software) {}
  ~RegionMemo();
  RegionMemo(const RegionMemo&) = delete;
  RegionMemo& operator=(const RegionMemo&) = delete;

  // Copies the pixels kept for `signature` into `region` of the current
  // render target when a picture of it covers the region; false (nothing
  // drawn) otherwise.
  bool Restore(uint64_t signature, const ScreenBox& region);
  // After the frame `signature` was drawn over `region` of `screen`, every
  // sprite in (`complete`): keeps the region's pixels when the frame is worth
  // it (see above).
  void Drawn(uint64_t signature, const ScreenBox& region, const ScreenBox& screen, bool complete);
  void Clear();

  size_t pictures() const { return pictures_.size(); }
  size_t bytes() const { return bytes_; }
  uint64_t restores() const { return restores_; }

 private:
  struct Picture {
    uint64_t signature = 0;
    ScreenBox box;
    SDL_Texture* texture = nullptr;
    uint64_t lastUse = 0;
    size_t bytes() const { return static_cast<size_t>(box.area()) * 4; }
  };
  void Free(size_t index);
  bool Capture(Picture& p);

  SDL_Renderer* renderer_;
  MemoryBudget& budget_;
  bool software_;
  std::vector<Picture> pictures_;
  std::vector<uint64_t> history_;  // signatures of the last drawn frames, a ring
  size_t historyNext_ = 0;
  ScreenBox screen_;
  size_t bytes_ = 0;
  uint64_t frames_ = 0;  // shown frames, the pictures' use stamps
  uint64_t restores_ = 0;
};

}  // namespace tav
