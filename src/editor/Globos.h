#pragma once
// Tooltips and the hint plate, on the scene object "Globos".
// - Tooltip: while a mouse rests over an object carrying a Globo (or over
//   one of its children), the plate `globo` shows its `texto` just above
//   it, kept inside the shown area. A pointer that has not moved since its
//   last press (a finger) shows none, so phones never see one.
// - Hint plate: Avisar(text) shows `aviso` with the text for `duracion`
//   seconds (a later call replaces it).
//
// Scene fields: globo, aviso (objects with a Text in their child "texto"),
// duracion.
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class Globos : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Shows `texto` on the hint plate of the running editor; nothing without one.
  static void Avisar(const std::string& texto);

  tav::Ref<tav::GameObject> globo, aviso;
  float duracion = 2.5f;

 private:
  void MostrarGlobo();
  static const class Globo* Bajo(tav::Vec2 punto);
  tav::Vec2 ultima_{-1, -1};
  bool flotando_ = false;
  float restante_ = 0;
  tav::Ref<const class Globo> actual_;
  int espera_ = 0;
};
