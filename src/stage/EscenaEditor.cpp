#include "stage/EscenaEditor.h"

#include "catalog/Categorias.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "stage/Slot.h"

EscenaEditor* EscenaEditor::Find() {
  tav::GameObject* go = tav::Scene::Current().FindIncludingInactive("ControlJuego");
  return go ? go->GetComponent<EscenaEditor>() : nullptr;
}

void EscenaEditor::sonidoClick() {
  if (auto* a = buttonClick.get()) a->Play();
}

tav::SpritePtr EscenaEditor::obtenerSprite(const std::string& tema, int indice) const {
  std::string carpeta = tema.find(Categorias::kCompra) != std::string::npos ? Categorias::QuitarCompra(tema) : tema;
  return tav::Resources::LoadSprite("Sprites/" + carpeta + "/" + tema + "_" + std::to_string(indice));
}

tav::GameObject* EscenaEditor::BuscarSlot(const std::string& key) const {
  return Slot::Buscar(key, campoPersonaje.get());
}

tav::GameObject* EscenaEditor::CapaDragables() const {
  if (tav::GameObject* go = ObjetosDrag.get()) return go;
  tav::GameObject* go = tav::Scene::Current().FindIncludingInactive("ObjetosDrag");
  if (!go) tav::Log::Write("stickers: no sticker layer \"ObjetosDrag\"");
  return go;
}

std::string EscenaEditor::CategoriaAbierta() {
  tav::GameObject* panel = tav::Scene::Current().FindWithTag("panel");
  if (!panel) return {};
  std::string key = panel->name();
  for (size_t p; (p = key.find("PANEL")) != std::string::npos;) key.erase(p, 5);
  return key;
}
