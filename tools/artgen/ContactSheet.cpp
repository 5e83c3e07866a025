#include "ContactSheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "Atlas.h"
#include "Paint.h"

namespace artgen {
namespace {

// The first match across the folders wins, and null means there is none. The result points into
// the library's own list, so it is good only while that list is left unchanged.
const SpriteDef* FindSprite(Library& lib, const std::string& name) {
  for (auto& f : lib.Folders())
    for (auto& s : f.sprites)
      if (s.name == name) return &s;
  return nullptr;
}

// Multiplies a premultiplied surface by a colour, as the editor tints a slot.
void Tint(cairo_surface_t* s, Rgb c) {
  unsigned char* d = cairo_image_surface_get_data(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(d + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      // Scales one 8-bit channel and puts it back in place; 200 at 0.5 becomes 100. k must stay
      // within 0 to 1, or the value could spill into the next channel.
      const auto ch = [&](int shift, double k) {
        return static_cast<uint32_t>(std::lround(((p >> shift) & 0xff) * k)) << shift;
      };
      // Alpha is kept as it is. With factors up to 1 no colour can come to exceed alpha, as
      // premultiplied pixels require.
      row[x] = (p & 0xff000000u) | ch(16, c.r) | ch(8, c.g) | ch(0, c.b);
    }
  }
  // Needed after writing to the pixels directly, or cairo may go on using what it has cached.
  cairo_surface_mark_dirty(s);
}

void Label(cairo_t* cr, double x, double y, const std::string& text, double size) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // Centres the visible ink on x; y is the baseline. With x 128, width 60 and bearing 2 the text
  // starts at 96 and its ink covers 98 to 158.
  cairo_move_to(cr, x - e.width / 2 - e.x_bearing, y);
  SetColor(cr, Hex(0x3a3350));
  cairo_show_text(cr, text.c_str());
}

void Checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  FillColor(cr, Grey(0.96));
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  // Odd rows start one square in, which gives the checks. The clip trims the last squares: a width
  // of 252 takes 16 columns, or 256.
  for (int j = 0; j * 16 < h; ++j)
    for (int i = (j % 2); i * 16 < w; i += 2) cairo_rectangle(cr, x + i * 16, y + j * 16, 16, 16);
  FillColor(cr, Grey(0.9));
  cairo_restore(cr);
}

void FolderSheet(const FolderDef& folder, const std::string& file, int threads) {
  const int n = static_cast<int>(folder.sprites.size());
  const int cell = 256, labelH = 22, cols = std::min(n, 10);
  const int rows = (n + cols - 1) / cols;
  std::vector<cairo_surface_t*> frames(static_cast<size_t>(n));
  ParallelFor(n, threads,
              [&](int i) { frames[static_cast<size_t>(i)] = RenderFrame(folder.sprites[static_cast<size_t>(i)]); });
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, rows * (cell + labelH));
  cairo_t* cr = cairo_create(sheet);
  FillColor(cr, Grey(1));
  cairo_paint(cr);
  for (int i = 0; i < n; ++i) {
    const double x = (i % cols) * cell, y = (i / cols) * (cell + labelH);
    Checker(cr, x + 2, y + 2, cell - 4, cell - 4);
    cairo_surface_t* f = frames[static_cast<size_t>(i)];
    const double k = (cell - 4.0) / std::max(cairo_image_surface_get_width(f), cairo_image_surface_get_height(f));
    cairo_save(cr);
    cairo_translate(cr, x + 2, y + 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, f, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    Label(cr, x + cell / 2.0, y + cell + 16, folder.sprites[static_cast<size_t>(i)].name, 14);
    cairo_surface_destroy(f);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, file.c_str());
  cairo_surface_destroy(sheet);
}

using Outfit = std::vector<std::pair<std::string, std::pair<std::string, Rgb>>>;  // slot -> sprite, tint

void Compose(Library& lib, cairo_t* cr, const std::map<std::string, std::pair<std::string, Rgb>>& slots) {
  for (const std::string& slot : SlotOrder()) {
    auto it = slots.find(slot);
    if (it == slots.end()) continue;
    const SpriteDef* def = FindSprite(lib, it->second.first);
    if (!def) {
      std::fprintf(stderr, "contact sheet: no sprite %s\n", it->second.first.c_str());
      continue;
    }
    cairo_surface_t* s = RenderFrame(*def);
    Tint(s, it->second.second);
    cairo_save(cr);
    if (slot == "sostener") {
      // As the editor rests it: the frame centre on the viewer's left hand,
      // turned 120 degrees counter-clockwise (or mirrored: the right hand, 240).
      const bool mirrored = slots.count("sostener@mirrored") > 0;
      cairo_translate(cr, mirrored ? 606 : 418, 784);
      cairo_rotate(cr, (mirrored ? -240 : -120) * M_PI / 180);
      cairo_translate(cr, -512, -512);
    }
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
}

void CharacterSheet(Library& lib, const std::string& file, int threads) {
  const Rgb white{1, 1, 1};
  std::vector<std::map<std::string, std::pair<std::string, Rgb>>> chars;
  chars.push_back({{"pupila", {"pupila_0", white}},
                   {"cejas", {"cejas_15", white}},
                   {"nariz", {"nariz_7", white}},
                   {"ojos", {"ojos_0", white}},
                   {"sclera", {"sclera_0", white}},
                   {"boca", {"boca_29", white}},
                   {"piel", {"piel_0", white}},
                   {"cabelloFrente", {"cabelloFrente_35", white}},
                   {"camiseta", {"camiseta_0", white}},
                   {"fondo", {"fondo_0", white}}});
  Rng rng(std::string("contact-sheet"));
  const char* always[] = {"piel",          "boca",     "ojos",  "cejas",  "cachetes", "nariz", "orejas",
                          "cabelloFrente", "camiseta", "fondo", "collar", "pupila",   "adorno"};
  const char* optional[] = {"gorro", "lentes", "cuernos", "alas", "colitas", "cabelloAtras"};
  for (int c = 0; c < 10; ++c) {
    std::map<std::string, std::pair<std::string, Rgb>> ch;
    const Rgb hair = Mix(Hsv(rng.Uniform(0, 360), rng.Uniform(0.2, 0.8), rng.Uniform(0.5, 1.0)), white, 0.15);
    const Rgb eyes = Hsv(rng.Uniform(0, 360), rng.Uniform(0.3, 0.9), rng.Uniform(0.6, 1.0));
    for (const char* k : always) {
      const std::string key = k;
      const int idx = rng.Int(0, 4);
      Rgb tint = white;
      if (key == "cabelloFrente" || key == "cejas") tint = hair;
      if (key == "ojos") tint = eyes;
      ch[key] = {key + "_" + std::to_string(idx), tint};
      if (key == "ojos") ch["sclera"] = {"sclera_" + std::to_string(idx), white};
    }
    for (const char* k : optional) {
      const std::string key = k;
      const int idx = rng.Int(0, 4);
      if (rng.Chance(0.5)) continue;
      const bool hairy = key == "colitas" || key == "cabelloAtras";
      ch[key] = {key + "_" + std::to_string(idx), hairy ? hair : white};
    }
    chars.push_back(std::move(ch));
  }
  const int cell = 512, cols = 4, rows = 3;
  std::vector<cairo_surface_t*> tiles(chars.size());
  ParallelFor(static_cast<int>(chars.size()), threads, [&](int i) {
    cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrame, kFrame);
    cairo_t* tc = cairo_create(t);
    Compose(lib, tc, chars[static_cast<size_t>(i)]);
    cairo_destroy(tc);
    tiles[static_cast<size_t>(i)] = t;
  });
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, rows * cell);
  cairo_t* cr = cairo_create(sheet);
  FillColor(cr, Grey(1));
  cairo_paint(cr);
  for (size_t i = 0; i < tiles.size(); ++i) {
    cairo_save(cr);
    cairo_translate(cr, static_cast<double>(i % cols) * cell, static_cast<double>(i / cols) * cell);
    cairo_scale(cr, 0.5, 0.5);
    cairo_set_source_surface(cr, tiles[i], 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(tiles[i]);
  }
  Label(cr, cell / 2.0, 24, "default", 20);
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, file.c_str());
  cairo_surface_destroy(sheet);
  // The default character at full size, to judge details.
  cairo_surface_t* big = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrame, kFrame);
  cairo_t* bc = cairo_create(big);
  Compose(lib, bc, chars[0]);
  cairo_destroy(bc);
  cairo_surface_write_to_png(big, (std::filesystem::path(file).parent_path() / "default.png").string().c_str());
  cairo_surface_destroy(big);
}

// Every member of category `key` worn by the default character (without its
// background), to judge how items sit on the figure.
void TryOnSheet(Library& lib, const std::string& key, const std::string& file, int threads) {
  const FolderDef* folder = nullptr;
  for (const FolderDef& f : lib.Folders())
    if (f.dir == "Sprites/" + key) folder = &f;
  if (!folder) throw std::runtime_error("no sprite folder named Sprites/" + key);
  const Rgb white{1, 1, 1}, hair = Hex(0xc9a27a);
  const std::map<std::string, std::pair<std::string, Rgb>> base = {
      {"pupila", {"pupila_0", white}},    {"cejas", {"cejas_15", hair}},
      {"nariz", {"nariz_7", white}},      {"ojos", {"ojos_0", Hex(0x8fb8ff)}},
      {"sclera", {"sclera_0", white}},    {"boca", {"boca_29", white}},
      {"piel", {"piel_0", white}},        {"cabelloFrente", {"cabelloFrente_35", hair}},
      {"camiseta", {"camiseta_0", white}}};
  const int n = static_cast<int>(folder->sprites.size());
  const int cell = 320, labelH = 22, cols = std::min(n, 8), rows = (n + cols - 1) / cols;
  std::vector<cairo_surface_t*> tiles(static_cast<size_t>(n));
  ParallelFor(n, threads, [&](int i) {
    auto slots = base;
    const bool colourable = FindCategory(key) && FindCategory(key)->colourable && key != "ojos" && key != "piel";
    slots[key] = {folder->sprites[static_cast<size_t>(i)].name, colourable ? hair : white};
    if (key == "ojos") slots["sclera"] = {"sclera" + folder->sprites[static_cast<size_t>(i)].name.substr(4), white};
    cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrame, kFrame);
    cairo_t* tc = cairo_create(t);
    Compose(lib, tc, slots);
    cairo_destroy(tc);
    tiles[static_cast<size_t>(i)] = t;
  });
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, rows * (cell + labelH));
  cairo_t* cr = cairo_create(sheet);
  FillColor(cr, Grey(1));
  cairo_paint(cr);
  for (int i = 0; i < n; ++i) {
    const double x = (i % cols) * cell, y = (i / cols) * (cell + labelH);
    cairo_rectangle(cr, x + 1, y + 1, cell - 2, cell - 2);
    FillColor(cr, Hex(0xe8eefc));
    cairo_save(cr);
    cairo_translate(cr, x + 1, y + 1);
    cairo_scale(cr, (cell - 2.0) / kFrame, (cell - 2.0) / kFrame);
    cairo_set_source_surface(cr, tiles[static_cast<size_t>(i)], 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    Label(cr, x + cell / 2.0, y + cell + 16, folder->sprites[static_cast<size_t>(i)].name, 14);
    cairo_surface_destroy(tiles[static_cast<size_t>(i)]);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, file.c_str());
  cairo_surface_destroy(sheet);
}

// The default character (without its background) wearing the listed
// sprites, at full size: "look:piel_3,camiseta_7,-camiseta" (a leading "-"
// empties the slot; "sostener@mirrored" shows the held object in the
// mirrored pose).
void LookSheet(Library& lib, const std::string& list, const std::string& file) {
  const Rgb white{1, 1, 1}, hair = Hex(0xc9a27a);
  std::map<std::string, std::pair<std::string, Rgb>> slots = {
      {"pupila", {"pupila_0", white}},    {"cejas", {"cejas_15", hair}},
      {"nariz", {"nariz_7", white}},      {"ojos", {"ojos_0", Hex(0x8fb8ff)}},
      {"sclera", {"sclera_0", white}},    {"boca", {"boca_29", white}},
      {"piel", {"piel_0", white}},        {"cabelloFrente", {"cabelloFrente_35", hair}},
      {"camiseta", {"camiseta_0", white}}};
  size_t at = 0;
  while (at <= list.size()) {
    const size_t comma = std::min(list.find(',', at), list.size());
    std::string name = list.substr(at, comma - at);
    at = comma + 1;
    if (name.empty()) continue;
    if (name[0] == '-') {
      slots.erase(name.substr(1));
      continue;
    }
    if (name == "sostener@mirrored") {
      slots[name] = {"", white};
      continue;
    }
    std::string key = name.substr(0, name.rfind('_'));
    if (const size_t c = key.find("Compra"); c != std::string::npos) key.erase(c);
    const CategoryInfo* cat = FindCategory(key);
    slots[key] = {name, cat && cat->colourable && key != "ojos" && key != "piel" ? hair : white};
    if (key == "ojos") slots["sclera"] = {"sclera" + name.substr(4), white};
  }
  cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kFrame, kFrame);
  cairo_t* cr = cairo_create(t);
  FillColor(cr, Hex(0xe8eefc));
  cairo_paint(cr);
  Compose(lib, cr, slots);
  cairo_destroy(cr);
  cairo_surface_write_to_png(t, file.c_str());
  cairo_surface_destroy(t);
}

}  // namespace

void WriteContactSheets(Library& lib, const std::string& dir, int threads, const std::string& only) {
  std::filesystem::create_directories(dir);
  if (only.rfind("look:", 0) == 0) {
    LookSheet(lib, only.substr(5), (std::filesystem::path(dir) / "look.png").string());
    return;
  }
  if (only.rfind("wear:", 0) == 0) {
    const std::string key = only.substr(5);
    TryOnSheet(lib, key, (std::filesystem::path(dir) / ("wear_" + key + ".png")).string(), threads);
    return;
  }
  for (const FolderDef& f : lib.Folders()) {
    if (f.sprites.empty()) continue;
    std::string name = f.dir.empty() ? "root" : f.dir;
    if (!only.empty() && name != "Sprites/" + only && only != "characters") continue;
    if (only == "characters") continue;
    std::replace(name.begin(), name.end(), '/', '_');
    FolderSheet(f, (std::filesystem::path(dir) / (name + ".png")).string(), threads);
  }
  if (only.empty() || only == "characters")
    CharacterSheet(lib, (std::filesystem::path(dir) / "characters.png").string(), threads);
}

}  // namespace artgen
