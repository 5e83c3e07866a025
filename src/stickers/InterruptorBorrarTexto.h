#pragma once
// Shows the label delete switch only while the sticker layer is shown and
// holds a text label: without labels the switch has nothing to act on, and at the foot
// of the character field it would cover a pet or a floor extra.
//
// The switch is shown or hidden when the number of labels goes from none to
// some or back (and once at start), not every frame, so whoever else hides
// it for a while (the GIF recording) keeps it hidden. When it is hidden it
// is also switched off: the next label is never deleted by its first press.
//
// Scene fields: capa (the sticker layer), interruptor (the switch, with a
// Toggle).
#include "platform/scene/ComponentInfo.h"

class InterruptorBorrarTexto : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Start() override;
  void Update() override;

  tav::Ref<tav::GameObject> capa, interruptor;

 private:
  bool HayEtiquetas() const;
  void Aplicar(bool mostrar);
  bool mostrado_ = false;
};
