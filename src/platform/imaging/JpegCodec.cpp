#include "platform/imaging/JpegCodec.h"

#include <turbojpeg.h>

#include <cstring>

#include "platform/imaging/PngDecoder.h"

namespace tav::imaging {
namespace {


struct TjHandle {
  explicit TjHandle(bool compress) : h(compress ? tjInitCompress() : tjInitDecompress()) {}
  ~TjHandle() {
    if (h) tjDestroy(h);
  }
  TjHandle(const TjHandle&) = delete;
  TjHandle& operator=(const TjHandle&) = delete;
  tjhandle h;
};

bool Encode(const uint8_t* px, int w, int h, int pixelFormat, int flags, int quality, std::vector<uint8_t>& out,
            std::string& error) {
  if (!px || w <= 0 || h <= 0) {
    error = "jpeg: empty picture";
    return false;
  }
  TjHandle tj(true);
  if (!tj.h) {
    error = std::string("jpeg: ") + tjGetErrorStr();
    return false;
  }
  unsigned char* buf = nullptr;
  unsigned long len = 0;
  if (tjCompress2(tj.h, px, w, 0, h, pixelFormat, &buf, &len, TJSAMP_420, quality, flags) != 0) {
    error = std::string("jpeg: ") + tjGetErrorStr2(tj.h);
    if (buf) tjFree(buf);
    return false;
  }
  out.assign(buf, buf + len);
  tjFree(buf);
  return true;
}

uint32_t Be32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

}  // namespace

bool EncodeJpegRgb(const uint8_t* rgb, int w, int h, bool bottomUp, int quality, std::vector<uint8_t>& out,
                   std::string& error) {
  return Encode(rgb, w, h, TJPF_RGB, bottomUp ? TJFLAG_BOTTOMUP : 0, quality, out, error);
}

bool EncodeJpegRgba(const uint8_t* rgba, int w, int h, int quality, std::vector<uint8_t>& out, std::string& error) {
  return Encode(rgba, w, h, TJPF_RGBA, 0, quality, out, error);
}

std::optional<ImageHeader> ReadImageHeader(const uint8_t* data, size_t size) {
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (size >= 24 && std::memcmp(data, kPng, 8) == 0 && std::memcmp(data + 12, "IHDR", 4) == 0) {
    uint32_t w = Be32(data + 16), h = Be32(data + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return std::nullopt;
    return ImageHeader{ImageFormat::Png, static_cast<int>(w), static_cast<int>(h)};
  }
  if (size >= 4 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
    TjHandle tj(false);
    int w = 0, h = 0, sub = 0, cs = 0;
    if (!tj.h || tjDecompressHeader3(tj.h, data, static_cast<unsigned long>(size), &w, &h, &sub, &cs) != 0)
      return std::nullopt;
    if (w <= 0 || h <= 0) return std::nullopt;
    return ImageHeader{ImageFormat::Jpeg, w, h};
  }
  return std::nullopt;
}

bool DecodeImage(const uint8_t* data, size_t size, RgbaImage& out, std::string& error, int atLeastW, int atLeastH) {
  auto header = ReadImageHeader(data, size);
  if (!header) {
    error = "not a PNG or JPEG picture";
    return false;
  }
  if (header->format == ImageFormat::Jpeg) {
    TjHandle tj(false);
    if (!tj.h) {
      error = std::string("jpeg: ") + tjGetErrorStr();
      return false;
    }
    // The smallest DCT scaling that still leaves both sides at least the
    // asked size: decoding a quarter of the pixels is far cheaper than
    // decoding all of them and throwing most away.
    int n = 0;
    tjscalingfactor* factors = tjGetScalingFactors(&n);
    tjscalingfactor best{1, 1};
    const bool reducir = atLeastW > 0 || atLeastH > 0;
    for (int i = 0; reducir && factors && i < n; ++i) {
      const tjscalingfactor f = factors[i];
      if (f.num > f.denom) continue;
      int sw = TJSCALED(header->width, f), sh = TJSCALED(header->height, f);
      if (sw < atLeastW || sh < atLeastH) continue;
      if (static_cast<long>(sw) * sh < static_cast<long>(TJSCALED(header->width, best)) * TJSCALED(header->height, best))
        best = f;
    }
    const int w = TJSCALED(header->width, best), h = TJSCALED(header->height, best);
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    if (tjDecompress2(tj.h, data, static_cast<unsigned long>(size), px.data(), w, 0, h, TJPF_RGBA, TJFLAG_FASTDCT) !=
        0) {
      // A warning (for example a truncated end) still leaves a usable picture;
      // only a real error fails.
      if (tjGetErrorCode(tj.h) == TJERR_FATAL) {
        error = std::string("jpeg: ") + tjGetErrorStr2(tj.h);
        return false;
      }
    }
    out = {std::move(px), w, h};
    return true;
  }
  RgbaImage img;
  img.width = header->width;
  img.height = header->height;
  img.rgba.resize(static_cast<size_t>(header->width) * static_cast<size_t>(header->height) * 4);
  if (!DecodePngRgba(data, size, img.width, img.height, img.rgba.data(), error)) return false;
  out = std::move(img);
  return true;
}

}  // namespace tav::imaging
