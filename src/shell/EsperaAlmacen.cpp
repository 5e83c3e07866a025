#include "shell/EsperaAlmacen.h"

#include <chrono>
#include <cstdio>

#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace {
struct Pendiente {
  std::string carpeta;
  std::function<void()> alAbrir;
};
Pendiente& P() {
  static Pendiente p;
  return p;
}
}  // namespace

void EsperaAlmacen::Describe(tav::ComponentInfo& d) { d.Field("texto", &EsperaAlmacen::texto); }
TAV_REGISTER_COMPONENT(EsperaAlmacen)

void EsperaAlmacen::Preparar(std::string carpeta, std::function<void()> alAbrir) {
  P() = {std::move(carpeta), std::move(alAbrir)};
}

void EsperaAlmacen::Start() {
  if (tav::Text* t = texto.get()) t->text = tav::Tr(tav::PreferenceStore::kInUseText);
}

void EsperaAlmacen::Update() {
  if (rendido_ || abierto_) return;
  espera_ += tav::Time::deltaTime();
  if (espera_ + 1e-4f < kSegundosEntreIntentos) return;
  espera_ = 0;
  Intentar();
}

void EsperaAlmacen::Intentar() {
  ++intentos_;
  tav::PreferenceStore::OpenOptions o;
  o.wait = esperaPorIntento;  // short: the window keeps drawing between tries
  auto store = tav::PreferenceStore::OpenAt(P().carpeta, o);
  if (store) {
    abierto_ = true;
    tav::PreferenceStore::ReplaceCurrent(std::move(*store));
    if (tav::Text* t = texto.get()) t->text.clear();
    if (P().alAbrir) P().alAbrir();
    return;
  }
  const bool enUso = store.problem() == tav::Problem::InUse;
  std::fprintf(stderr, "tavrelo: %s (%s)%s\n", store.error().c_str(), P().carpeta.c_str(),
               enUso && intentos_ < kIntentos ? "; trying again" : "");
  if (enUso && intentos_ < kIntentos) return;
  rendido_ = true;
  if (tav::Text* t = texto.get()) t->text = enUso ? tav::Tr(kTextoSinAbrir) : tav::Tr(store.error());
}
