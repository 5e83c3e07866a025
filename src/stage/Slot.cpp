#include "stage/Slot.h"

#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "stage/EncontrarObjetoInactivo.h"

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

// The pupils show only over eye whites: with eyes that have none (a closed
// eye, whose sclera picture is empty, or no whites at all) the pupil slot is
// not drawn. It keeps its sprite, so the choice is saved with the character
// and shows again with open eyes.
void PupilasSegunBlancos(tav::GameObject* sclera, const tav::SpritePtr& blancos) {
  tav::GameObject* padre = sclera->parent();
  tav::Image* pupila = ImageOf(padre ? padre->FindChild("pupila") : nullptr);
  if (pupila) pupila->SetEnabled(blancos && blancos->texture >= 0 && blancos->rect.w > 0 && blancos->rect.h > 0);
}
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
  tav::Image* img = ImageOf(slot);
  if (!img) return;
  img->sprite = std::move(sprite);
  if (slot->name() == kBlancos) PupilasSegunBlancos(slot, img->sprite);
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
