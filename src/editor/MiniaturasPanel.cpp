#include "editor/MiniaturasPanel.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "catalog/Categorias.h"
#include "catalog/NombresCategorias.h"
#include "platform/locale/Catalogue.h"
#include "platform/resources/SpritePack.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stage/Slot.h"

namespace {

// Parts small in the character's frame: all members of the set are shown in
// one shared frame (the box holding all of them), so they keep one scale.
constexpr std::array<std::string_view, 7> kPequenos = {"nariz", "boca",  "cachetes", "ojos",
                                                       "cejas", "manos", "guantes"};
// Below this side (frame pixels) a shared frame would magnify into blur.
constexpr int kLadoMinimo = 56;
// Untinted colourable parts are drawn grey; this is the hair colour the
// editor starts with.
constexpr tav::Color kCabello{0.55f, 0.36f, 0.27f, 1};

// The panel now open, kept from Preparar to Refrescar, with its slot and the
// hair slot (whose colour untinted parts borrow).
std::string g_cat;
tav::Ref<tav::GameObject> g_contenido, g_slot, g_pelo;
// While the open panel's pictures are still downloading (the web build),
// its entries' pictures as the panel made them, to dress them again once
// they have arrived; empty otherwise.
std::vector<std::pair<tav::Ref<tav::GameObject>, tav::SpritePtr>> g_esperando;

// Worn on both sides alike (both hands or the right one, both cheeks): their
// thumbnails show the viewer's right side only, at twice the scale both
// would allow, every piece at one scale and centred in its entry.
constexpr std::array<std::string_view, 3> kDeMano = {"manos", "guantes", "cachetes"};
// Air around a picture about as tall as it is wide or taller, so its top
// and bottom stay clear of the frame's rounded corners (a fraction of its height).
constexpr int kAireAlto = 12;

// Pieces scattered around the character (bubbles, petals, confetti, a trail
// of stars) next to one-piece pictures (balloons, a rug): framed whole, the
// scattered ones are dots in a big frame. Each is shown in a square window
// of one side (one scale for the set) laid over the densest part of the
// picture; a one-piece picture (covering at least kPiezaUnica percent of its
// box) larger than that is shown whole in a window of its own size.
constexpr std::array<std::string_view, 1> kSueltos = {"extra"};
constexpr int kLadoSuelto = 360;
constexpr int kPiezaUnica = 15;

bool EsPequeno(const std::string& cat) { return std::find(kPequenos.begin(), kPequenos.end(), cat) != kPequenos.end(); }
bool EsSuelto(const std::string& cat) { return std::find(kSueltos.begin(), kSueltos.end(), cat) != kSueltos.end(); }
bool EsDeMano(const std::string& cat) { return std::find(kDeMano.begin(), kDeMano.end(), cat) != kDeMano.end(); }

// The first column at or after `desde` (picture x) where `sp` has a drawn
// pixel; `desde` when its pixels cannot be read here (not a pack chunk).
int PrimeraColumnaDibujada(const tav::Sprite& sp, int desde) {
  const tav::TextureStore::Entry* e = tav::TextureStore::Get(sp.texture);
  if (!e || e->bytes == 0 || e->width <= 0 || e->height <= 0) return desde;
  std::vector<uint32_t> px(static_cast<size_t>(e->width) * static_cast<size_t>(e->height));
  std::string error;
  if (!tav::DecodePackChunk({e->file, e->offset, e->bytes, e->width, e->height}, px.data(), e->width * 4, error))
    return desde;
  for (int x = desde; x < sp.rect.w; ++x)
    for (int y = 0; y < sp.rect.h; ++y)
      if (px[static_cast<size_t>((sp.rect.y + y) * e->width + sp.rect.x + x)] >> 24) return x;
  return sp.rect.w;
}

// `sp` in a square of side `lado` (or, for a one-piece picture, large enough
// to hold it whole): the window of its picture holding the most drawn pixels
// (the whole picture along a side shorter than the square), centred in the
// square. As it is when its pixels cannot be read.
tav::SpritePtr VentanaDensa(const tav::SpritePtr& sp, int lado) {
  if (!sp || sp->rect.w <= 0 || sp->rect.h <= 0 || lado <= 0) return sp;
  const tav::TextureStore::Entry* e = tav::TextureStore::Get(sp->texture);
  if (!e || e->bytes == 0 || e->width <= 0 || e->height <= 0) return sp;
  std::vector<uint32_t> px(static_cast<size_t>(e->width) * static_cast<size_t>(e->height));
  std::string error;
  if (!tav::DecodePackChunk({e->file, e->offset, e->bytes, e->width, e->height}, px.data(), e->width * 4, error))
    return sp;
  const int w = sp->rect.w, h = sp->rect.h;
  // Summed counts of drawn pixels, one row and column more than the picture.
  std::vector<int> suma(static_cast<size_t>(w + 1) * static_cast<size_t>(h + 1), 0);
  auto at = [&](int x, int y) -> int& {
    return suma[static_cast<size_t>(y) * static_cast<size_t>(w + 1) + static_cast<size_t>(x)];
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) +
                         ((px[static_cast<size_t>((sp->rect.y + y) * e->width + sp->rect.x + x)] >> 24) ? 1 : 0);
  if (static_cast<long>(at(w, h)) * 100 >= static_cast<long>(kPiezaUnica) * w * h) lado = std::max({lado, w, h});
  const int vw = std::min(w, lado), vh = std::min(h, lado);
  int mejor = -1, bx = 0, by = 0;
  // Ties keep the window nearest the picture's middle.
  auto lejos = [&](int x, int y) { return std::abs(2 * x + vw - w) + std::abs(2 * y + vh - h); };
  for (int y = 0; y + vh <= h; y += 4)
    for (int x = 0; x + vw <= w; x += 4) {
      const int n = at(x + vw, y + vh) - at(x, y + vh) - at(x + vw, y) + at(x, y);
      if (n > mejor || (n == mejor && lejos(x, y) < lejos(bx, by))) mejor = n, bx = x, by = y;
    }
  auto cut = std::make_shared<tav::Sprite>(*sp);
  cut->rect = {sp->rect.x + bx, sp->rect.y + by, vw, vh};
  cut->frame = {(lado - vw) / 2, (lado - vh) / 2, lado, lado};
  return cut;
}

// The part of `sp` right of the frame's vertical centre line, from its first
// drawn column (the gap between the centre and the right wrist is left out).
tav::SpritePtr MitadDerecha(const tav::SpritePtr& sp) {
  if (!sp || sp->rect.w <= 0 || sp->rect.h <= 0) return sp;
  const int corte = PrimeraColumnaDibujada(*sp, std::max(0, sp->frame.w / 2 - sp->frame.x));
  auto cut = std::make_shared<tav::Sprite>(*sp);
  if (corte >= sp->rect.w) {
    cut->rect = {};
    return cut;
  }
  cut->rect.x += corte;
  cut->rect.w -= corte;
  cut->frame.x += corte;
  return cut;
}
// A held object's grip is its frame's centre (the slot turns it about that
// point into the hand). Objects shown off in the hand are drawn head down
// (tilted, the head points up), objects carried at the side head up: the
// side of the grip holding more of the picture is the head's.
bool CabezaAbajo(const tav::Sprite& sp) {
  const int agarre = sp.frame.h / 2;
  return sp.frame.y + sp.rect.h - agarre > agarre - sp.frame.y;
}

bool Blanco(const tav::Color& c) { return c.r >= 0.98f && c.g >= 0.98f && c.b >= 0.98f; }

// The entry's button: its child with a button and an image.
tav::GameObject* BotonDe(tav::GameObject* entrada) {
  for (auto& ch : entrada->children())
    if (!ch->destroyed() && ch->GetComponent<tav::Button>() && ch->GetComponent<tav::Image>()) return ch.get();
  return nullptr;
}

tav::SpritePtr Enmarcado(const tav::SpritePtr& sp, const tav::RectI& caja) {
  if (!sp || sp->rect.w <= 0 || sp->rect.h <= 0) return sp;
  auto cut = std::make_shared<tav::Sprite>(*sp);
  const int w = sp->rect.w, h = sp->rect.h;
  if (caja.w > 0) {
    cut->frame = {sp->frame.x - caja.x, sp->frame.y - caja.y, caja.w, caja.h};
  } else if (10 * h >= 9 * w && (w < sp->frame.w || h < sp->frame.h)) {
    // Cut to its drawn pixels in a square with air above and below (a
    // picture filling its whole frame, a background, stays as it is).
    const int lado = h * (100 + kAireAlto) / 100;
    cut->frame = {(lado - w) / 2, (lado - h) / 2, lado, lado};
  } else {
    cut->frame = {0, 0, w, h};  // cut to its drawn pixels
  }
  return cut;
}

// `sp` cut to its drawn pixels, centred in a square of side `lado` (every
// hand-wear piece at one scale, each in the middle of its entry).
tav::SpritePtr Centrado(const tav::SpritePtr& sp, int lado) {
  if (!sp || sp->rect.w <= 0 || sp->rect.h <= 0 || lado <= 0) return sp;
  auto cut = std::make_shared<tav::Sprite>(*sp);
  cut->frame = {(lado - sp->rect.w) / 2, (lado - sp->rect.h) / 2, lado, lado};
  return cut;
}

// The square box (frame pixels) holding every picture of `sprites`, centred
// on them, at least kLadoMinimo a side.
tav::RectI CajaComun(const std::vector<tav::SpritePtr>& sprites) {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
  for (const auto& sp : sprites) {
    if (!sp || sp->rect.w <= 0) continue;
    x0 = std::min(x0, sp->frame.x);
    y0 = std::min(y0, sp->frame.y);
    x1 = std::max(x1, sp->frame.x + sp->rect.w);
    y1 = std::max(y1, sp->frame.y + sp->rect.h);
  }
  if (x1 <= x0) return {};
  const int lado = std::max({x1 - x0, y1 - y0, kLadoMinimo}) * 108 / 100;  // a little air around
  return {(x0 + x1 - lado) / 2, (y0 + y1 - lado) / 2, lado, lado};
}

void PonerMarco(tav::GameObject* entrada, const char* sprite) {
  if (auto* img = entrada->GetComponent<tav::Image>()) {
    const std::string path = std::string("UI/") + sprite;
    if (!img->sprite || img->sprite->name != sprite) img->sprite = tav::Resources::LoadSprite(path);
  }
}

// Whether the picture of `sp` is here (not still downloading).
bool Llegado(const tav::SpritePtr& sp) {
  const tav::TextureStore::Entry* e = sp ? tav::TextureStore::Get(sp->texture) : nullptr;
  return !e || !e->awaited;
}

}  // namespace

void MiniaturasPanel::Describe(tav::ComponentInfo&) {}

tav::Color MiniaturasPanel::Tinte(const std::string& cat) {
  if (!Categorias::EsColoreable(cat) || cat == "piel") return tav::Color::White();
  tav::GameObject* slot = Slot::Buscar(cat);
  tav::Color c = slot ? Slot::Color(slot) : tav::Color::White();
  if (Blanco(c)) {
    tav::GameObject* pelo = Slot::Buscar("cabelloFrente");
    c = pelo && !Blanco(Slot::Color(pelo)) ? Slot::Color(pelo) : kCabello;
  }
  return {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1};
}

void MiniaturasPanel::Preparar(const std::string& cat, tav::GameObject* contenido) {
  if (!contenido) return;
  g_cat = cat;
  g_contenido = tav::Ref<tav::GameObject>(contenido);
  g_slot = tav::Ref<tav::GameObject>(cat == "broche" ? nullptr : Slot::Buscar(cat));
  g_pelo = tav::Ref<tav::GameObject>(Slot::Buscar("cabelloFrente"));
  g_esperando.clear();
  std::vector<tav::SpritePtr> sprites;
  for (auto& e : contenido->children())
    if (tav::GameObject* b = e->destroyed() ? nullptr : BotonDe(e.get()))
      if (b->name().find("none") == std::string::npos) {
        auto* img = b->GetComponent<tav::Image>();
        g_esperando.emplace_back(tav::Ref<tav::GameObject>(b), img->sprite);
        if (EsDeMano(cat)) img->sprite = MitadDerecha(img->sprite);
        sprites.push_back(img->sprite);
      }
  // Cuts that read the pictures' pixels are made again once they are here.
  if (std::all_of(g_esperando.begin(), g_esperando.end(), [](const auto& e) { return Llegado(e.second); }))
    g_esperando.clear();
  const tav::RectI caja = EsPequeno(cat) ? CajaComun(sprites) : tav::RectI{};
  // The panel's title names the open category, and says so while its
  // pictures are still on their way.
  for (tav::GameObject* p = contenido->parent(); p; p = p->parent())
    if (tav::GameObject* titulo = p->FindChild("tituloPanel")) {
      if (auto* t = titulo->GetComponent<tav::Text>())
        t->text = Categorias::NombreVisible(cat) + (g_esperando.empty() ? "" : " \u2014 " + tav::Tr("Loading..."));
      break;
    }
  for (auto& e : contenido->children()) {
    tav::GameObject* b = e->destroyed() ? nullptr : BotonDe(e.get());
    if (!b || b->name().find("none") != std::string::npos) continue;
    auto* img = b->GetComponent<tav::Image>();
    // Every held object's thumbnail stands upright, head at the top.
    const bool volteado = cat == "sostener" && img->sprite && CabezaAbajo(*img->sprite);
    img->sprite = EsDeMano(cat)   ? Centrado(img->sprite, caja.w)
                  : EsSuelto(cat) ? VentanaDensa(img->sprite, kLadoSuelto)
                                  : Enmarcado(img->sprite, caja);
    if (cat == "sostener") b->transform().SetLocalEulerAngles({0, 0, volteado ? 180.0f : 0.0f});
  }
  Refrescar(cat);
}

void MiniaturasPanel::Refrescar(const std::string& cat) {
  tav::GameObject* contenido = g_contenido.get();
  if (!contenido || cat != g_cat) return;
  const bool conSlot = cat != "broche";
  tav::GameObject* slot = conSlot ? Slot::Buscar(cat) : nullptr;
  std::string puesto = slot ? Slot::SpriteName(slot) : std::string();
  if (puesto.empty() || puesto == Categorias::kNone) puesto = cat + "_none";
  const tav::Color tinte = Tinte(cat);
  for (auto& e : contenido->children()) {
    tav::GameObject* b = e->destroyed() ? nullptr : BotonDe(e.get());
    if (!b) continue;
    const bool ninguno = b->name().find("none") != std::string::npos;
    if (ninguno && cat == "fondo") continue;  // the upload picture is its own frame
    const bool esPuesto = slot && b->name() == puesto;
    PonerMarco(e.get(), ninguno ? (esPuesto ? "marcoNingunoPuesto" : "marcoNinguno")
                                : (esPuesto ? "marcoItemPuesto" : "marcoItem"));
    if (!ninguno) b->GetComponent<tav::Image>()->color = tinte;
  }
}

void MiniaturasPanel::Update() {
  tav::GameObject* contenido = g_contenido.get();
  if (!g_esperando.empty() && contenido &&
      std::all_of(g_esperando.begin(), g_esperando.end(), [](const auto& e) { return Llegado(e.second); })) {
    // Arrived: the entries get their pictures as the panel made them and
    // are dressed again, now from their pixels.
    for (auto& [boton, sprite] : g_esperando)
      if (tav::GameObject* b = boton.get())
        if (auto* img = b->GetComponent<tav::Image>()) img->sprite = sprite;
    g_esperando.clear();
    Preparar(g_cat, contenido);
  }
  tav::GameObject* slot = g_slot.get();
  if (!contenido || !slot || !contenido->activeInHierarchy()) return;
  tav::GameObject* pelo = g_pelo.get();
  const tav::Color t = Slot::Color(slot), p = pelo ? Slot::Color(pelo) : tav::Color::White();
  std::string visto = g_cat + "|" + Slot::SpriteName(slot);
  for (float v : {t.r, t.g, t.b, p.r, p.g, p.b}) visto += "|" + std::to_string(v);
  if (visto == visto_) return;
  visto_ = std::move(visto);
  Refrescar(g_cat);
}

TAV_REGISTER_COMPONENT(MiniaturasPanel)
