#pragma once
// Tells the user how much a text field takes: "n / limit" characters, kept
// up to date while typing, in the text `texto` beside the field `campo`.
//
// Scene fields: campo (an object with an InputField), texto (an object with a Text).
#include "platform/scene/ComponentInfo.h"

class ContadorCaracteres : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Update() override;

  tav::Ref<tav::GameObject> campo, texto;
};
