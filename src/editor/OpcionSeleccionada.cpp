#include "editor/OpcionSeleccionada.h"

#include "editor/Seleccion.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "stage/Slot.h"

void OpcionSeleccionada::Describe(tav::ComponentInfo& d) {
  d.Method("CambiarItem", &OpcionSeleccionada::CambiarItem).Method("CambiarFondo", &OpcionSeleccionada::CambiarFondo);
}

void OpcionSeleccionada::CambiarItem(std::string categoria) {
  tav::GameObject* slot = Slot::Buscar(categoria);
  if (!slot) return;
  tav::GameObject* sel = Seleccion::Actual();
  // Category "gorro" with a selected object named "3" loads "Sprites/gorro/3"; with nothing
  // selected the path ends at the slash.
  Slot::SetSprite(slot, tav::Resources::LoadSprite("Sprites/" + categoria + "/" + (sel ? sel->name() : std::string())));
}

void OpcionSeleccionada::CambiarFondo(std::string) {
  tav::SpritePtr sp = tav::Resources::LoadSprite("fondo1");
  if (tav::GameObject* fondo = tav::Scene::Current().FindIncludingInactive("Fondo"))
    Slot::SetSprite(fondo, sp);
  else
    tav::Log::Write("CambiarFondo: no object named Fondo");
  tav::Log::Write(sp ? sp->name : std::string());
}

TAV_REGISTER_COMPONENT(OpcionSeleccionada)
