#pragma once
// The first screen's lower area: before any category is opened it offers the
// first steps (a random character, the most used categories) as large
// buttons in `grupo`; once a category panel or the text-label panel is
// shown under its own object ("PanelOpciones"), the group goes away, and it
// comes back only if no panel is shown any more.
//
// Scene field: grupo.
#include "platform/scene/ComponentInfo.h"

class PrimerosPasos : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Update() override;

  tav::Ref<tav::GameObject> grupo;
};
