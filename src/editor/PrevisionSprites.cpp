#include "editor/PrevisionSprites.h"

#include "catalog/Categorias.h"
#include "editor/BotonPanelPartes.h"
#include "editor/ControlJuego.h"
#include "editor/PulsarBoton.h"
#include "platform/render/Prefetch.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Random.h"
#include "platform/ui/Image.h"

namespace {

// "Btncamiseta" → "camiseta"; empty for other names.
std::string CategoriaDeBoton(const std::string& nombre) {
  return nombre.rfind("Btn", 0) == 0 ? nombre.substr(3) : std::string();
}

void Agregar(std::vector<tav::SpritePtr>& a, const std::vector<tav::SpritePtr>& b) {
  a.insert(a.end(), b.begin(), b.end());
}

}  // namespace

std::vector<tav::SpritePtr> PrevisionSprites::DeObjeto(const std::string& nombre) {
  std::vector<tav::SpritePtr> out;
  tav::GameObject* raiz = tav::Scene::Current().FindIncludingInactive(nombre);
  std::vector<tav::GameObject*> pila;
  if (raiz) pila.push_back(raiz);
  // An explicit stack walks the tree depth first, parent before children. An unknown name leaves
  // it empty, and so the result too.
  while (!pila.empty()) {
    tav::GameObject* g = pila.back();
    pila.pop_back();
    if (auto* img = g->GetComponent<tav::Image>(); img && img->sprite) out.push_back(img->sprite);
    // Pushed in reverse because the stack hands back the last one first: children A, B, C are
    // pushed C, B, A and visited A, B, C.
    for (auto it = g->children().rbegin(); it != g->children().rend(); ++it) pila.push_back(it->get());
  }
  return out;
}

std::vector<std::string> PrevisionSprites::Barra() {
  std::vector<std::string> out;
  tav::GameObject* barra = tav::Scene::Current().Find("contenidoCategorias");
  if (!barra) return out;
  for (const auto& hijo : barra->children())
    if (std::string cat = CategoriaDeBoton(hijo->name()); !cat.empty()) out.push_back(cat);
  return out;
}

std::vector<std::string> PrevisionSprites::Atajos() {
  std::vector<std::string> out;
  tav::GameObject* pasos = tav::Scene::Current().Find("primerosPasos");
  if (!pasos) return out;
  for (const auto& hijo : pasos->children())
    if (auto* p = hijo->GetComponent<PulsarBoton>(); p && p->boton.get())
      if (std::string cat = CategoriaDeBoton(p->boton.get()->name()); !cat.empty()) out.push_back(cat);
  return out;
}

// Order is free items, the none sprite, then premium items. A category with no free set gives an
// empty list, without even the none sprite.
std::vector<tav::SpritePtr> PrevisionSprites::DePanel(const std::string& categoria) {
  std::vector<tav::SpritePtr> out = tav::Resources::LoadSpriteSet(Categorias::RutaConjunto(categoria, false));
  if (out.empty()) return out;
  out.push_back(tav::Resources::LoadSprite(std::string(Categorias::kNone)));
  // The premium items the panel offers next to the free ones.
  Agregar(out, tav::Resources::LoadSpriteSet(Categorias::RutaConjunto(categoria, true)));
  return out;
}

std::vector<tav::SpritePtr> PrevisionSprites::DeMarco() {
  // The panel's ground, the entries' frames (MiniaturasPanel) and the
  // category's lock and roll icons.
  std::vector<tav::SpritePtr> out;
  for (const char* path : {"UI/panel", "UI/marcoItem", "UI/marcoItemPuesto", "UI/marcoNinguno", "UI/marcoNingunoPuesto",
                           "UI/iconoCandado", "UI/iconoCandadoAbierto", "UI/iconoDado"})
    if (tav::SpritePtr s = tav::Resources::LoadSprite(path)) out.push_back(std::move(s));
  if (tav::SpritePtr s = BotonPanelPartes::FondoActivo()) out.push_back(std::move(s));
  return out;
}

std::vector<tav::SpritePtr> PrevisionSprites::DeTirada(const TiradaRandom& t) const {
  std::vector<tav::SpritePtr> out;
  for (const std::string& cat : cj_.categorias) {
    // "sclera" is skipped here because it is added below together with "ojos", using the eyes'
    // index; taking it here as well would list it apart from them.
    if (cat == "broche" || cat == "sclera" || !t.ConItem(cat)) continue;
    if (tav::SpritePtr s = cj_.obtenerSprite(cat, t.Indice(cat))) out.push_back(std::move(s));
    if (cat == "ojos")  // the eye whites follow the eyes
      if (tav::SpritePtr s = cj_.obtenerSprite("sclera", t.Indice(cat))) out.push_back(std::move(s));
  }
  return out;
}

void PrevisionSprites::Anticipar() {
  // The old roll is dropped before the seed check, so with a fixed seed siguiente_ stays empty and
  // nothing is drawn ahead of the press.
  siguiente_.reset();
  if (tav::RandomSource::DefaultSeedOverridden()) return;
  siguiente_ = TiradaRandom::Sortear(cj_.categorias);
}

void PrevisionSprites::Inicio() {
  Anticipar();
  std::vector<tav::SpritePtr> todo;
  if (siguiente_) todo = DeTirada(*siguiente_);
  Agregar(todo, DeMarco());
  Agregar(todo, DeObjeto("PanelPrincipal"));  // the bar and tools come with the first panel
  for (const std::string& cat : Atajos()) Agregar(todo, DePanel(cat));
  tav::PrefetchSprites(todo);
}

void PrevisionSprites::Abierta(const std::string& categoria) {
  // Once the panel has been drawn: its own sprites, prefetched but never
  // drawn until then, would be the first to make room.
  cj_.Invoke(kEspera, [this, categoria] { Vecinas(categoria); });
}

void PrevisionSprites::Vecinas(const std::string& categoria) {
  const std::vector<std::string> barra = Barra();
  size_t i = 0;
  while (i < barra.size() && barra[i] != categoria) ++i;
  // A category that has no button in the bar has no neighbours, and nothing is prefetched, not
  // even the next roll.
  if (i == barra.size()) return;
  // The roll drawn ahead stays likely (its button is always there).
  std::vector<tav::SpritePtr> todo;
  if (siguiente_) todo = DeTirada(*siguiente_);
  // With five categories and i = 1 this adds 2, 0 and then 3. The test i >= d comes before the
  // subtraction because size_t would wrap below zero.
  for (size_t d = 1; d <= 2; ++d) {
    if (i + d < barra.size()) Agregar(todo, DePanel(barra[i + d]));
    if (i >= d) Agregar(todo, DePanel(barra[i - d]));
  }
  tav::PrefetchSprites(todo);
}

TiradaRandom PrevisionSprites::Tomar() {
  // The override is tested again here because a seed may have been fixed after siguiente_ was
  // drawn; that stored roll must then not be used.
  const bool adelantada = siguiente_.has_value() && !tav::RandomSource::DefaultSeedOverridden();
  TiradaRandom ahora = adelantada ? *siguiente_ : TiradaRandom::Sortear(cj_.categorias);
  // Runs after ahora has been copied, since Anticipar clears siguiente_.
  Anticipar();
  if (siguiente_) tav::PrefetchSprites(DeTirada(*siguiente_));
  return ahora;
}
