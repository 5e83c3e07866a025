#pragma once
// A plain alpha blend of ARGB8888 pixels (straight alpha) over 32-bit
// pixels with the same red, green and blue places (ARGB8888 or XRGB8888),
// giving exactly the bytes SDL's software blitter gives for that blit on
// this processor, several times faster: SDL blends one pixel at a time,
// this four or eight at a time. Per channel c, with the source alpha A:
//   A = 0:    the destination stays
//   A = 255:  the source is copied
//   else:     c = (src.c * A >> 8) + (dst.c * (255 - A) >> 8), and the
//             fourth byte (255 * A >> 8) + (dst.a * (255 - A) >> 8)
// Where SDL blends differently (other processors, where its portable
// blitter rounds otherwise) available() is false and callers draw through
// SDL. Any thread, for distinct destinations.
#include <cstdint>
#include <vector>

namespace tav::softblend {

bool available();
// Blends a w × h block; pitches in pixels.
void Over(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h);
// Every way Over can run on this processor (each is checked by the tests).
struct Path {
  const char* name;
  void (*over)(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h);
};
std::vector<Path> Paths();
// The same for one pixel (the reference the block version keeps to).
uint32_t OverOne(uint32_t src, uint32_t dst);

}  // namespace tav::softblend
