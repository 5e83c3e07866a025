#pragma once
// What the generator produces: folders of sprites, each sprite a name, an
// untrimmed frame size and a function that draws it. Painters only register
// sprites here; drawing, trimming, packing and writing happen later, in
// parallel, in an order that does not depend on threads.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// Character layers share this frame so that every slot lines up.
inline constexpr int kFrame = 1024;
// Stickers (broche) and UI icons are standalone pictures on a smaller frame.
inline constexpr int kStickerFrame = 256;

using DrawFn = std::function<void(cairo_t*)>;

struct SpriteDef {
  std::string name;
  int frameW = kFrame, frameH = kFrame;
  DrawFn draw;
};

struct FolderDef {
  std::string dir;  // relative to the output root: "Sprites/piel", "UI", "" for the root
  std::vector<SpriteDef> sprites;
};

class Library {
 public:
  FolderDef& Folder(const std::string& dir);
  // Register set `setName` with members setName_0 .. setName_{count-1}.
  void AddSet(const std::string& dir, const std::string& setName, int count, int frameW, int frameH,
              const std::function<void(cairo_t*, int)>& draw);
  void AddSprite(const std::string& dir, SpriteDef def);
  std::vector<FolderDef>& Folders() { return folders_; }

 private:
  std::vector<FolderDef> folders_;
};

// One entry per character category: its key and the sizes of its sets.
struct CategoryInfo {
  const char* key;
  int freeCount;
  int premiumCount;
  bool colourable;
};
const std::vector<CategoryInfo>& Categories();
const CategoryInfo* FindCategory(const std::string& key);

// Slots from bottom to top, as the editor stacks them.
const std::vector<std::string>& SlotOrder();

// Registration of every painter; each lives in its own file.
void AddBody(Library& lib);         // piel
void AddEyes(Library& lib);         // ojos, sclera, pupila
void AddFace(Library& lib);         // cejas, boca, nariz, cachetes
void AddEars(Library& lib);         // orejas, cuernos
void AddFrontHair(Library& lib);    // cabelloFrente
void AddBackHair(Library& lib);     // cabelloAtras, colitas
void AddTops(Library& lib);         // camiseta
void AddOuterwear(Library& lib);    // sueter, vestido
void AddLegwear(Library& lib);      // pantalones, calcetines, zapatos
void AddHandwear(Library& lib);     // guantes, manos
void AddHats(Library& lib);         // gorro
void AddAccessories(Library& lib);  // lentes, collar, adorno
void AddCreatures(Library& lib);    // alas, cola, animal
void AddProps(Library& lib);        // sostener, extra
void AddBackgrounds(Library& lib);  // fondo (+ subirFondo)
void AddStickers(Library& lib);     // broche
void AddButtons(Library& lib);      // botones
void AddUi(Library& lib);           // UI/, mascara
void AddToolIcons(Library& lib);    // UI/ icons of undo, locks, random tools, help
void AddStart(Library& lib);        // Inicio/ (start and loading screens)
void AddAll(Library& lib);

}  // namespace artgen
