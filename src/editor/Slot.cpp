#include "editor/Slot.h"

#include <vector>

#include "editor/EncontrarObjetoInactivo.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace Slot {

tav::GameObject* Buscar(const std::string& key, tav::GameObject* campo) {
  tav::Scene& scene = tav::Scene::Current();
  if (!campo) campo = scene.FindIncludingInactive("campoPersonaje");
  tav::GameObject* slot = nullptr;
  if (campo)
    for (auto& ch : campo->children())
      if ((slot = EncontrarObjetoInactivo::EncontrarObjeto(ch.get(), key))) break;
  if (!slot) slot = scene.FindIncludingInactive(key);
  if (!slot) tav::Log::Write("no slot named " + key + " in the scene");
  return slot;
}

tav::GameObject* DeCategoriaAbierta(tav::GameObject* campo) {
  tav::GameObject* panel = tav::Scene::Current().FindWithTag("panel");
  if (!panel || panel->name().size() < 5) return nullptr;
  return Buscar(panel->name().substr(5), campo);
}

namespace {
tav::Image* ImageOf(tav::GameObject* slot) { return slot ? slot->GetComponent<tav::Image>() : nullptr; }
}  // namespace

tav::SpritePtr Sprite(tav::GameObject* slot) {
  tav::Image* img = ImageOf(slot);
  return img ? img->sprite : nullptr;
}

std::string SpriteName(tav::GameObject* slot) {
  tav::SpritePtr s = Sprite(slot);
  return s ? s->name : std::string();
}

void SetSprite(tav::GameObject* slot, tav::SpritePtr sprite) {
  if (tav::Image* img = ImageOf(slot)) img->sprite = std::move(sprite);
}

tav::Color Color(tav::GameObject* slot) {
  tav::Image* img = ImageOf(slot);
  return img ? img->color : tav::Color{};
}

void SetColor(tav::GameObject* slot, tav::Color c) {
  if (tav::Image* img = ImageOf(slot)) img->color = c;
}

bool Girado(tav::GameObject* slot) { return slot && slot->transform().localRotation().y == -1.0f; }

}  // namespace Slot
