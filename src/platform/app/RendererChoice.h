#pragma once
// Which renderer a window gets, and what this machine answered last time.
//
// A GL driver that rasterises on the processor (llvmpipe under Xvfb or a
// VNC server, a display whose server has no access to the graphics card) is
// much slower at this 2D work than SDL's own software renderer, but telling
// it apart takes making a GL renderer and asking its driver's name — a large
// share of the start, thrown away when the answer is "software". Where no GL
// could be anything but software (no graphics device at all) no renderer is
// made; where there is a device, the answer is remembered under a key of
// what can change it (video driver, display and its server, graphics
// devices, GL environment), so later starts on the same display go straight
// to the software renderer.
//
// A remembered "accelerated" is checked again at every start (the GL
// renderer is made then anyway); a remembered "software" is trusted until the
// key changes. Main thread only.
#include <optional>
#include <string>
#include <vector>

namespace tav {

enum class RendererKind { Accelerated, Software };

// What the choice asks of the machine. The desktop one asks SDL and the
// system (DesktopRendererProbe); tests use a double.
class RendererProbe {
 public:
  virtual ~RendererProbe() = default;
  // Whether every OpenGL this process could get rasterises on the
  // processor, known without making a GL context.
  virtual bool GlCanOnlyBeSoftware() = 0;
  // What can change the answer here; "" when it cannot be told (nothing is
  // remembered then).
  virtual std::string MachineKey() = 0;
  // Makes the accelerated renderer: nullopt when none could be made, else
  // whether its driver rasterises on the processor.
  virtual std::optional<bool> MakeAccelerated() = 0;
  // Destroys what MakeAccelerated made.
  virtual void DropAccelerated() = 0;
};

// Remembered answers in a small text file, one "kind key" line each, the
// latest first, at most kKept. A missing or unreadable file remembers
// nothing; a failed write is logged and changes nothing else.
class RendererMemory {
 public:
  static constexpr size_t kKept = 8;
  // `file` "" remembers nothing.
  explicit RendererMemory(std::string file) : file_(std::move(file)) {}
  std::optional<RendererKind> Recall(const std::string& key) const;
  void Remember(const std::string& key, RendererKind kind);

  // $TAVRELO_CACHE_DIR, else $XDG_CACHE_HOME/tavrelo, else ~/.cache/tavrelo,
  // plus "/renderer.txt"; "" when no folder can be named.
  static std::string DefaultFile();

 private:
  std::vector<std::pair<std::string, RendererKind>> Load() const;
  std::string file_;
};

// Decides, making the accelerated renderer only when it may be kept (it is
// left made when the answer is Accelerated). Writes the memory only when the
// answer differs from what it held.
RendererKind ChooseRenderer(RendererProbe& probe, RendererMemory& memory);

}  // namespace tav
