#pragma once
// Shows, hides or toggles one scene object from a button (the colour
// picker, the colour hint). The target defaults to this component's object.
#include "platform/scene/ComponentInfo.h"

class AlternarObjeto : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Mostrar();
  void Ocultar();
  void Alternar();

  tav::Ref<tav::GameObject> objetivo;

 private:
  tav::GameObject* Objetivo() const;
};
