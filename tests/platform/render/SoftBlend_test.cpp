// The own blend gives SDL's software blitter's bytes exactly: every source
// alpha, random colours, both destination formats, widths that leave a tail
// after the four-pixel steps and blocks inside larger pictures.
#include "platform/render/SoftBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace tav {
namespace {

TEST(SoftBlend, GivesTheBytesOfSdlsBlitForEveryAlphaAndBothTargetFormats) {
  if (!softblend::available()) GTEST_SKIP() << "SDL draws these blends itself here";
  struct {
    uint32_t format;
    int w, h, x, y;  // block size and its place in a 70 × 300 picture
  } cases[] = {
      {SDL_PIXELFORMAT_RGB888, 64, 256, 0, 0},    {SDL_PIXELFORMAT_ARGB8888, 64, 256, 0, 0},
      {SDL_PIXELFORMAT_RGB888, 7, 256, 3, 20},     // a tail of three after one step of four
      {SDL_PIXELFORMAT_ARGB8888, 13, 256, 50, 3},  // eight, four, then one
      {SDL_PIXELFORMAT_ARGB8888, 1, 256, 69, 44},
  };
  uint32_t seed = 2027;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + SDL_GetPixelFormatName(c.format));
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* viaSdl = SDL_CreateRGBSurfaceWithFormat(0, 70, 300, 32, c.format);
    ASSERT_TRUE(src && viaSdl);
    auto* s = static_cast<uint32_t*>(src->pixels);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        // Row y has alpha y: each alpha over many colours.
        s[y * src->pitch / 4 + x] = static_cast<uint32_t>(y) << 24 | (next() & 0xffffff);
      }
    auto* d = static_cast<uint32_t*>(viaSdl->pixels);
    for (int i = 0; i < viaSdl->h * viaSdl->pitch / 4; ++i) d[i] = next();
    std::vector<uint32_t> own(d, d + viaSdl->h * viaSdl->pitch / 4);

    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_Rect at{c.x, c.y, c.w, c.h};
    ASSERT_EQ(SDL_BlitSurface(src, nullptr, viaSdl, &at), 0);
    const int pitch = viaSdl->pitch / 4;
    softblend::Over(s, src->pitch / 4, own.data() + c.y * pitch + c.x, pitch, c.w, c.h);

    int differ = 0;
    for (size_t i = 0; i < own.size(); ++i)
      if (own[i] != d[i] && differ++ < 3)
        ADD_FAILURE() << "pixel " << i % pitch << "," << i / pitch << ": SDL " << std::hex << d[i] << ", own "
                      << own[i];
    EXPECT_EQ(differ, 0);
    // The one-pixel reference agrees with SDL too.
    SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, c.format);
    for (int y = 0; y < c.h; y += 17) {
      *static_cast<uint32_t*>(one->pixels) = 0x80402010u;
      SDL_Rect from{0, y, 1, 1};
      SDL_BlitSurface(src, &from, one, nullptr);
      EXPECT_EQ(softblend::OverOne(s[y * src->pitch / 4], 0x80402010u), *static_cast<uint32_t*>(one->pixels));
    }
    SDL_FreeSurface(one);
    SDL_FreeSurface(src);
    SDL_FreeSurface(viaSdl);
  }
}

}  // namespace
}  // namespace tav
