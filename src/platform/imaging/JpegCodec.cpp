#include "platform/imaging/JpegCodec.h"

#include <turbojpeg.h>

#include <cstring>

#include "platform/imaging/PictureLimits.h"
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

namespace {

// Inverted (Adobe) CMYK, as CMYK JPEGs hold their inks, to RGBA in place.
void CmykARgba(std::vector<uint8_t>& px) {
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    const unsigned k = px[i + 3];
    for (size_t c = 0; c < 3; ++c) px[i + c] = static_cast<uint8_t>((px[i + c] * k + 127) / 255);
    px[i + 3] = 255;
  }
}

bool DecodeJpeg(const uint8_t* data, size_t size, const ImageHeader& header, RgbaImage& out, std::string& error,
                int atLeastW, int atLeastH) {
  TjHandle tj(false);
  if (!tj.h) {
    error = std::string("jpeg: ") + tjGetErrorStr();
    return false;
  }
  int hw = 0, hh = 0, sub = 0, cs = 0;
  if (tjDecompressHeader3(tj.h, data, static_cast<unsigned long>(size), &hw, &hh, &sub, &cs) != 0) {
    error = std::string("jpeg: ") + tjGetErrorStr2(tj.h);
    return false;
  }
  // The codec converts YCbCr and greyscale to RGB itself; CMYK and YCCK it
  // only hands back as CMYK, converted here.
  const bool cmyk = cs == TJCS_CMYK || cs == TJCS_YCCK;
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
    int sw = TJSCALED(header.width, f), sh = TJSCALED(header.height, f);
    if (sw < atLeastW || sh < atLeastH) continue;
    if (static_cast<long>(sw) * sh < static_cast<long>(TJSCALED(header.width, best)) * TJSCALED(header.height, best))
      best = f;
  }
  const int w = TJSCALED(header.width, best), h = TJSCALED(header.height, best);
  std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // The scan limit: a progressive file can hold hundreds of thousands of
  // tiny scans, each one a pass over the whole picture.
  if (tjDecompress2(tj.h, data, static_cast<unsigned long>(size), px.data(), w, 0, h, cmyk ? TJPF_CMYK : TJPF_RGBA,
                    TJFLAG_FASTDCT | TJFLAG_LIMITSCANS) != 0) {
    // A warning (for example a truncated end) still leaves a usable picture;
    // only a real error fails.
    if (tjGetErrorCode(tj.h) == TJERR_FATAL) {
      const std::string why = tjGetErrorStr2(tj.h);
      if (why.find("scans") != std::string::npos)
        error = "the JPEG is built of more than " + std::to_string(kMaxJpegScans) +
                " progressive scans, which would take minutes to open";
      else
        error = "jpeg: " + why;
      return false;
    }
  }
  if (cmyk) CmykARgba(px);
  out = {std::move(px), w, h};
  return true;
}

}  // namespace

bool DecodeImage(const uint8_t* data, size_t size, RgbaImage& out, std::string& error, int atLeastW, int atLeastH) {
  // Every decode of an outside picture passes here: the size its header
  // claims is judged before a single pixel is allocated.
  auto checked = CheckPictureHeader(data, size);
  if (!checked) {
    error = checked.error();
    return false;
  }
  const ImageHeader* header = &*checked;
  if (header->format == ImageFormat::Jpeg) return DecodeJpeg(data, size, *header, out, error, atLeastW, atLeastH);
  RgbaImage img;
  img.width = header->width;
  img.height = header->height;
  img.rgba.resize(static_cast<size_t>(header->width) * static_cast<size_t>(header->height) * 4);
  if (!DecodePngRgba(data, size, img.width, img.height, img.rgba.data(), error)) return false;
  out = std::move(img);
  return true;
}

}  // namespace tav::imaging
