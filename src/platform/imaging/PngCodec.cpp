#include "platform/imaging/PngCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace tav::imaging {
namespace {

// An SDL stream that appends what is written to a byte vector.
size_t AppendWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* b = static_cast<const uint8_t*>(data);
  out->insert(out->end(), b, b + size * count);
  return count;
}
// Whatever offset and origin are asked for, the answer is the end of the vector, because writes
// can only append.
Sint64 NoSeek(SDL_RWops* rw, Sint64, int) {
  return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
Sint64 VectorSize(SDL_RWops* rw) { return NoSeek(rw, 0, RW_SEEK_CUR); }
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int NoClose(SDL_RWops*) { return 0; }

}  // namespace

bool EncodePngRgba(const RgbaImage& img, std::vector<uint8_t>& out, std::string& error) {
  if (img.width <= 0 || img.height <= 0 ||
      img.rgba.size() != static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4) {
    error = "png: no pixels to encode";
    return false;
  }
  // The surface only borrows the pixels.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.width, img.height, 32,
                                                      img.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    error = std::string("png: ") + SDL_GetError();
    return false;
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(img.rgba.size() / 8);
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    SDL_FreeSurface(s);
    error = std::string("png: ") + SDL_GetError();
    return false;
  }
  rw->size = VectorSize;
  rw->seek = NoSeek;
  rw->read = NoRead;
  rw->write = AppendWrite;
  rw->close = NoClose;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  const bool ok = IMG_SavePNG_RW(s, rw, 0) == 0 && !bytes.empty();
  SDL_FreeRW(rw);
  SDL_FreeSurface(s);
  if (!ok) {
    error = std::string("png: ") + IMG_GetError();
    return false;
  }
  out = std::move(bytes);
  return true;
}

PixelRect OpaqueBounds(const RgbaImage& img) {
  int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
  const size_t row = static_cast<size_t>(img.width) * 4;
  for (int y = 0; y < img.height; ++y) {
    const uint8_t* p = img.rgba.data() + static_cast<size_t>(y) * row;
    int first = -1, last = -1;
    for (int x = 0; x < img.width; ++x)
      if (p[static_cast<size_t>(x) * 4 + 3] != 0) {
        first = x;
        break;
      }
    if (first < 0) continue;
    // Stops at `first` at the latest, so `last` is always set, even for a row with one drawn
    // pixel.
    for (int x = img.width - 1; x >= first; --x)
      if (p[static_cast<size_t>(x) * 4 + 3] != 0) {
        last = x;
        break;
      }
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    // Rows are visited downwards, so the latest drawn row is the lowest.
    y1 = y;
  }
  if (x1 < 0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void CropToDrawn(RgbaImage& img, int margin) {
  PixelRect r = OpaqueBounds(img);
  if (r.empty()) return;
  margin = std::max(0, margin);
  // Each side is clamped on its own: drawn pixels starting at x = 2 with margin 5 give x0 = 0, and
  // the right side gains nothing in return.
  const int x0 = std::max(0, r.x - margin), y0 = std::max(0, r.y - margin);
  const int x1 = std::min(img.width, r.x + r.w + margin), y1 = std::min(img.height, r.y + r.h + margin);
  if (x0 == 0 && y0 == 0 && x1 == img.width && y1 == img.height) return;
  const int w = x1 - x0, h = y1 - y0;
  const size_t from = static_cast<size_t>(img.width) * 4, to = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> cut(to * static_cast<size_t>(h));
  for (int y = 0; y < h; ++y)
    std::memcpy(cut.data() + static_cast<size_t>(y) * to,
                img.rgba.data() + static_cast<size_t>(y0 + y) * from + static_cast<size_t>(x0) * 4, to);
  img.rgba = std::move(cut);
  img.width = w;
  img.height = h;
}

}  // namespace tav::imaging
