#include "editor/AvisoDatos.h"

#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace {

// The refusals already shown, per store (a new store starts again).
struct Visto {
  const tav::PreferenceStore* store = nullptr;
  int refusals = 0;
};
Visto& UltimoVisto() {
  static Visto v;
  return v;
}

}  // namespace

void AvisoDatos::Mostrar(const std::string& aviso) {
  tav::GameObject* pista = tav::Scene::Current().FindIncludingInactive("pistaCategorias");
  tav::Text* texto = pista ? pista->GetComponent<tav::Text>() : nullptr;
  if (!texto) {
    tav::Log::Write("no hint line to show: " + aviso);
    return;
  }
  texto->text = tav::Tr(aviso);
  texto->color = tav::Color(0.78f, 0.25f, 0.35f, 1);
}

void AvisoDatos::Revisar() {
  if (!tav::PreferenceStore::HasCurrent()) return;
  const tav::PreferenceStore& store = tav::PreferenceStore::Current();
  Visto& visto = UltimoVisto();
  if (visto.store != &store) visto = Visto{&store, 0};
  if (store.RefusalCount() == visto.refusals) return;
  visto.refusals = store.RefusalCount();
  // Only in the editor, whose scene has the hint line.
  if (tav::Scene::Current().FindIncludingInactive("pistaCategorias")) Mostrar(store.LastRefusal());
}

void AvisoDatos::VigilarEscrituras() {
  // Refusals from before the editor started were already told (or are in
  // the start-up notice); count from here.
  if (tav::PreferenceStore::HasCurrent()) {
    const tav::PreferenceStore& store = tav::PreferenceStore::Current();
    UltimoVisto() = Visto{&store, store.RefusalCount()};
  }
  static int hook = 0;
  if (hook == 0) hook = tav::Scene::Current().AddHook(tav::Scene::Phase::EndOfFrame, Revisar);
}
