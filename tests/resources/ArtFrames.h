#pragma once
// Character layers drawn straight from the generator's painters (the drawing
// the resource folder is written from, byte for byte), untrimmed in their
// 1024 x 1024 frames, for tests that check where pixels fall. Only built
// where the painters are linked in (TAVRELO_ARTGEN_CORE).
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Figure.h"
#include "Library.h"

namespace tav::test {

class ArtFrames {
 public:
  // One library for the whole test binary; frames are drawn on first use and
  // kept. Not thread-safe (tests run on one thread).
  static ArtFrames& Get() {
    static ArtFrames frames;
    return frames;
  }
  ~ArtFrames() {
    for (auto& [name, s] : frames_) cairo_surface_destroy(s);
  }

  // The frame of sprite `name`, or null when no painter draws that name.
  cairo_surface_t* Frame(const std::string& name) {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second;
    for (const artgen::FolderDef& f : lib_.Folders())
      for (const artgen::SpriteDef& d : f.sprites)
        if (d.name == name) return frames_[name] = artgen::RenderFrame(d);
    return nullptr;
  }

  // The frame of sprite `name` drawn anew and not kept (the caller destroys
  // it), or null: for tests that look at many frames once.
  cairo_surface_t* Render(const std::string& name) {
    for (const artgen::FolderDef& f : lib_.Folders())
      for (const artgen::SpriteDef& d : f.sprites)
        if (d.name == name) return artgen::RenderFrame(d);
    return nullptr;
  }

  // The members of set `setName` ("camiseta", "camisetaCompra"), in order
  // (not the sprites beside them, such as a blink's poses "ojos_3~1").
  std::vector<std::string> Set(const std::string& setName) {
    std::vector<std::string> out;
    for (const artgen::FolderDef& f : lib_.Folders())
      for (const artgen::SpriteDef& d : f.sprites)
        if (d.name.rfind(setName + "_", 0) == 0 && d.name.size() > setName.size() + 1 &&
            d.name.find_first_not_of("0123456789", setName.size() + 1) == std::string::npos)
          out.push_back(d.name);
    return out;
  }

 private:
  ArtFrames() { artgen::AddAll(lib_); }
  artgen::Library lib_;
  std::map<std::string, cairo_surface_t*> frames_;
};

// Premultiplied pixel of frame `s` at frame pixel (x, y); 0 outside.
inline uint32_t PixelAt(cairo_surface_t* s, double x, double y) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  if (!s || ix < 0 || iy < 0 || ix >= cairo_image_surface_get_width(s) || iy >= cairo_image_surface_get_height(s))
    return 0;
  const unsigned char* row = cairo_image_surface_get_data(s) + iy * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const uint32_t*>(row)[ix];
}
inline int AlphaAt(cairo_surface_t* s, double x, double y) { return static_cast<int>(PixelAt(s, x, y) >> 24); }

// Figure units (the painters' coordinates, see Figure.h) to frame pixels.
inline artgen::Pt ToFrame(artgen::Pt p) {
  using namespace artgen::fig;
  return {kCx + (p.x - kCx) * kPlaceScale, kSoleFrameY + (p.y - kSoleY) * kPlaceScale};
}

}  // namespace tav::test
