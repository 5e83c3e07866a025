// PNG decoding: every kind of PNG decodes to the bytes libpng (through
// SDL_image) gives, and plain 8-bit files to the very samples written;
// damaged files are refused; a picked PNG scaled while it decodes comes out
// exactly as decoding and then scaling makes it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLoader.h"
#include "platform/imaging/PngWriter.h"
#include "platform/imaging/Resize.h"

namespace tav::imaging {
namespace {

using test::PngForma;
using test::WritePng;

// The reference decoding: SDL_image (libpng), then RGBA bytes
// (RGB and RGBA surfaces copied as they are, any other converted).
std::optional<RgbaImage> SdlImageDecode(const std::vector<uint8_t>& png) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  // The 1 hands rw over to SDL_image, which closes it whether or not the load works, so it is not
  // closed here.
  SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
  if (!s) return std::nullopt;
  const Uint32 f = s->format->format;
  // c is either s itself or a new converted surface. The clean-up below depends on telling the two
  // apart, or s would be freed twice.
  SDL_Surface* c = f == SDL_PIXELFORMAT_RGB24 || f == SDL_PIXELFORMAT_RGBA32
                       ? s
                       : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (!c) {
    SDL_FreeSurface(s);
    return std::nullopt;
  }
  const bool rgb = c->format->format == SDL_PIXELFORMAT_RGB24;
  RgbaImage img{std::vector<uint8_t>(static_cast<size_t>(c->w) * static_cast<size_t>(c->h) * 4), c->w, c->h};
  for (int y = 0; y < c->h; ++y)
    for (int x = 0; x < c->w; ++x)
      for (int k = 0; k < 4; ++k) {
        // Rows are found by pitch, since SDL may pad them beyond the width times the bytes per
        // pixel.
        const uint8_t* row = static_cast<const uint8_t*>(c->pixels) + static_cast<ptrdiff_t>(y) * c->pitch;
        img.rgba[(static_cast<size_t>(y) * static_cast<size_t>(c->w) + static_cast<size_t>(x)) * 4 +
                 static_cast<size_t>(k)] = rgb ? (k < 3 ? row[x * 3 + k] : 255) : row[x * 4 + k];
      }
  if (c != s) SDL_FreeSurface(c);
  SDL_FreeSurface(s);
  return img;
}

// The index of the first differing byte, or -1.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // Vectors of different length count as differing at 0, so -1 means equal in both size and
  // content.
  if (a.size() != b.size()) return 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return -1;
}

TEST(PngDecoderTest, EveryKindOfPngDecodesToLibpngsBytesOrTheWrittenSamples) {
  struct Case {
    PngForma forma;
    // 8-bit RGB or RGBA: checked against the written samples. An RGB file's
    // transparent colour becomes alpha 0 (SDL_image leaves it opaque, so
    // that one is not compared with libpng).
    bool samples;
  } cases[] = {
      {{"rgb", 67, 41, 2, 8}, true},
      {{"rgba split over chunks", 53, 37, 6, 8, false, false, 5}, true},
      {{"rgb one column", 1, 19, 2, 8}, true},
      {{"rgba one row", 29, 1, 6, 8}, true},
      {{"rgb, a transparent colour", 31, 17, 2, 8, false, true}, true},
      {{"palette 8-bit", 45, 30, 3, 8}, false},
      {{"palette 4-bit, transparent entries", 33, 21, 3, 4, false, true}, false},
      {{"grey 8-bit", 40, 25, 0, 8}, false},
      {{"grey 2-bit", 37, 11, 0, 2}, false},
      {{"grey + alpha", 26, 18, 4, 8}, false},
      {{"rgb 16-bit", 35, 22, 2, 16}, false},
      {{"rgba 16-bit", 24, 27, 6, 16}, false},
      {{"rgb interlaced", 43, 29, 2, 8, true}, true},
      {{"rgba interlaced", 13, 9, 6, 8, true}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forma.name);
    const std::vector<uint8_t> png = WritePng(c.forma);
    RgbaImage now;
    std::string err;
    ASSERT_TRUE(DecodeImage(png.data(), png.size(), now, err)) << err;
    EXPECT_EQ(now.width, c.forma.width);
    EXPECT_EQ(now.height, c.forma.height);
    if (!c.forma.transparentColour || c.forma.colorType == 3) {
      std::optional<RgbaImage> libpng = SdlImageDecode(png);
      ASSERT_TRUE(libpng);
      EXPECT_EQ(FirstDifference(now.rgba, libpng->rgba), -1);
    }
    if (!c.samples) continue;
    // The written samples themselves, independently of either decoder.
    const int ch = test::Channels(c.forma.colorType);
    auto sample = [&](int x, int y, int k) { return k < ch ? test::Sample(c.forma, x, y, k) : 255u; };
    int clear = 0;
    for (int y = 0; y < c.forma.height; ++y)
      for (int x = 0; x < c.forma.width; ++x) {
        const bool keyed = c.forma.transparentColour && sample(x, y, 0) == sample(0, 0, 0) &&
                           sample(x, y, 1) == sample(0, 0, 1) && sample(x, y, 2) == sample(0, 0, 2);
        clear += keyed ? 1 : 0;
        for (int k = 0; k < 4; ++k) {
          const uint32_t want = k == 3 && keyed ? 0 : sample(x, y, k);
          ASSERT_EQ(
              now.rgba[(static_cast<size_t>(y) * static_cast<size_t>(c.forma.width) + static_cast<size_t>(x)) * 4 +
                       static_cast<size_t>(k)],
              want)
              << x << "," << y << " channel " << k;
        }
      }
    if (c.forma.transparentColour) {
      EXPECT_GT(clear, 0);
    }
  }
}

// Byte offsets into a PNG from the writer: the first IDAT's length field.
size_t FirstIdat(const std::vector<uint8_t>& png) {
  // Starts behind the 8-byte signature. A chunk is a length, a type, the body and a checksum, so
  // the next one lies 12 + length bytes on. The PNG must contain an IDAT, as nothing else ends the
  // loop.
  size_t pos = 8;
  while (std::memcmp(png.data() + pos + 4, "IDAT", 4) != 0)
    pos += 12 + (size_t{png[pos]} << 24 | size_t{png[pos + 1]} << 16 | size_t{png[pos + 2]} << 8 | png[pos + 3]);
  return pos;
}

void FixCrc(std::vector<uint8_t>& png, size_t chunk) {
  const size_t len =
      size_t{png[chunk]} << 24 | size_t{png[chunk + 1]} << 16 | size_t{png[chunk + 2]} << 8 | png[chunk + 3];
  const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + chunk + 4, static_cast<uInt>(len + 4)));
  for (int i = 0; i < 4; ++i) png[chunk + 8 + len + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (24 - 8 * i));
}

// The PNG with row `row`'s filter byte set to `value`, in a stream that is
// otherwise sound (checksums right). Non-interlaced 8-bit files only.
std::vector<uint8_t> WithFilterByte(const std::vector<uint8_t>& png, const PngForma& forma, int row, uint8_t value) {
  const size_t at = FirstIdat(png);
  std::vector<uint8_t> z;
  size_t pos = at;
  // The IDAT chunks follow one another and their bodies form a single zlib stream, so they are
  // joined before unpacking.
  while (std::memcmp(png.data() + pos + 4, "IDAT", 4) == 0) {
    const size_t len = size_t{png[pos]} << 24 | size_t{png[pos + 1]} << 16 | size_t{png[pos + 2]} << 8 | png[pos + 3];
    z.insert(z.end(), png.begin() + static_cast<long>(pos + 8), png.begin() + static_cast<long>(pos + 8 + len));
    pos += 12 + len;
  }
  // A row is its filter byte and then the samples: 1 + 64 · 4 = 257 bytes for an RGBA picture 64
  // wide, which puts the filter byte of row 30 at 30 · 257 = 7710.
  const size_t stride = 1 + static_cast<size_t>(forma.width) * static_cast<size_t>(test::Channels(forma.colorType));
  std::vector<uint8_t> rows(static_cast<size_t>(forma.height) * stride);
  uLongf n = static_cast<uLongf>(rows.size());
  if (uncompress(rows.data(), &n, z.data(), static_cast<uLong>(z.size())) != Z_OK) return {};
  rows[static_cast<size_t>(row) * stride] = value;
  // zn goes in as the room available and comes back as the bytes used, so z2 is cut to it
  // afterwards. Otherwise the chunk would carry trailing zeros.
  uLongf zn = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> z2(zn);
  compress2(z2.data(), &zn, rows.data(), static_cast<uLong>(rows.size()), 6);
  z2.resize(zn);
  // Everything before the first IDAT is kept as it was. The picture data then goes into one chunk,
  // however many there were before.
  std::vector<uint8_t> out(png.begin(), png.begin() + static_cast<long>(at));
  test::Chunk(out, "IDAT", z2);
  test::Chunk(out, "IEND", {});
  return out;
}

TEST(PngDecoderTest, DamagedFilesAreRefusedAsBefore) {
  const PngForma forma{"rgba", 64, 48, 6, 8, false, false, 3};
  const std::vector<uint8_t> good = WritePng(forma);
  const size_t idat = FirstIdat(good);
  struct Damage {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<Damage> damaged;
  for (size_t cut : {idat + 20, idat + 200, good.size() / 2, good.size() - 40})
    damaged.push_back({"cut short", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut))});
  {
    std::vector<uint8_t> b = good;
    b[idat + 30] ^= 0x55;  // the chunk checksum no longer matches
    damaged.push_back({"flipped byte", b});
    FixCrc(b, idat);  // checksum right, the compressed stream broken
    damaged.push_back({"broken stream", b});
  }
  damaged.push_back({"unknown filter", WithFilterByte(good, forma, 30, 7)});
  for (const Damage& d : damaged) {
    SCOPED_TRACE(d.name + std::string(" at ") + std::to_string(d.bytes.size()));
    RgbaImage img;
    std::string err;
    EXPECT_FALSE(DecodeImage(d.bytes.data(), d.bytes.size(), img, err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(SdlImageDecode(d.bytes)) << "libpng refuses it too";
  }
}

TEST(PngDecoderTest, PickedPngsScaleWhileDecodingExactlyAsAfterwards) {
  const auto dir = std::filesystem::temp_directory_path() / ("tav-pngpick-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Large enough that the scaler works on several threads.
  const PngForma formas[] = {{"rgba", 1100, 823, 6, 8, false, false, 4}, {"rgb", 823, 1100, 2, 8}};
  for (const PngForma& s : formas) {
    SCOPED_TRACE(s.name);
    const std::vector<uint8_t> png = WritePng(s);
    const std::string path = (dir / (std::string(s.name) + ".png")).string();
    ASSERT_TRUE(files::WriteFileAtomic(path, png));
    RgbaImage got;
    std::string err;
    ASSERT_TRUE(LoadPicture(path, 400, got, err)) << err;
    // The reference takes the slow way: the whole picture is decoded first, then scaled to the
    // size FitSize gives, 400 × 299 for 1100 × 823. Equality to the byte means that scaling row by
    // row may not round differently.
    std::optional<RgbaImage> full = SdlImageDecode(png);
    ASSERT_TRUE(full);
    int w = 0, h = 0;
    FitSize(s.width, s.height, 400, w, h);
    const RgbaImage want = ScaleDown(*full, w, h);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    EXPECT_EQ(FirstDifference(got.rgba, want.rgba), -1);
  }
  // Damage found far into the rows, while the scaler waits for them, and
  // damage found before any row.
  const std::vector<uint8_t> png = WritePng(formas[0]);
  std::vector<uint8_t> cut = png;
  cut.resize(png.size() * 3 / 4);
  // Row 800 of 823 is reached when about 97 percent of the rows are done, so the failure must also
  // get through to a scaler that has already used earlier ones. Both files are written to the same
  // path in turn.
  for (const auto& bad : {WithFilterByte(png, formas[0], 800, 9), cut}) {
    const std::string path = (dir / "bad.png").string();
    ASSERT_TRUE(files::WriteFileAtomic(path, bad));
    RgbaImage got;
    std::string err;
    EXPECT_FALSE(LoadPicture(path, 400, got, err));
    EXPECT_FALSE(err.empty());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tav::imaging
