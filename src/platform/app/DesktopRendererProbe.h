#pragma once
// The renderer choice's questions answered by SDL and the system, for a
// window about to get its renderer. MakeAccelerated leaves the GL renderer
// it made in `made()` (nullptr after DropAccelerated). Main thread only.
#include <string>

#include "platform/app/RendererChoice.h"

struct SDL_Window;
struct SDL_Renderer;

namespace tav {

class DesktopRendererProbe : public RendererProbe {
 public:
  explicit DesktopRendererProbe(SDL_Window* window) : window_(window) {}
  // On a desktop Linux with no GPU device node (no DRM render node or card,
  // no NVIDIA device), or with Mesa told to draw in software, every driver
  // left is llvmpipe or softpipe. Elsewhere false.
  bool GlCanOnlyBeSoftware() override;
  // The video driver, the display and when its server started (a display
  // name can be taken by another server), the graphics device nodes, the GL
  // driver's environment and SDL's version.
  std::string MachineKey() override;
  std::optional<bool> MakeAccelerated() override;
  void DropAccelerated() override;
  SDL_Renderer* made() const { return made_; }

 private:
  SDL_Window* window_;
  SDL_Renderer* made_ = nullptr;
};

}  // namespace tav
