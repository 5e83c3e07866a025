#pragma once
// Reads a GIF file back for tests: its frames as shown (RGBA, composed),
// their delays, and the loop count of its Netscape block.
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace tav::test {

struct DecodedGif {
  bool ok = false;
  int w = 0, h = 0;
  std::vector<std::vector<uint8_t>> rgba;  // one picture a frame, rows top-down
  std::vector<int> delaysMs;
  std::optional<int> loops;  // 0: for ever; none: no loop block
};

inline DecodedGif ReadGif(const std::string& path) {
  DecodedGif g;
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.compare(0, 6, "GIF89a") != 0) return g;
  size_t at = bytes.find("NETSCAPE2.0");
  if (at != std::string::npos && at + 15 < bytes.size())
    g.loops = static_cast<uint8_t>(bytes[at + 13]) | static_cast<uint8_t>(bytes[at + 14]) << 8;
  IMG_Animation* a = IMG_LoadAnimation(path.c_str());
  if (!a) return g;
  g.w = a->w;
  g.h = a->h;
  for (int i = 0; i < a->count; ++i) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(a->frames[i], SDL_PIXELFORMAT_RGBA32, 0);
    std::vector<uint8_t> px(static_cast<size_t>(a->w * a->h * 4));
    for (int y = 0; y < a->h; ++y)
      std::memcpy(px.data() + static_cast<size_t>(y * a->w * 4), static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                  static_cast<size_t>(a->w * 4));
    SDL_FreeSurface(s);
    g.rgba.push_back(std::move(px));
    g.delaysMs.push_back(a->delays[i]);
  }
  IMG_FreeAnimation(a);
  g.ok = true;
  return g;
}

}  // namespace tav::test
