#include "Library.h"

#include <cmath>

#include "Figure.h"

namespace artgen {

FolderDef& Library::Folder(const std::string& dir) {
  for (auto& f : folders_)
    if (f.dir == dir) return f;
  folders_.push_back(FolderDef{dir, {}});
  return folders_.back();
}

void Library::AddSet(const std::string& dir, const std::string& setName, int count, int frameW, int frameH,
                     const std::function<void(cairo_t*, int)>& draw) {
  FolderDef& f = Folder(dir);
  for (int i = 0; i < count; ++i)
    f.sprites.push_back(
        SpriteDef{setName + "_" + std::to_string(i), frameW, frameH, [draw, i](cairo_t* cr) { draw(cr, i); }});
}

void Library::AddSprite(const std::string& dir, SpriteDef def) { Folder(dir).sprites.push_back(std::move(def)); }

const std::vector<CategoryInfo>& Categories() {
  static const std::vector<CategoryInfo> c = {
      {"piel", 8, 6, true},
      {"boca", 30, 12, false},
      {"ojos", 12, 12, true},
      {"sclera", 12, 12, false},
      {"pupila", 8, 0, false},
      {"cejas", 16, 10, true},
      {"cachetes", 6, 6, false},
      {"nariz", 8, 6, false},
      {"orejas", 8, 24, true},
      {"cuernos", 8, 12, false},
      {"cabelloFrente", 36, 24, true},
      {"cabelloAtras", 16, 16, true},
      {"colitas", 10, 16, true},
      {"camiseta", 20, 80, false},
      {"fondo", 12, 12, false},
      {"alas", 8, 12, false},
      {"gorro", 12, 64, false},
      {"lentes", 8, 8, false},
      {"collar", 8, 20, false},
      {"adorno", 8, 0, false},
      {"broche", 24, 0, false},
      {"manos", 8, 20, false},
      {"cola", 8, 0, true},
      {"sostener", 8, 0, false},
      {"extra", 8, 0, false},
      {"animal", 8, 0, false},
      {"vestido", 10, 0, false},
      {"pantalones", 8, 0, false},
      {"sueter", 8, 0, false},
      {"zapatos", 8, 0, false},
      {"guantes", 6, 0, false},
      {"calcetines", 6, 0, false},
  };
  return c;
}

const CategoryInfo* FindCategory(const std::string& key) {
  for (const auto& c : Categories())
    if (key == c.key) return &c;
  return nullptr;
}

const std::vector<std::string>& SlotOrder() {
  static const std::vector<std::string> order = {
      "fondo",      "alas",     "cabelloAtras", "cola",    "colitas",  "piel",  "calcetines", "zapatos",
      "pantalones", "camiseta", "sueter",       "vestido", "guantes",  "manos", "collar",     "orejas",
      "cachetes",   "sclera",   "ojos",         "pupila",  "nariz",    "boca",  "cejas",      "cabelloFrente",
      "cuernos",    "gorro",    "lentes",       "adorno",  "sostener", "extra", "animal"};
  return order;
}

namespace {

// Pops the group the face feature was drawn into and paints it over a thin
// pale rim of its own shape, so its dark lines read on deep skin tones as
// well as on fair ones (where the rim melts into the skin). Only the lower
// face is touched, which keeps the eight passes cheap.
void PaintWithHalo(cairo_t* cr) {
  cairo_pattern_t* feature = cairo_pop_group(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 280, 330, 464, 260);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 1.0, 0.95, 0.91, 0.5);
  const double r = 3.0;
  for (int k = 0; k < 8; ++k) {
    const double a = k * 3.14159265358979 / 4;
    cairo_save(cr);
    cairo_translate(cr, r * std::cos(a), r * std::sin(a));
    cairo_mask(cr, feature);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  cairo_set_source(cr, feature);
  cairo_paint(cr);
  cairo_pattern_destroy(feature);
}

}  // namespace

void AddAll(Library& lib) {
  AddBody(lib);
  AddEyes(lib);
  AddFace(lib);
  AddEars(lib);
  AddFrontHair(lib);
  AddBackHair(lib);
  AddTops(lib);
  AddOuterwear(lib);
  AddLegwear(lib);
  AddHandwear(lib);
  AddHats(lib);
  AddAccessories(lib);
  AddCreatures(lib);
  AddProps(lib);
  AddBackgrounds(lib);
  AddStickers(lib);
  AddButtons(lib);
  AddUi(lib);
  AddToolIcons(lib);
  AddStart(lib);
  // Every character layer but the background goes through the figure's
  // placement in the frame (Figure.h); painters draw in figure units.
  for (FolderDef& f : lib.Folders()) {
    const std::string key = f.dir.rfind("Sprites/", 0) == 0 ? f.dir.substr(8) : std::string();
    const CategoryInfo* cat = FindCategory(key);
    if (!cat || key == "fondo" || key == "broche") continue;
    const bool held = key == "sostener";
    const bool halo = key == "boca" || key == "nariz";
    // Clothes leave the bare hands (part of the body layer, under them) in
    // sight, as gloves (drawn over them) are.
    const bool hands = key == "vestido" || key == "pantalones" || key == "camiseta" || key == "sueter";
    for (SpriteDef& s : f.sprites) {
      if (s.frameW != kFrame || s.frameH != kFrame) continue;
      s.draw = [held, halo, hands, draw = std::move(s.draw)](cairo_t* cr) {
        if (halo) cairo_push_group(cr);
        cairo_save(cr);
        if (held)
          fig::PlaceHeld(cr);
        else
          fig::Place(cr);
        draw(cr);
        if (hands) {
          cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
          for (int side = -1; side <= 1; side += 2) fig::HandPath(cr, side, 1);
          cairo_set_source_rgba(cr, 0, 0, 0, 1);
          cairo_fill(cr);
          cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
        cairo_restore(cr);
        if (halo) PaintWithHalo(cr);
      };
    }
  }
}

}  // namespace artgen
