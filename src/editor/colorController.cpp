#include "editor/colorController.h"

#include "editor/TinteEditor.h"
#include "platform/scene/GameObject.h"
#include "stage/Slot.h"
#include "stickers/ColorEtiqueta.h"

void colorController::Describe(tav::ComponentInfo& d) {
  d.Field("imgColor", &colorController::imgColor).Method("AplicarColor", &colorController::AplicarColor);
}

void colorController::AplicarColor() {
  tav::Image* img = imgColor.get();
  tav::GameObject* slot = Slot::DeCategoriaAbierta();
  if (img && !slot && ColorEtiqueta::PanelAbierto()) {
    ColorEtiqueta::Aplicar(img->color);
    TinteEditor::Aplicado(nullptr, img->color);
    // The swatch row lies over the label form: one pick and it gives the
    // form back.
    if (tav::GameObject* fila = gameObject()->parent()) fila->SetActive(false);
    return;
  }
  if (!img || !slot) return;
  Slot::SetColor(slot, img->color);
  if (slot->name() == "ojos")
    if (tav::GameObject* sclera = Slot::Buscar("sclera")) Slot::SetColor(sclera, img->color);
  TinteEditor::Aplicado(slot, img->color);
}

TAV_REGISTER_COMPONENT(colorController)
