#pragma once
// Rendering a sprite into its frame, trimming the transparent border, and
// packing trimmed sprites into atlas pages. Packing depends only on the
// sprites themselves (sizes and names), never on the order threads finish.
#include <cstdint>
#include <string>
#include <vector>

#include "Library.h"

namespace artgen {

inline constexpr int kMaxPage = 4096;
inline constexpr int kPadding = 2;  // transparent pixels between packed sprites

struct Trimmed {
  std::string name;
  int frameW = 0, frameH = 0;
  int ox = 0, oy = 0, w = 0, h = 0;  // w = h = 0 for a fully transparent sprite
  std::vector<uint32_t> pixels;      // premultiplied ARGB32 rows, w * h
};

// Draws the sprite on a transparent frame and trims it.
Trimmed Render(const SpriteDef& def);
// Draws the sprite on a transparent frame (untrimmed), for contact sheets.
cairo_surface_t* RenderFrame(const SpriteDef& def);

struct Placement {
  int page = 0, x = 0, y = 0;
};
struct Packing {
  std::vector<Placement> at;  // one per sprite, same order
  std::vector<std::pair<int, int>> pages;  // width, height of each page
};
Packing Pack(const std::vector<Trimmed>& sprites);

// Writes <root>/<dir>/sprites.manifest and its atlas pages.
void WriteFolder(const std::string& root, const std::string& dir, const std::vector<Trimmed>& sprites,
                 int threads);

// Runs fn(0..n-1) on `threads` workers; returns when all are done.
void ParallelFor(int n, int threads, const std::function<void(int)>& fn);

}  // namespace artgen
