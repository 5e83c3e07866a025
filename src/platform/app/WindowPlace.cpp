#include "platform/app/WindowPlace.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files/AtomicFile.h"
#include "platform/log/Log.h"

namespace tav {
namespace {

bool Inside(const WindowRect& r, const WindowFrame& f, const WindowRect& area) {
  return r.x - f.left >= area.x && r.y - f.top >= area.y && r.x + r.w + f.right <= area.x + area.w &&
         r.y + r.h + f.bottom <= area.y + area.h;
}

}  // namespace

WindowRect PlaceWindow(const std::vector<WindowRect>& usable, const std::optional<WindowRect>& remembered,
                       const WindowFrame& frame, int aspectW, int aspectH) {
  if (remembered && remembered->w > 0 && remembered->h > 0)
    for (const WindowRect& area : usable)
      if (Inside(*remembered, frame, area)) return *remembered;
  const WindowRect area = usable.empty()
                              ? WindowRect{0, 0, 540 + frame.left + frame.right, 960 + frame.top + frame.bottom}
                              : usable.front();
  const int roomW = std::max(1, area.w - frame.left - frame.right);
  const int roomH = std::max(1, area.h - frame.top - frame.bottom);
  WindowRect r;
  // The largest aspectW:aspectH rect inside room (integer maths, rounding down).
  if (static_cast<long long>(roomW) * aspectH <= static_cast<long long>(roomH) * aspectW) {
    r.w = roomW;
    r.h = static_cast<int>(static_cast<long long>(roomW) * aspectH / aspectW);
  } else {
    r.h = roomH;
    r.w = static_cast<int>(static_cast<long long>(roomH) * aspectW / aspectH);
  }
  r.w = std::max(1, r.w);
  r.h = std::max(1, r.h);
  r.x = area.x + frame.left + (roomW - r.w) / 2;
  r.y = area.y + frame.top + (roomH - r.h) / 2;
  return r;
}

std::string FormatWindowPlace(const WindowRect& r) {
  return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h);
}

std::optional<WindowRect> ParseWindowPlace(const std::string& text) {
  std::istringstream in(text);
  WindowRect r;
  std::string rest;
  if (!(in >> r.x >> r.y >> r.w >> r.h) || (in >> rest)) return std::nullopt;
  if (r.w < 100 || r.h < 100 || r.w > 16384 || r.h > 16384 || std::abs(r.x) > 65536 || std::abs(r.y) > 65536)
    return std::nullopt;
  return r;
}

std::vector<WindowRect> UsableDisplayAreas(SDL_Window* window) {
  std::vector<WindowRect> out;
  const int own = window ? SDL_GetWindowDisplayIndex(window) : 0;
  const int n = SDL_GetNumVideoDisplays();
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < n; ++i) {
      if ((pass == 0) != (i == own)) continue;
      SDL_Rect b;
      if (SDL_GetDisplayUsableBounds(i, &b) == 0 && b.w > 0 && b.h > 0) out.push_back({b.x, b.y, b.w, b.h});
    }
  return out;
}

std::optional<WindowRect> LoadWindowPlace(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  return ParseWindowPlace(line);
}

void SaveWindowPlace(SDL_Window* window, const std::string& file) {
  if (!window || (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN))) return;
  WindowRect r;
  SDL_GetWindowPosition(window, &r.x, &r.y);
  SDL_GetWindowSize(window, &r.w, &r.h);
  const std::string text = FormatWindowPlace(r) + "\n";
  if (Status st = files::WriteFileAtomic(file, std::vector<uint8_t>(text.begin(), text.end())); !st)
    Log::Write("app: cannot remember the window's place: " + st.error());
}

}  // namespace tav
