#pragma once
// Sprite packs: the pixels of every sprite of a resource folder, each stored
// on its own so that one sprite decodes without touching the others.
//
// A pack is a file of concatenated Zstandard frames, one per sprite. A
// frame decompresses to exactly width × height × 4 bytes: ARGB8888 pixels as
// 32-bit little-endian words (bytes B, G, R, A), straight (not premultiplied)
// alpha, rows top to bottom, no padding; a fully transparent pixel is all
// zero. The manifest names each frame's offset, length and size (see
// Resources.h). Decoding is thread-safe: it touches only its arguments.
#include <cstdint>
#include <string>

namespace tav {

struct PackChunk {
  std::string file;
  uint64_t offset = 0;
  uint64_t bytes = 0;
  int width = 0, height = 0;
};

// Decodes the chunk into `out` (width × height × 4 bytes, rows `pitch`
// bytes apart). False with a message when the file cannot be read or the
// frame is damaged or of another size; `out` may then hold garbage. With
// `absent`, it tells whether the failure is a file that is not there (yet).
bool DecodePackChunk(const PackChunk& chunk, void* out, int pitch, std::string& error, bool* absent = nullptr);

}  // namespace tav
