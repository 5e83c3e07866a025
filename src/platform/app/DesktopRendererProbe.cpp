#include "platform/app/DesktopRendererProbe.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/log/Log.h"

namespace tav {
namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// The modification time of `path` in nanoseconds, "" when it has none.
std::string Stamp(const std::filesystem::path& path) {
  std::error_code ec;
  const auto t = std::filesystem::last_write_time(path, ec);
  return ec ? std::string() : std::to_string(static_cast<long long>(t.time_since_epoch().count()));
}

// The socket of the display server this process talks to, when local.
std::filesystem::path ServerSocket(const std::string& driver) {
  if (driver == "x11") {
    // ":N" or ":N.S" (a local server); "host:N" has no socket here.
    const std::string d = Env("DISPLAY");
    if (d.empty() || d[0] != ':') return {};
    const std::string n = d.substr(1, d.find('.') == std::string::npos ? std::string::npos : d.find('.') - 1);
    return "/tmp/.X11-unix/X" + n;
  }
  if (driver == "wayland") {
    const std::string w = Env("WAYLAND_DISPLAY").empty() ? "wayland-0" : Env("WAYLAND_DISPLAY");
    if (!w.empty() && w[0] == '/') return w;
    const std::string run = Env("XDG_RUNTIME_DIR");
    return run.empty() ? std::filesystem::path() : std::filesystem::path(run) / w;
  }
  return {};
}

}  // namespace

bool DesktopRendererProbe::GlCanOnlyBeSoftware() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE"); v && *v && std::strcmp(v, "0") != 0) return true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return false;
  }
  return !std::filesystem::exists("/dev/nvidia0", ec) && !std::filesystem::exists("/dev/nvidiactl", ec);
#else
  return false;
#endif
}

std::string DesktopRendererProbe::MachineKey() {
  const char* d = SDL_GetCurrentVideoDriver();
  const std::string driver = d ? d : "";
  if (driver.empty() || driver == "dummy" || driver == "offscreen") return {};
  std::string key = "video=" + driver;
  key += " display=" + Env(driver == "wayland" ? "WAYLAND_DISPLAY" : "DISPLAY");
  if (const auto socket = ServerSocket(driver); !socket.empty()) key += " server=" + Stamp(socket);
  std::vector<std::string> devices;
  std::error_code ec;
  for (const char* dir : {"/dev/dri", "/dev"})
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0 || name.rfind("nvidia", 0) == 0)
        devices.push_back(name);
    }
  std::sort(devices.begin(), devices.end());
  key += " devices=";
  for (const auto& n : devices) key += n + ",";
  for (const char* v : {"LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE",
                        "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES", "SDL_VIDEO_GL_DRIVER"})
    if (const std::string value = Env(v); !value.empty()) key += std::string(" ") + v + "=" + value;
  SDL_version v;
  SDL_GetVersion(&v);
  key += " sdl=" + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
  std::replace(key.begin(), key.end(), '\n', ' ');
  return key;
}

std::optional<bool> DesktopRendererProbe::MakeAccelerated() {
  made_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!made_) return std::nullopt;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(made_, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  if (!SDL_GL_GetCurrentContext()) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(0x1F01) : nullptr;  // GL_RENDERER
  if (!name) return false;
  const std::string n(reinterpret_cast<const char*>(name));
  Log::Write("app: GL driver " + n);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (n.find(soft) != std::string::npos) return true;
  return false;
}

void DesktopRendererProbe::DropAccelerated() {
  if (made_) SDL_DestroyRenderer(made_);
  made_ = nullptr;
}

}  // namespace tav
