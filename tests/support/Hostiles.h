#pragma once
// Pictures and character files as a stranger could craft them, made at test
// time so that no large file is committed: headers that claim huge sizes
// over a few bytes of data, a progressive JPEG with a great many scans, a
// CMYK JPEG, and character files that carry any of these as background.
#include <turbojpeg.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/ArchivoPersonaje.h"

namespace tav::test::hostil {

using Bytes = std::vector<uint8_t>;

inline void Be16(Bytes& b, unsigned v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
inline void Be32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}

// A real JPEG of w × h pixels (a grey ramp), `pixelFormat` TJPF_RGB or
// TJPF_CMYK (TurboJPEG then writes a YCCK file).
inline Bytes Jpeg(int w, int h, int pixelFormat = TJPF_RGB, int flags = 0) {
  const int bpp = tjPixelSize[pixelFormat];
  std::vector<unsigned char> px(static_cast<size_t>(w) * static_cast<size_t>(h) * static_cast<size_t>(bpp));
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>((i * 7) & 0xFF);
  tjhandle tj = tjInitCompress();
  unsigned char* buf = nullptr;
  unsigned long len = 0;
  tjCompress2(tj, px.data(), w, 0, h, pixelFormat, &buf, &len, TJSAMP_444, 90, flags);
  Bytes out(buf, buf + len);
  tjFree(buf);
  tjDestroy(tj);
  return out;
}

// A small real JPEG whose frame header claims w × h: every decoder reads
// the size from there, and a decoder that trusts it allocates w × h pixels.
inline Bytes JpegQueDice(int w, int h) {
  Bytes b = Jpeg(16, 16);
  for (size_t i = 2; i + 8 < b.size(); ++i)
    if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
      b[i + 5] = static_cast<uint8_t>(h >> 8);
      b[i + 6] = static_cast<uint8_t>(h);
      b[i + 7] = static_cast<uint8_t>(w >> 8);
      b[i + 8] = static_cast<uint8_t>(w);
      break;
    }
  return b;
}

inline void Chunk(Bytes& b, const char* type, const Bytes& data) {
  Be32(b, static_cast<uint32_t>(data.size()));
  Bytes td(type, type + 4);
  td.insert(td.end(), data.begin(), data.end());
  b.insert(b.end(), td.begin(), td.end());
  Be32(b, static_cast<uint32_t>(crc32(0, td.data(), static_cast<uInt>(td.size()))));
}

// A real small JPEG made about `bytes` long by comment segments after its
// start marker: a genuine picture of any file size.
inline Bytes JpegDeTamano(size_t bytes) {
  Bytes j = Jpeg(16, 16);
  Bytes out(j.begin(), j.begin() + 2);
  while (out.size() + j.size() + 65537 < bytes) {
    out.insert(out.end(), {0xFF, 0xFE, 0xFF, 0xFF});
    out.insert(out.end(), 65533, 'x');
  }
  out.insert(out.end(), j.begin() + 2, j.end());
  return out;
}

// A PNG (8-bit RGBA) whose header claims w × h, with a few rows of data.
inline Bytes PngQueDice(uint32_t w, uint32_t h) {
  Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  Be32(ihdr, w);
  Be32(ihdr, h);
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  Chunk(b, "IHDR", ihdr);
  Bytes filas(static_cast<size_t>(4) * (1 + static_cast<size_t>(w) * 4), 0);
  uLongf n = compressBound(static_cast<uLong>(filas.size()));
  Bytes z(n);
  compress(z.data(), &n, filas.data(), static_cast<uLong>(filas.size()));
  z.resize(n);
  Chunk(b, "IDAT", z);
  Chunk(b, "IEND", {});
  return b;
}

// An 8 × 8 grey progressive JPEG made of `scans` DC scans, each a few bytes:
// a decoder without a scan limit works through every one of them.
inline Bytes JpegConEscaneos(int scans) {
  Bytes b = {0xFF, 0xD8};
  b.insert(b.end(), {0xFF, 0xDB, 0x00, 0x43, 0x00});  // one quantisation table, all ones
  b.insert(b.end(), 64, 0x01);
  b.insert(b.end(), {0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00});
  // DC table 0: a single one-bit code for category 0 (no difference).
  b.insert(b.end(), {0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01});
  b.insert(b.end(), 15, 0x00);
  b.push_back(0x00);
  for (int i = 0; i < scans; ++i) {
    b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00});
    b.push_back(0x7F);  // the one block's code "0", padded with ones
  }
  b.insert(b.end(), {0xFF, 0xD9});
  return b;
}

// A character file (the app's format) whose background picture is `fondo`.
inline std::string ArchivoConFondo(const Bytes& fondo) {
  Personaje p(std::string("Hostil"));
  p.SetElementos(Personaje::ListaElementos{
      Elemento(std::string("LoadedFondo"), ::Color{1, 1, 1, 1}, std::string("fondo"), false, ::Vector3{})});
  auto f = ArchivoPersonaje::Escribir(p, std::string(fondo.begin(), fondo.end()));
  return f ? *f : std::string();
}

}  // namespace tav::test::hostil
