#pragma once
// Shows a window's frames, redrawing only what changed.
//
// The picture is kept in a target texture of the window's size. Each frame
// the scene is recorded as a DrawList; when it matches the one shown nothing
// is drawn at all. Otherwise only the region where the two lists differ is
// drawn again (every item, clipped to that region, so its pixels are exactly
// those of a full draw), the texture is copied to the window and presented.
// A blinking eye costs the eye's pixels, not the screen's.
//
// The whole picture is drawn when nothing was shown yet, the size changed
// or the caller forces it (a window event). Where the last frame stood in
// for sprites still being decoded or copied (Renderer::missingBox), the
// next one draws again, with them. A renderer without target textures draws every
// frame whole straight into the window. SDL's software renderer on a window
// draws into the window's own surface, which keeps its pixels between
// presents: there the region is drawn into it directly and only the
// region's pixels are handed to the display. A frame that comes again (an
// idle animation's cycle) has its region copied from the picture kept of
// it (RegionMemo) instead of drawn. Main thread only; the renderer must
// outlive it.
#include <cstdint>

#include "platform/render/DrawList.h"
#include "platform/render/RegionMemo.h"

struct SDL_Texture;

namespace tav {

class Renderer;
class Scene;

class WindowPresenter {
 public:
  explicit WindowPresenter(Renderer& renderer);
  ~WindowPresenter();
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // Presents the scene's picture unless it is the one on screen and not
  // `force`d. Returns whether it drew.
  bool Show(Scene& scene, bool force);
  // The pixels the last drawn frame redrew (the whole screen for a full draw).
  const ScreenBox& lastRegion() const { return region_; }
  // Whether frames go through the kept picture (false: drawn whole each time).
  bool keepsFrame() const { return frame_ != nullptr; }
  // Frames whose region was copied from a kept picture, not drawn.
  uint64_t framesRestored() const { return restored_; }
  const RegionMemo& memo() const { return memo_; }

 private:
  void Record(Scene& scene, DrawList& into);
  bool EnsureFrame(int w, int h);

  Renderer& renderer_;
  DrawList a_, b_;
  DrawList* shown_ = &a_;  // what the window shows
  DrawList* next_ = &b_;
  bool anyShown_ = false;
  bool unusable_ = false;  // no target textures: draw straight to the window
  SDL_Texture* frame_ = nullptr;
  int frameW_ = 0, frameH_ = 0;
  ScreenBox region_;
  bool direct_ = false;  // the window surface is the kept picture
  RegionMemo memo_;
  uint64_t restored_ = 0;
};

}  // namespace tav
