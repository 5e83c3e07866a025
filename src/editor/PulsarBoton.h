#pragma once
// A shortcut button: pressing it presses `boton` (another button) as a tap
// would, so that button's handlers run with it as the selection — a large
// "Hair" button on the first screen opens the hair category exactly as the
// category bar's own button does.
//
// Scene field: boton.
#include "platform/scene/ComponentInfo.h"

class PulsarBoton : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Pulsar();

  tav::Ref<tav::GameObject> boton;
};
