#include "keys/Atajos.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "stage/EscenaEditor.h"
#include "stickers/DragButton.h"
#include "stickers/DragScript.h"

void Atajos::Describe(tav::ComponentInfo& d) {
  d.Field("panelAyuda", &Atajos::panelAyuda)
      .Field("contenidoCategorias", &Atajos::contenidoCategorias)
      .Method("AlternarAyuda", &Atajos::AlternarAyuda)
      .Method("CambiarCategoria", &Atajos::CambiarCategoria)
      .Method("BorrarSticker", &Atajos::BorrarSticker);
}
TAV_REGISTER_COMPONENT(Atajos)

void Atajos::AlternarAyuda() {
  if (tav::GameObject* p = panelAyuda.get()) p->SetActive(!p->activeSelf());
}

void Atajos::CambiarCategoria(int paso) {
  tav::GameObject* bar = contenidoCategorias.get();
  tav::EventSystem* es = tav::EventSystem::current();
  if (!bar || !es) return;
  std::vector<tav::Button*> botones;
  int abierta = -1;
  const std::string actual = "Btn" + EscenaEditor::CategoriaAbierta();
  for (const auto& hijo : bar->children()) {
    if (hijo->destroyed() || !hijo->activeInHierarchy()) continue;
    if (auto* b = hijo->GetComponent<tav::Button>()) {
      if (hijo->name() == actual) abierta = static_cast<int>(botones.size());
      botones.push_back(b);
    }
  }
  if (botones.empty()) return;
  const int n = static_cast<int>(botones.size());
  const int destino = abierta < 0 ? (paso > 0 ? 0 : n - 1) : ((abierta + paso) % n + n) % n;
  tav::Button* b = botones[static_cast<size_t>(destino)];
  // The bar scrolls so that the category chosen by key is in sight.
  for (tav::GameObject* g = bar; g; g = g->parent())
    if (auto* vista = g->GetComponent<tav::ScrollRect>()) {
      vista->ScrollIntoView(*b->gameObject());
      break;
    }
  es->Press(*b);
}

bool Atajos::BorrarArrastrado() {
  EscenaEditor* cj = EscenaEditor::Find();
  tav::GameObject* capa = cj ? cj->CapaDragables() : nullptr;
  if (!capa) return false;
  for (const auto& hijo : capa->children()) {
    tav::GameObject* go = hijo.get();
    if (go->destroyed()) continue;
    auto* ds = go->GetComponent<DragScript>();
    auto* db = go->GetComponent<DragButton>();
    const bool agarrado = (ds && ds->moveAllowed) || (db && db->moveAllowed);
    if (!agarrado) continue;
    tav::GameObject* bin = ds ? ds->btnBorrar.get() : nullptr;
    tav::Scene::Current().Destroy(go);
    if (!bin) bin = tav::Scene::Current().FindIncludingInactive("borrar");
    if (bin) bin->SetActive(false);
    return true;
  }
  return false;
}
