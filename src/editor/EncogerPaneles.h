#pragma once
// Keeps the category panels clear of the object it sits on: the colour
// swatch row, which is laid over the top of "PanelOpciones". While that
// object is shown, every category panel under `paneles` (a "pnlElemento"
// with a scroll view) whose top reaches above the row's bottom edge less
// `margen` is shortened from the top by that much: the panel, its scroll
// viewport and its scroll bar keep their bottom edges and lose the height,
// and the content keeps its offset from the viewport's top, so the first row
// of entries starts just below the swatches and every entry stays reachable
// by scrolling. Hiding the object gives every shortened panel its rectangles
// back (the content again keeps its offset from the top).
//
// Panels already present are shortened when the object is shown (at once,
// inside the press that shows it); a panel built while it is shown is
// shortened in the same frame's Update, which runs after the frame's presses
// and before the draw. The text-label form (no scroll view) is left alone; it
// is never shown with the swatches.
//
// Scene fields: paneles (the parent of the panels), margen (canvas units
// kept free between the row and a shortened panel).
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

namespace tav {
class ScrollRect;
}

class EncogerPaneles : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  // Gives every shortened panel its rectangles back, for a change of the
  // panels' own size; Retomar shortens them again while the row is shown.
  void Soltar() { RestaurarTodos(); }
  void Retomar() {
    if (isActiveAndEnabled()) EncogerNuevos();
  }

  tav::Ref<tav::GameObject> paneles;
  float margen = 8;

 private:
  struct Rectangulo {
    tav::Ref<tav::GameObject> objeto;
    tav::Vec3 posicion;  // local
    tav::Vec2 tamano;
  };
  struct Encogido {
    tav::Ref<tav::GameObject> panel;
    tav::Ref<tav::GameObject> contenido;
    std::vector<Rectangulo> originales;  // panel, viewport, scroll bar
    float alto = 0;                      // world units taken from the top
  };

  void EncogerNuevos();
  void Encoger(tav::GameObject* panel, tav::ScrollRect& vista, float alto);
  void RestaurarTodos();

  std::vector<Encogido> encogidos_;
};
