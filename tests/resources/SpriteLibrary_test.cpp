// The generated sprite library as the app loads it: sets and their naming,
// frames, atlas limits, distinct members, and byte-identical regeneration.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/resources/SpritePack.h"
#include "resources/PackPixels.h"

namespace {

using tav::Resources;
using tav::SpritePtr;
namespace fs = std::filesystem;

struct SetSize {
  const char* key;
  size_t free;
  size_t premium;
  int frame;  // untrimmed frame side of every member
};

const SetSize kSets[] = {
    {"piel", 8, 6, 1024},
    {"boca", 30, 12, 1024},
    {"ojos", 12, 12, 1024},
    {"sclera", 12, 12, 1024},
    {"pupila", 8, 0, 1024},
    {"cejas", 16, 10, 1024},
    {"cachetes", 6, 6, 1024},
    {"nariz", 8, 6, 1024},
    {"orejas", 8, 24, 1024},
    {"cuernos", 8, 12, 1024},
    {"cabelloFrente", 36, 24, 1024},
    {"cabelloAtras", 16, 16, 1024},
    {"colitas", 10, 16, 1024},
    {"camiseta", 20, 80, 1024},
    {"fondo", 12, 12, 1024},
    {"alas", 8, 12, 1024},
    {"gorro", 12, 64, 1024},
    {"lentes", 8, 8, 1024},
    {"collar", 8, 20, 1024},
    {"adorno", 8, 0, 1024},
    {"broche", 24, 0, 256},
    {"manos", 8, 20, 1024},
    {"cola", 8, 0, 1024},
    {"sostener", 8, 0, 1024},
    {"extra", 8, 0, 1024},
    {"animal", 8, 0, 1024},
    {"vestido", 10, 0, 1024},
    {"pantalones", 8, 0, 1024},
    {"sueter", 8, 0, 1024},
    {"zapatos", 8, 0, 1024},
    {"guantes", 6, 0, 1024},
    {"calcetines", 6, 0, 1024},
};

// Every set of the library as (resource path, set name, minimum size, frame side).
struct SetPath {
  std::string folder, name;
  size_t min;
  int frame;
};
std::vector<SetPath> AllSets() {
  std::vector<SetPath> out;
  for (const SetSize& s : kSets) {
    const std::string folder = std::string("Sprites/") + s.key;
    out.push_back({folder, s.key, s.free, s.frame});
    if (s.premium) out.push_back({folder, std::string(s.key) + "Compra", s.premium, s.frame});
  }
  out.push_back({"Sprites/botones", "botones", 54, 256});
  return out;
}

class SpriteLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::SetRoot(TAVRELO_RESOURCE_DIR);
    Resources::ClearCache();
    ASSERT_TRUE(fs::exists(fs::path(TAVRELO_RESOURCE_DIR) / "Sprites")) << "resource folder not generated";
  }
};

TEST_F(SpriteLibrary, EverySetHasItsSizeAndMembersAgreeWithSingleLoads) {
  for (const SetPath& s : AllSets()) {
    SCOPED_TRACE(s.folder + "/" + s.name);
    const std::vector<SpritePtr> set = Resources::LoadSpriteSet(s.folder + "/" + s.name);
    ASSERT_GE(set.size(), s.min);
    for (size_t i = 0; i < set.size(); ++i) {
      const std::string name = s.name + "_" + std::to_string(i);
      ASSERT_TRUE(set[i]);
      EXPECT_EQ(set[i]->name, name);
      const SpritePtr single = Resources::LoadSprite(s.folder + "/" + name);
      ASSERT_TRUE(single) << name;
      EXPECT_EQ(single->name, set[i]->name);
      EXPECT_EQ(single->texture, set[i]->texture);
      EXPECT_EQ(single->rect, set[i]->rect);
      EXPECT_EQ(single->frame, set[i]->frame);
    }
  }
}

TEST_F(SpriteLibrary, NamedSpritesFontsAndSoundsExist) {
  const SpritePtr none = Resources::LoadSprite("mascara");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->rect.w * none->rect.h, 0) << "the none sprite must show nothing";
  EXPECT_EQ(none->frame.w, 1024);
  EXPECT_EQ(none->frame.h, 1024);
  for (const char* path :
       {"Sprites/fondo/subirFondo", "UI/panel", "UI/dialogo", "UI/boton", "UI/botonPresionado", "UI/barraSuperior",
        "UI/barraCategorias", "UI/marcoItem", "UI/marcoItemPuesto", "UI/marcoNinguno", "UI/marcoNingunoPuesto",
        "UI/interruptorApagado", "UI/interruptorEncendido", "UI/moneda", "UI/cofreCerrado", "UI/cofreAbierto",
        "UI/papelera", "UI/candado"}) {
    const SpritePtr sp = Resources::LoadSprite(path);
    ASSERT_TRUE(sp) << path;
    EXPECT_GT(sp->rect.w * sp->rect.h, 0) << path;
  }
  for (const char* font : {"fuentes/pixel", "fuentes/arial"}) EXPECT_TRUE(Resources::LoadFont(font, 32)) << font;
  for (const char* clip : {"sonidos/click", "sonidos/moneda", "sonidos/musica"})
    EXPECT_TRUE(Resources::LoadAudio(clip)) << clip;
}

TEST_F(SpriteLibrary, FramesAlignAndPagesFitTheLimit) {
  for (const SetPath& s : AllSets()) {
    for (const SpritePtr& sp : Resources::LoadSpriteSet(s.folder + "/" + s.name)) {
      SCOPED_TRACE(sp->name);
      EXPECT_EQ(sp->frame.w, s.frame);
      EXPECT_EQ(sp->frame.h, s.frame);
      // The trimmed picture lies inside its frame.
      EXPECT_GE(sp->frame.x, 0);
      EXPECT_GE(sp->frame.y, 0);
      EXPECT_LE(sp->frame.x + sp->rect.w, sp->frame.w);
      EXPECT_LE(sp->frame.y + sp->rect.h, sp->frame.h);
      if (sp->texture < 0) continue;
      const tav::TextureStore::Entry* page = tav::TextureStore::Get(sp->texture);
      ASSERT_TRUE(page);
      EXPECT_LE(page->width, 4096);
      EXPECT_LE(page->height, 4096);
      EXPECT_LE(sp->rect.x + sp->rect.w, page->width);
      EXPECT_LE(sp->rect.y + sp->rect.h, page->height);
    }
  }
}

// A coarse picture of a sprite: the box that holds every member of its set,
// cut into square cells; per cell the mean alpha and mean premultiplied red,
// green and blue. Two members whose cells all agree within a few percent are
// the same picture for a user (shape, position and colour all count).
constexpr int kCells = 48;
using Signature = std::vector<float>;

struct Box {
  int x = 0, y = 0, side = 1;
};

Box BoxOf(const std::vector<SpritePtr>& set) {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = 0, y1 = 0;
  for (const SpritePtr& sp : set) {
    if (sp->rect.w == 0) continue;
    x0 = std::min(x0, sp->frame.x);
    y0 = std::min(y0, sp->frame.y);
    x1 = std::max(x1, sp->frame.x + sp->rect.w);
    y1 = std::max(y1, sp->frame.y + sp->rect.h);
  }
  if (x1 <= x0) return {};
  return {x0, y0, std::max({x1 - x0, y1 - y0, kCells})};
}

// Decoded pages as cairo draws them (premultiplied ARGB32).
class Pages {
 public:
  ~Pages() {
    for (auto& [id, s] : pages_) cairo_surface_destroy(s);
  }
  cairo_surface_t* Get(int texture) {
    auto it = pages_.find(texture);
    if (it != pages_.end()) return it->second;
    const tav::TextureStore::Entry* e = tav::TextureStore::Get(texture);
    EXPECT_TRUE(e && e->bytes > 0) << "texture " << texture << " is not a pack chunk";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e ? e->width : 1, e ? e->height : 1);
    std::string error;
    if (e) {
      EXPECT_TRUE(tav::DecodePackChunk({e->file, e->offset, e->bytes, e->width, e->height},
                                       cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s), error))
          << error;
      Premultiply(s);
    }
    cairo_surface_mark_dirty(s);
    pages_[texture] = s;
    return s;
  }

 private:
  static void Premultiply(cairo_surface_t* s) {
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + y * cairo_image_surface_get_stride(s));
      for (int x = 0; x < cairo_image_surface_get_width(s); ++x) row[x] = tav::test::Premultiplied(row[x]);
    }
  }
  std::map<int, cairo_surface_t*> pages_;
};

Signature SignatureOf(const tav::Sprite& sp, const Box& box, Pages& pages) {
  Signature sig(kCells * kCells * 4, 0.0f);
  if (sp.texture < 0) return sig;
  cairo_surface_t* page = pages.Get(sp.texture);
  EXPECT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
  const unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  const double cell = static_cast<double>(box.side) / kCells;
  const double perCell = cell * cell * 255.0;
  for (int y = 0; y < sp.rect.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + (sp.rect.y + y) * stride) + sp.rect.x;
    const int cy = std::min(kCells - 1, static_cast<int>((sp.frame.y + y - box.y) / cell));
    for (int x = 0; x < sp.rect.w; ++x) {
      const uint32_t p = row[x];
      const int cx = std::min(kCells - 1, static_cast<int>((sp.frame.x + x - box.x) / cell));
      float* c = &sig[static_cast<size_t>(cy * kCells + cx) * 4];
      for (int ch = 0; ch < 4; ++ch) c[ch] += static_cast<float>(((p >> (24 - 8 * ch)) & 0xff) / perCell);
    }
  }
  return sig;
}

float LargestDifference(const Signature& a, const Signature& b) {
  float m = 0;
  for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::fabs(a[i] - b[i]));
  return m;
}

// The closest members of the library are the skin tones, which differ only
// in colour: neighbouring free tones, a step of about 10 in lightness apart,
// differ by about 0.11; members that differ in shape by 0.2 and more.
constexpr float kDistinct = 0.10f;

TEST_F(SpriteLibrary, NoMemberOfASetNearlyDuplicatesAnother) {
  Pages pages;
  for (const SetPath& s : AllSets()) {
    const std::vector<SpritePtr> set = Resources::LoadSpriteSet(s.folder + "/" + s.name);
    const Box box = BoxOf(set);
    std::vector<Signature> sigs;
    for (const SpritePtr& sp : set) sigs.push_back(SignatureOf(*sp, box, pages));
    for (size_t i = 0; i < sigs.size(); ++i)
      for (size_t j = i + 1; j < sigs.size(); ++j)
        EXPECT_GT(LargestDifference(sigs[i], sigs[j]), kDistinct)
            << set[i]->name << " and " << set[j]->name << " are nearly the same picture";
  }
}

TEST_F(SpriteLibrary, DuplicateCheckSeesSmallDetailsButNotItself) {
  // Guards the check itself: two pupils that differ only in their highlight
  // count as different, and a sprite compared with itself as identical.
  Pages pages;
  const std::vector<SpritePtr> set = Resources::LoadSpriteSet("Sprites/pupila/pupila");
  ASSERT_GE(set.size(), 3u);
  const Box box = BoxOf(set);
  const Signature a = SignatureOf(*set[0], box, pages), b = SignatureOf(*set[2], box, pages);
  EXPECT_EQ(LargestDifference(a, a), 0.0f);
  EXPECT_GT(LargestDifference(a, b), kDistinct);
}

// Alpha of the untrimmed-frame pixel (fx, fy) of a sprite, 0 outside its picture.
int AlphaAt(const tav::Sprite& sp, int fx, int fy, Pages& pages) {
  const int x = fx - sp.frame.x, y = fy - sp.frame.y;
  if (sp.texture < 0 || x < 0 || y < 0 || x >= sp.rect.w || y >= sp.rect.h) return 0;
  cairo_surface_t* page = pages.Get(sp.texture);
  const unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  const auto* row = reinterpret_cast<const uint32_t*>(data + (sp.rect.y + y) * stride) + sp.rect.x;
  return static_cast<int>(row[x] >> 24);
}

TEST_F(SpriteLibrary, TrousersCoverTheUpperThighs) {
  // Hips and legs of a pair of trousers are one outline; once they were
  // wound in opposite directions and cancelled into see-through holes where
  // they overlap. The figure's upper thighs (frame y 790, 31 px either side
  // of the centre line) must be covered by every pair.
  Pages pages;
  for (const SpritePtr& sp : Resources::LoadSpriteSet("Sprites/pantalones/pantalones")) {
    SCOPED_TRACE(sp->name);
    for (int side = -1; side <= 1; side += 2) EXPECT_GT(AlphaAt(*sp, 512 + side * 31, 790, pages), 200);
  }
}

// Straight (un-premultiplied) colour of the untrimmed-frame pixel (fx, fy).
struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // 0..255
};
Rgba ColourAt(const tav::Sprite& sp, int fx, int fy, Pages& pages) {
  const int x = fx - sp.frame.x, y = fy - sp.frame.y;
  if (sp.texture < 0 || x < 0 || y < 0 || x >= sp.rect.w || y >= sp.rect.h) return {};
  cairo_surface_t* page = pages.Get(sp.texture);
  const unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  const uint32_t p = (reinterpret_cast<const uint32_t*>(data + (sp.rect.y + y) * stride) + sp.rect.x)[x];
  const double a = p >> 24;
  if (a == 0) return {};
  auto ch = [&](int shift) { return ((p >> shift) & 0xffu) * 255.0 / a; };
  return {ch(16), ch(8), ch(0), a};
}

// CIE L* (0 black … 100 white) of an sRGB colour.
double Lightness(const Rgba& c) {
  auto lin = [](double v) {
    v /= 255;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double y = 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  return y > 0.008856 ? 116 * std::cbrt(y) - 16 : 903.3 * y;
}

TEST_F(SpriteLibrary, FreeSkinTonesRunFromVeryFairToVeryDeepInEvenWarmSteps) {
  // Sampled on the plain cheek between the eyes and the mouth (the face's
  // features are layers of their own).
  Pages pages;
  const std::vector<SpritePtr> set = Resources::LoadSpriteSet("Sprites/piel/piel");
  ASSERT_GE(set.size(), 6u);
  std::vector<double> l;
  for (const SpritePtr& sp : set) {
    const Rgba c = ColourAt(*sp, 512 - 60, 480, pages);
    ASSERT_EQ(c.a, 255) << sp->name;
    // Human skin: red over green over blue (no fantasy tones here).
    EXPECT_GT(c.r, c.g) << sp->name;
    EXPECT_GT(c.g, c.b) << sp->name;
    l.push_back(Lightness(c));
  }
  EXPECT_GT(l.front(), 85) << "the fairest tone is very fair";
  EXPECT_LT(l.back(), 30) << "the deepest tone is very deep";
  const double step = (l.front() - l.back()) / static_cast<double>(l.size() - 1);
  for (size_t i = 1; i < l.size(); ++i) {
    EXPECT_LT(l[i], l[i - 1]) << set[i]->name << " is ordered by lightness";
    EXPECT_NEAR(l[i - 1] - l[i], step, step * 0.35) << set[i]->name << " keeps the even step";
  }
}

TEST_F(SpriteLibrary, HeldObjectsRestInTheHandNotAcrossTheBody) {
  // The editor shows a held object tilted 120 degrees (counter-clockwise on
  // the screen) about its frame centre, which it puts on the character's
  // hand at frame (418, 784). Every drawn pixel must then lie around that
  // hand: not above the chest, nor beyond the far side of the body, nor
  // farther out than a carried umbrella or sword reaches beside the hip.
  Pages pages;
  const double hx = 418, hy = 784, c = std::cos(120 * M_PI / 180), s = std::sin(120 * M_PI / 180);
  for (const SpritePtr& sp : Resources::LoadSpriteSet("Sprites/sostener/sostener")) {
    SCOPED_TRACE(sp->name);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (int y = 0; y < sp->rect.h; ++y)
      for (int x = 0; x < sp->rect.w; ++x) {
        const int fx = sp->frame.x + x, fy = sp->frame.y + y;
        if (AlphaAt(*sp, fx, fy, pages) < 128) continue;
        const double dx = fx - 512.0, dy = fy - 512.0;  // y down
        const double wx = hx + dx * c + dy * s, wy = hy - dx * s + dy * c;
        x0 = std::min(x0, wx), x1 = std::max(x1, wx), y0 = std::min(y0, wy), y1 = std::max(y1, wy);
      }
    ASSERT_LT(x0, x1) << "nothing drawn";
    EXPECT_GT(x0, hx - 200) << "reaches far out from the side";
    EXPECT_LT(x1, 512 + 90) << "reaches across the body";
    EXPECT_GT(y0, hy - 150) << "reaches up to the chest";
    EXPECT_LT(y1, hy + 120);
  }
}

TEST_F(SpriteLibrary, EveryHatCoversTheCrownCurlsOfTheFrontHair) {
  // The hat layer is drawn over the front hair: every pixel of a crown curl
  // (the front hair above the top of the skull, frame y 192) must lie under
  // the hat, whichever hat and whichever front hair, free or bought, it is, or
  // the curl pokes through it.
  Pages pages;
  std::vector<std::pair<int, int>> curl;
  for (const char* set : {"Sprites/cabelloFrente/cabelloFrente", "Sprites/cabelloFrente/cabelloFrenteCompra"})
    for (const SpritePtr& h : Resources::LoadSpriteSet(set))
      for (int y = h->frame.y; y < 192; ++y)
        for (int x = h->frame.x; x < h->frame.x + h->rect.w; ++x)
          if (AlphaAt(*h, x, y, pages) > 128) curl.emplace_back(x, y);
  std::sort(curl.begin(), curl.end());
  curl.erase(std::unique(curl.begin(), curl.end()), curl.end());
  ASSERT_GT(curl.size(), 200u) << "the front hair has crown curls to cover";
  for (const char* set : {"Sprites/gorro/gorro", "Sprites/gorro/gorroCompra"})
    for (const SpritePtr& hat : Resources::LoadSpriteSet(set)) {
      size_t open = 0;
      for (auto [x, y] : curl)
        if (AlphaAt(*hat, x, y, pages) < 200) ++open;
      EXPECT_EQ(open, 0u) << hat->name << " leaves " << open << " of " << curl.size() << " curl pixels in sight";
    }
}

TEST_F(SpriteLibrary, FrontHairLeavesTheEyesInSight) {
  // Bangs stop above the eyes: in every front-hair style at least one iris
  // (frame x 512 -/+ 81, y 449) is in sight, and only the odd style with a
  // lock falling over one eye hides the other.
  Pages pages;
  auto covered = [&](const tav::Sprite& hair, int side) {
    int in = 0, hidden = 0;
    for (int y = 449 - 30; y <= 449 + 30; y += 2)
      for (int x = 512 + side * 81 - 30; x <= 512 + side * 81 + 30; x += 2) {
        if ((x - 512 - side * 81) * (x - 512 - side * 81) + (y - 449) * (y - 449) > 30 * 30) continue;
        ++in;
        if (AlphaAt(hair, x, y, pages) >= 128) ++hidden;
      }
    return static_cast<double>(hidden) / in;
  };
  size_t styles = 0, oneEyeHidden = 0;
  for (const char* set : {"Sprites/cabelloFrente/cabelloFrente", "Sprites/cabelloFrente/cabelloFrenteCompra"})
    for (const SpritePtr& h : Resources::LoadSpriteSet(set)) {
      const double left = covered(*h, -1), right = covered(*h, 1);
      EXPECT_LT(std::min(left, right), 0.1) << h->name << " hides both eyes";
      if (std::max(left, right) >= 0.1) ++oneEyeHidden;
      ++styles;
    }
  ASSERT_EQ(styles, 60u);
  EXPECT_LE(oneEyeHidden, styles / 10) << "too many styles hide an eye";
}

TEST_F(SpriteLibrary, FloorExtrasLieUnderTheFeet) {
  // The extra layer is drawn over the character: a rug or a magic circle
  // must leave the feet (frame x 512 -/+ 31, y 984) in sight and still
  // spread out on the floor beside them.
  Pages pages;
  const std::vector<SpritePtr> set = Resources::LoadSpriteSet("Sprites/extra/extra");
  for (size_t i : {size_t{3}, set.size() - 1}) {
    SCOPED_TRACE(set.at(i)->name);
    for (int side = -1; side <= 1; side += 2) {
      EXPECT_EQ(AlphaAt(*set[i], 512 + side * 31, 984, pages), 0) << "covers a foot";
      EXPECT_GT(AlphaAt(*set[i], 512 + side * 220, 980, pages) + AlphaAt(*set[i], 512 + side * 248, 970, pages), 0)
          << "no floor beside the feet";
    }
  }
}

TEST_F(SpriteLibrary, NoCharacterLayerReachesTheFramesTopEdge) {
  // What reaches the top row of the 1024 frame is cut off there (bunny ears
  // with flat tops, a wizard hat without its tip): every character layer but
  // the backgrounds, which fill the frame, ends at least 12 px below it.
  for (const SetPath& set : AllSets()) {
    if (set.frame != 1024 || set.folder == "Sprites/fondo") continue;
    for (const SpritePtr& sp : Resources::LoadSpriteSet(set.folder + "/" + set.name)) {
      if (sp->rect.h > 0) {
        EXPECT_GE(sp->frame.y, 12) << sp->name << " is cut by the frame's top edge";
      }
    }
  }
}

TEST_F(SpriteLibrary, BalloonsAreTiedToSomethingOnTheGround) {
  // Balloon strings that end in mid-air beside the body look cut off: the
  // balloons' lowest pixels stand on the floor (the soles are at frame y
  // 1000), beside the feet, not on them.
  const SpritePtr balloons = Resources::LoadSprite("Sprites/extra/extra_0");
  ASSERT_TRUE(balloons);
  EXPECT_GE(balloons->frame.y + balloons->rect.h, 980) << "the strings end above the ground";
  Pages pages;
  for (int side = -1; side <= 1; side += 2) EXPECT_EQ(AlphaAt(*balloons, 512 + side * 31, 984, pages), 0);
}

TEST_F(SpriteLibrary, EveryTailShowsBesideEveryDress) {
  // Tails are drawn behind the body and its clothes: each must keep a good
  // patch in sight past the widest dress (and the body).
  Pages pages;
  const std::vector<SpritePtr> dresses = Resources::LoadSpriteSet("Sprites/vestido/vestido");
  const std::vector<SpritePtr> skins = Resources::LoadSpriteSet("Sprites/piel/piel");
  ASSERT_FALSE(dresses.empty());
  ASSERT_FALSE(skins.empty());
  for (const SpritePtr& tail : Resources::LoadSpriteSet("Sprites/cola/cola")) {
    SCOPED_TRACE(tail->name);
    int shown = 0;
    for (int y = tail->frame.y; y < tail->frame.y + tail->rect.h; y += 2)
      for (int x = tail->frame.x; x < tail->frame.x + tail->rect.w; x += 2) {
        if (AlphaAt(*tail, x, y, pages) < 128 || AlphaAt(*skins[0], x, y, pages) >= 128) continue;
        bool covered = false;
        for (const SpritePtr& d : dresses) covered = covered || AlphaAt(*d, x, y, pages) >= 128;
        if (!covered) ++shown;
      }
    EXPECT_GT(shown, 1000) << "hidden behind a dress";  // samples every other pixel: about 4000 px
  }
}

TEST_F(SpriteLibrary, WingsGrowFromTheShoulderBladesAndShowPastTheBackHair) {
  // Frame coordinates of the placed figure: the shoulders at y 618, the
  // waist at y 716. Wings are drawn behind the back hair, so each pair must
  // be rooted on the back between those heights and keep a good patch in
  // sight past the editor's default long back hair.
  Pages pages;
  const std::vector<SpritePtr> hair = Resources::LoadSpriteSet("Sprites/cabelloAtras/cabelloAtras");
  const std::vector<SpritePtr> skins = Resources::LoadSpriteSet("Sprites/piel/piel");
  ASSERT_FALSE(hair.empty());
  ASSERT_FALSE(skins.empty());
  for (const char* set : {"Sprites/alas/alas", "Sprites/alas/alasCompra"})
    for (const SpritePtr& wing : Resources::LoadSpriteSet(set)) {
      SCOPED_TRACE(wing->name);
      int rootTop = 1 << 30, rootBottom = -1, shown = 0;
      for (int y = wing->frame.y; y < wing->frame.y + wing->rect.h; y += 2)
        for (int x = wing->frame.x; x < wing->frame.x + wing->rect.w; x += 2) {
          if (AlphaAt(*wing, x, y, pages) < 128) continue;
          if (std::abs(x - 512) <= 40) rootTop = std::min(rootTop, y), rootBottom = std::max(rootBottom, y);
          if (AlphaAt(*hair[0], x, y, pages) < 128 && AlphaAt(*skins[0], x, y, pages) < 128) ++shown;
        }
      ASSERT_GE(rootBottom, 0) << "not joined to the back";
      EXPECT_GE(rootTop, 600) << "rooted above the shoulders";
      EXPECT_LE(rootBottom, 716) << "rooted below the waist";
      EXPECT_GT(shown, 3000) << "hidden behind the back hair";  // samples every other pixel
    }
}

TEST_F(SpriteLibrary, BareHandsStayInFrontOfSkirtsAndDressesLikeGloves) {
  // Gloves are drawn over the clothes; the bare hands belong to the body
  // layer under them, so a skirt or a dress must leave the hands (frame
  // x 512 -/+ 94, y 784) uncovered for both to look the same.
  Pages pages;
  for (const char* set : {"Sprites/vestido/vestido", "Sprites/pantalones/pantalones", "Sprites/camiseta/camiseta",
                          "Sprites/camiseta/camisetaCompra", "Sprites/sueter/sueter"})
    for (const SpritePtr& sp : Resources::LoadSpriteSet(set)) {
      SCOPED_TRACE(sp->name);
      for (int side = -1; side <= 1; side += 2)
        for (auto [dx, dy] : {std::pair{0, 0}, std::pair{0, 12}, std::pair{side * 8, 4}})
          EXPECT_LT(AlphaAt(*sp, 512 + side * 94 + dx, 784 + dy, pages), 128) << "covers a hand";
    }
}

#ifdef TAVRELO_ARTGEN
std::map<std::string, std::string> ReadTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    files[fs::relative(e.path(), root).string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

TEST(SpriteLibraryGeneration, TwoRunsWriteIdenticalBytes) {
  const fs::path base = fs::temp_directory_path() / ("tavrelo-artgen-" + std::to_string(::getpid()));
  fs::remove_all(base);
  for (const char* key : {"pupila", "broche", "camiseta"}) {
    SCOPED_TRACE(key);
    for (const char* run : {"a", "b"}) {
      const std::string cmd = std::string("\"") + TAVRELO_ARTGEN + "\" --out \"" + (base / run).string() +
                              "\" --only " + key + " --jobs " + (run[0] == 'a' ? "1" : "4");
      ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    const auto a = ReadTree(base / "a"), b = ReadTree(base / "b");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
      auto it = b.find(name);
      ASSERT_NE(it, b.end()) << name;
      EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
  }
  fs::remove_all(base);
}
#endif

}  // namespace
