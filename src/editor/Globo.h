#pragma once
// What an icon-only button is and what it just did. On the button's object:
// `texto` shows in a tooltip while a mouse rests over it (Globos), and each
// press tells `hecho` on the hint plate; on a switch (Toggle), `hecho` is
// told when it turns on and `hechoNo` when it turns off.
//
// Scene fields: texto, hecho, hechoNo (English; shown through the message
// catalogue).
#include <string>

#include "platform/scene/ComponentInfo.h"

class Globo : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Start() override;

  std::string texto, hecho, hechoNo;
};
