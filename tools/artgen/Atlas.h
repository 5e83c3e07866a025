#pragma once
// Rendering a sprite into its frame, trimming the transparent border, and
// writing a folder's trimmed sprites as one sprite pack (one compressed
// frame per sprite, see src/platform/resources/SpritePack.h). The bytes
// written depend only on the sprites, never on the order threads finish.
#include <cstdint>
#include <string>
#include <vector>

#include "Library.h"

namespace artgen {

inline constexpr int kMaxSide = 4096;  // no sprite is larger on either side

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

// The sprite's pixels as stored in a pack: straight-alpha ARGB8888 words,
// un-premultiplied exactly as cairo does when it writes a PNG.
std::vector<uint32_t> Unpremultiplied(const Trimmed& sprite);

// Writes <root>/<dir>/sprites.manifest and its pack sprites.pack.
void WriteFolder(const std::string& root, const std::string& dir, const std::vector<Trimmed>& sprites, int threads);

// Runs fn(0..n-1) on `threads` workers; returns when all are done.
void ParallelFor(int n, int threads, const std::function<void(int)>& fn);

}  // namespace artgen
