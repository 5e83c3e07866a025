#pragma once
// Longer category panels in a wide window. While the window is wider than
// tall, every category panel under this object (a "pnlElemento" with a
// scroll view) is `extra` canvas units taller, grown downwards from its top
// edge: the panel, its scroll viewport and its scroll bar keep their top
// edges, every other part keeps its place, and the entries keep their offset
// from the viewport's top, so more rows show at once. In a tall window again
// every lengthened panel gets its rectangles back, unless the window is
// taller than 9 : 16: then the panels are lengthened by the extra height
// (AltoExtra), down to the window's bottom edge. Panels built later are
// lengthened in the Update of the frame they appear in.
//
// The swatch row (`encoger`, carrying EncogerPaneles) shortens the panels
// it lies over; it is asked to let go of them before a panel changes length
// and to shorten them again after, so both changes compose.
//
// Scene fields: extra, encoger.
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class AlargarPaneles : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Update() override;
  void OnDestroy() override;

  float extra = 0;
  tav::Ref<tav::GameObject> encoger;

 private:
  struct Alargado {
    tav::Ref<tav::GameObject> panel;
    float por = 0;  // canvas units added
  };
  void Alargar(tav::GameObject* panel, float d);
  void Devolver();

  std::vector<Alargado> alargados_;
};
