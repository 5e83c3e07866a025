#pragma once
// Hides other scene objects when its own object is hidden by SetActive(false)
// (not when an ancestor is hidden). The colour button carries one, so the
// swatch row, the picker and the colour hint it opened never stay open over
// a category that cannot be coloured or over the text-label panel.
//
// Scene field: objetos (references separated by '|').
#include <vector>

#include "platform/scene/ComponentInfo.h"

class OcultarJunto : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void OnDisable() override;

  std::vector<tav::Ref<tav::GameObject>> objetos;
};
