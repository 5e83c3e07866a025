#pragma once
// Hover hints of the category bar: while a mouse rests over a category
// button ("Btn" + key) the hint object `pista` shows the category's name
// just above that button. A pointer that has not moved since its last
// press (a finger: touches only move while held) shows no hint, so phones
// never see one.
//
// Scene fields: pista (an object with a Text in its child "texto"),
// botones (the parent of the category buttons).
#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class PistaCategorias : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Update() override;

  tav::Ref<tav::GameObject> pista, botones;

 private:
  tav::Vec2 ultima_{-1, -1};
  bool flotando_ = false;  // the pointer moved with nothing held since the last press
};
