#pragma once
// Where a scene object goes while a tall window shows the character in full
// screen, when the view is narrowed to the character and the field's corners
// may lie outside it: pinned to a corner of the part of the character field
// in sight (`ancla` "arribaIzquierda", "arribaDerecha", "abajoIzquierda",
// "abajoDerecha"; `desplazamiento` is the object's centre measured inwards
// from that corner), or moved just above what is in sight ("fuera"). Back
// out of full screen the object returns to the local place it had.
// DisposicionEditor places every object carrying one.
//
// Scene fields: ancla, desplazamiento.
#include <optional>
#include <string>

#include "editor/MedidaPersonaje.h"
#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class EnPantallaCompleta : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // `campo`: the part of the character field in sight; `vista`: everything
  // in sight. World units.
  void Colocar(const RectoMundo& campo, const RectoMundo& vista);
  void Devolver();

  std::string ancla = "arribaDerecha";
  tav::Vec2 desplazamiento{0, 0};

 private:
  std::optional<tav::Vec3> propia_;
};
