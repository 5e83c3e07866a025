#include "shell/EsperaAlmacen.h"

#include <chrono>
#include <cstdio>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/StoreLock.h"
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
  std::string aviso = tav::Tr(tav::PreferenceStore::kInUseText);
  if (const char* nota = tav::StoreLock::InUseNote()) aviso += "\n\n" + tav::Tr(nota);
  if (tav::Text* t = texto.get()) t->text = aviso;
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
  // A lock its holder hands over on closing (another tab) is waited for as
  // long as it takes; it is said once, not at every try.
  const bool otraVez = enUso && (intentos_ < kIntentos || tav::StoreLock::HandedOverOnClose());
  if (intentos_ <= 1 || !otraVez || !tav::StoreLock::HandedOverOnClose())
    std::fprintf(stderr, "tavrelo: %s (%s)%s\n", store.error().c_str(), P().carpeta.c_str(),
                 otraVez ? "; trying again" : "");
  if (otraVez) return;
  rendido_ = true;
  if (tav::Text* t = texto.get()) t->text = enUso ? tav::Tr(kTextoSinAbrir) : tav::Tr(store.error());
}
