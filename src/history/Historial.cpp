#include "history/Historial.h"

#include <chrono>
#include <filesystem>

#include "data/Helper.h"
#include "data/LimitesPersonaje.h"
#include "platform/input/core/Input.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/prefs/BackgroundWriter.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "stage/EscenaEditor.h"

namespace {
Historial* gInstance = nullptr;

tav::Text* LineaPista() {
  tav::GameObject* pista = tav::Scene::Current().FindIncludingInactive("pistaCategorias");
  return pista ? pista->GetComponent<tav::Text>() : nullptr;
}
// Puts back the hint line's own text once the recovery news is stale,
// unless another message (a data warning) has taken the line meanwhile.
void DevolverPista(std::optional<std::string>& previa) {
  if (!previa) return;
  if (tav::Text* t = LineaPista(); t && t->text == tav::Tr(Historial::kMensajeRecuperado)) t->text = *previa;
  previa.reset();
}
}  // namespace

void Historial::Describe(tav::ComponentInfo& d) {
  d.Field("btnDeshacer", &Historial::btnDeshacer)
      .Field("btnRehacer", &Historial::btnRehacer)
      .Method("Deshacer", &Historial::Deshacer)
      .Method("Rehacer", &Historial::Rehacer);
}
TAV_REGISTER_COMPONENT(Historial)

Historial* Historial::Instance() { return gInstance; }

EscenaEditor* Historial::cj() {
  if (!cj_) cj_ = EscenaEditor::Find();
  return cj_.get();
}

void Historial::Awake() { gInstance = this; }

void Historial::Start() {
  // The hook captures this, so OnDestroy has to remove it before the object goes.
  hook_ = tav::Scene::Current().AddHook(tav::Scene::Phase::PostUpdate, [this] { PostUpdate(); });
  if (tav::PreferenceStore::HasCurrent()) {
    const std::string dir = std::filesystem::path(tav::PreferenceStore::Current().Path()).parent_path().string();
    escritor_ = std::make_unique<tav::BackgroundWriter>(dir);
  }
  ActualizarBotones();
}

void Historial::OnDestroy() {
  if (hook_) tav::Scene::Current().RemoveHook(hook_);
  hook_ = 0;
  if (guardadoPendiente_) guardado_ = true;
  if (iniciado_) {
    // The editor is closing normally: the last change goes to disk now, and
    // a saved character is not brought back at the next start.
    if (autoguardarEn_ >= 0) Autoguardar();
    // Bounded: a store another process holds is given up within seconds
    // (the writer's own bound), saying so; what was written stays.
    if (escritor_ && !escritor_->Flush(std::chrono::seconds(3)))
      tav::Log::Write("history: the last change could not be saved before closing (" + escritor_->lastError() + ")");
    if (tav::PreferenceStore::HasCurrent()) {
      tav::Status s = tav::PreferenceStore::Current().SetInt(kClaveCierre, guardado_ ? 1 : 0);
      if (!s) tav::Log::Write("history: " + s.error());
    }
  }
  escritor_.reset();
  if (gInstance == this) gInstance = nullptr;
}

void Historial::PostUpdate() {
  EscenaEditor* c = cj();
  if (!c) return;
  if (!iniciado_) {
    iniciado_ = true;
    base_ = historia::Capturar(*c);
    Recuperar();
    ActualizarBotones();
  }
  if (tav::Input::pointerHeld() || tav::Input::touchCount() > 0) return;
  Registrar();
  if (guardadoPendiente_) {
    // Whatever the save itself changed (the record's name comes and goes)
    // is part of what was saved.
    guardado_ = true;
    guardadoPendiente_ = false;
  }
  if (autoguardarEn_ >= 0) {
    autoguardarEn_ -= tav::Time::deltaTime();
    if (autoguardarEn_ < 0) Autoguardar();
  }
}

void Historial::Registrar() {
  EscenaEditor* c = cj();
  if (!c || !iniciado_) return;
  historia::EstadoEditor ahora = historia::Capturar(*c);
  historia::Paso paso = historia::Diferencia(base_, ahora);
  if (paso.empty()) return;
  historia_.Agregar(std::move(paso));
  base_ = std::move(ahora);
  DevolverPista(pistaPrevia_);
  guardado_ = false;
  autoguardarEn_ = kDemoraAutoguardado;
  ActualizarBotones();
}

void Historial::Aplicar(const historia::Paso& p, bool haciaAtras) {
  EscenaEditor* c = cj();
  if (!c) return;
  historia::AplicarSlots(*c, haciaAtras ? p.antes : p.despues);
  if (p.stickersAntes) historia::AplicarStickers(*c, haciaAtras ? *p.stickersAntes : *p.stickersDespues);
  if (p.bioAntes) historia::AplicarBio(*c, haciaAtras ? *p.bioAntes : *p.bioDespues);
  base_ = historia::Capturar(*c);
  DevolverPista(pistaPrevia_);
  guardado_ = false;
  autoguardarEn_ = kDemoraAutoguardado;
  ActualizarBotones();
}

void Historial::Deshacer() {
  if (!iniciado_) return;
  Registrar();  // a change not yet taken is undone first
  if (const historia::Paso* p = historia_.Deshacer()) Aplicar(*p, true);
}

void Historial::Rehacer() {
  if (!iniciado_) return;
  Registrar();  // a new change drops what could be redone
  if (const historia::Paso* p = historia_.Rehacer()) Aplicar(*p, false);
}

void Historial::MarcarGuardado() { guardadoPendiente_ = true; }

void Historial::Cargado() {
  Registrar();
  if (autoguardarEn_ >= 0) Autoguardar();
}

void Historial::EsperarAutoguardado() {
  if (autoguardarEn_ >= 0) Autoguardar();
  if (escritor_) escritor_->Flush();
}

void Historial::Autoguardar() {
  // Cleared first, so a character that fails to serialize is not tried again until the next
  // change.
  autoguardarEn_ = -1;
  if (!escritor_) return;
  auto doc = Helper::Serialize(historia::ComoPersonaje(base_));
  if (!doc) {
    tav::Log::Write("history: the working character cannot be written (" + doc.error() + ")");
    return;
  }
  escritor_->Write(kClaveRecuperacion, std::move(*doc));
}

void Historial::Recuperar() {
  if (!tav::PreferenceStore::HasCurrent()) return;
  tav::PreferenceStore& store = tav::PreferenceStore::Current();
  const bool limpio = store.GetInt(kClaveCierre).value_or(0) == 1;
  // From now on an abrupt end leaves the recovery record in force.
  if (tav::Status s = store.SetInt(kClaveCierre, 0); !s) tav::Log::Write("history: " + s.error());
  std::optional<std::string> doc = store.GetString(kClaveRecuperacion);
  if (!doc || limpio) return;
  auto p = Helper::Deserialize<Personaje>(*doc);
  if (!p) {
    tav::Log::Write("history: the recovery record cannot be read (" + p.error() + "); set aside");
    tav::PreferenceStore::Transaction t(store);
    tav::Status s = store.SetString(std::string(kClaveRecuperacion) + ".damaged", *doc);
    if (s) s = store.Delete(kClaveRecuperacion);
    if (s) s = t.Commit();
    if (!s) tav::Log::Write("history: " + s.error());
    return;
  }
  for (const std::string& a : LimitesPersonaje::Acotar(*p)) tav::Log::Write("history: in the recovery record, " + a);
  EscenaEditor* c = cj();
  historia::EstadoEditor recuperado = historia::DesdePersonaje(*c, *p, base_);
  historia::AplicarSlots(*c, recuperado.slots);
  historia::AplicarStickers(*c, recuperado.stickers);
  historia::AplicarBio(*c, recuperado.bio);
  Registrar();
  if (tav::Text* t = LineaPista()) {
    pistaPrevia_ = t->text;
    t->text = tav::Tr(kMensajeRecuperado);
  }
  tav::Log::Write("history: the last character was restored");
}

void Historial::ActualizarBotones() {
  auto poner = [](tav::GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<tav::Button>() : nullptr) b->SetInteractable(on);
  };
  poner(btnDeshacer.get(), historia_.PuedeDeshacer());
  poner(btnRehacer.get(), historia_.PuedeRehacer());
}
