#include "platform/imaging/PngDecoder.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tav::imaging {
namespace {

// Walks the chunk list of a PNG: each chunk (length, type, data, CRC) lies
// inside the buffer, and IEND comes before its end.
bool ChunksWhole(const uint8_t* d, size_t n) {
  if (n < 8) return false;
  size_t pos = 8;
  while (n - pos >= 12) {
    const uint32_t len =
        (uint32_t{d[pos]} << 24) | (uint32_t{d[pos + 1]} << 16) | (uint32_t{d[pos + 2]} << 8) | d[pos + 3];
    if (len > 0x7FFFFFFFu || len > n - pos - 12) return false;
    const bool iend = d[pos + 4] == 'I' && d[pos + 5] == 'E' && d[pos + 6] == 'N' && d[pos + 7] == 'D';
    pos += 12 + len;
    if (iend) return true;
  }
  return false;
}

// What libpng's callbacks share: the bytes read from, and the first error.
struct Source {
  const uint8_t* data;
  size_t size;
  size_t pos;
  char error[160];
};

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* s = static_cast<Source*>(png_get_io_ptr(png));
  if (n > s->size - s->pos) png_error(png, "the file ends early");
  std::memcpy(out, s->data + s->pos, n);
  s->pos += n;
}

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  auto* s = static_cast<Source*>(png_get_error_ptr(png));
  std::snprintf(s->error, sizeof s->error, "%s", message);
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}  // damaged ancillary chunks: skipped, as libpng does

// One row of 8-bit RGB to RGBA, opaque. Four pixels (twelve bytes) at a
// time through whole words: several times faster than libpng's filler,
// which moves a byte at a time.
void RgbRowToRgba(const uint8_t* rgb, uint8_t* rgba, int width) {
  static_assert(std::endian::native == std::endian::little, "the words below are little-endian");
  int x = 0;
  for (; x + 4 <= width; x += 4, rgb += 12, rgba += 16) {
    uint64_t a;
    uint32_t b;
    std::memcpy(&a, rgb, 8);
    std::memcpy(&b, rgb + 8, 4);
    // Little-endian words: byte 0 of each is red, byte 3 alpha.
    const uint32_t px[4] = {
        static_cast<uint32_t>(a & 0xFFFFFF) | 0xFF000000u, static_cast<uint32_t>((a >> 24) & 0xFFFFFF) | 0xFF000000u,
        static_cast<uint32_t>(((a >> 48) | (uint64_t{b} << 16)) & 0xFFFFFF) | 0xFF000000u, (b >> 8) | 0xFF000000u};
    std::memcpy(rgba, px, 16);
  }
  for (; x < width; ++x, rgb += 3, rgba += 4) {
    rgba[0] = rgb[0];
    rgba[1] = rgb[1];
    rgba[2] = rgb[2];
    rgba[3] = 0xFF;
  }
}

// The decode itself. libpng reports errors by a long jump back to the
// setjmp here, so this function holds no object with a destructor; `rgbRow`
// (width × 3 bytes) is the caller's.
bool Decode(Source& src, int width, int height, uint8_t* rgba, uint8_t* rgbRow,
            const std::function<void(int)>* rowsDone) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, OnError, OnWarning);
  if (!png) {
    std::snprintf(src.error, sizeof src.error, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_set_read_fn(png, &src, ReadBytes);
  png_set_user_limits(png, kMaxPngSide, kMaxPngSide);
  png_set_chunk_malloc_max(png, kMaxPngChunk);
  // Every chunk's CRC is checked (a damaged file is refused by it); the
  // zlib stream's own check over the inflated bytes would only check the
  // same data again, and costs a pass over the whole picture.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  if (png_get_image_width(png, info) != static_cast<png_uint_32>(width) ||
      png_get_image_height(png, info) != static_cast<png_uint_32>(height))
    png_error(png, "the header's size is not the picture's");
  // Every layout to 8-bit RGB or RGBA: palettes, low depths and a
  // transparent colour expanded, 16 bits cut to their high byte, grey to RGB.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  const bool hasAlpha =
      (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  // Opaque alpha added by libpng only where rows are combined over several
  // passes; a plain opaque file's rows come as RGB and are widened here.
  const bool widen = !hasAlpha && !interlaced;
  if (!hasAlpha && !widen) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  if (png_get_rowbytes(png, info) != (widen ? static_cast<size_t>(width) * 3 : rowBytes))
    png_error(png, "unexpected layout");
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < height; ++y) {
      uint8_t* row = rgba + static_cast<size_t>(y) * rowBytes;
      if (widen) {
        png_read_row(png, rgbRow, nullptr);
        RgbRowToRgba(rgbRow, row, width);
      } else {
        png_read_row(png, row, nullptr);
      }
      // A plain file's rows are final as they come; an interlaced one's
      // only after the last pass.
      if (rowsDone && *rowsDone && passes == 1 && ((y & 15) == 15 || y == height - 1)) (*rowsDone)(y + 1);
    }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  if (rowsDone && *rowsDone && passes > 1) (*rowsDone)(height);
  return true;
}

}  // namespace

bool DecodePngRgba(const uint8_t* data, size_t size, int width, int height, uint8_t* rgba, std::string& error,
                   const std::function<void(int)>& rowsDone) {
  // A cut-off file is refused before any decoding: every chunk lies whole
  // in the buffer, up to IEND.
  if (!ChunksWhole(data, size)) {
    error = "png: the file is cut off or its chunks are damaged";
    return false;
  }
  Source src{data, size, 0, {}};
  std::vector<uint8_t> rgbRow(static_cast<size_t>(width > 0 ? width : 1) * 3);
  if (Decode(src, width, height, rgba, rgbRow.data(), &rowsDone)) return true;
  error = std::string("png: ") + src.error;
  return false;
}

}  // namespace tav::imaging
