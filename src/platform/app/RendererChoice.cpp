#include "platform/app/RendererChoice.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/AtomicFile.h"
#include "platform/log/Log.h"

namespace tav {
namespace {

const char* Name(RendererKind k) { return k == RendererKind::Software ? "software" : "accelerated"; }

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string();
}

}  // namespace

std::vector<std::pair<std::string, RendererKind>> RendererMemory::Load() const {
  std::vector<std::pair<std::string, RendererKind>> out;
  if (file_.empty()) return out;
  std::ifstream in(file_);
  std::string line;
  while (out.size() < kKept && std::getline(in, line)) {
    const size_t space = line.find(' ');
    if (space == std::string::npos || space + 1 >= line.size()) continue;
    const std::string kind = line.substr(0, space);
    if (kind != "software" && kind != "accelerated") continue;
    out.emplace_back(line.substr(space + 1), kind == "software" ? RendererKind::Software : RendererKind::Accelerated);
  }
  return out;
}

std::optional<RendererKind> RendererMemory::Recall(const std::string& key) const {
  if (key.empty()) return std::nullopt;
  for (const auto& [k, kind] : Load())
    if (k == key) return kind;
  return std::nullopt;
}

void RendererMemory::Remember(const std::string& key, RendererKind kind) {
  if (file_.empty() || key.empty() || key.find('\n') != std::string::npos) return;
  std::string text = std::string(Name(kind)) + " " + key + "\n";
  size_t kept = 1;
  for (const auto& [k, other] : Load())
    if (k != key && kept++ < kKept) text += std::string(Name(other)) + " " + k + "\n";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file_).parent_path(), ec);
  const Status st = files::WriteFileAtomic(file_, std::vector<uint8_t>(text.begin(), text.end()));
  if (!st) Log::Write("app: cannot remember the renderer choice in " + file_ + ": " + st.error());
}

std::string RendererMemory::DefaultFile() {
  std::string dir = Env("TAVRELO_CACHE_DIR");
  if (dir.empty()) {
    if (const std::string xdg = Env("XDG_CACHE_HOME"); !xdg.empty())
      dir = xdg + "/tavrelo";
    else if (const std::string home = Env("HOME"); !home.empty())
      dir = home + "/.cache/tavrelo";
  }
  return dir.empty() ? std::string() : dir + "/renderer.txt";
}

RendererKind ChooseRenderer(RendererProbe& probe, RendererMemory& memory) {
  if (probe.GlCanOnlyBeSoftware()) {
    Log::Write("app: no graphics device for OpenGL; using the software renderer");
    return RendererKind::Software;
  }
  const std::string key = probe.MachineKey();
  const std::optional<RendererKind> recalled = memory.Recall(key);
  if (recalled == RendererKind::Software) {
    Log::Write("app: this display chose the software renderer before; using it");
    return RendererKind::Software;
  }
  const std::optional<bool> onTheCpu = probe.MakeAccelerated();
  RendererKind kind = RendererKind::Accelerated;
  if (!onTheCpu) {
    Log::Write("app: no accelerated renderer; using the software renderer");
    kind = RendererKind::Software;
  } else if (*onTheCpu) {
    // A GL driver drawing on the processor (no graphics card, a virtual
    // display) is much slower at this 2D work than SDL's own renderer, and
    // wakes a thread per core for every frame.
    Log::Write("app: the GL driver draws in software; using the software renderer");
    probe.DropAccelerated();
    kind = RendererKind::Software;
  }
  if (recalled != kind) memory.Remember(key, kind);
  return kind;
}

}  // namespace tav
