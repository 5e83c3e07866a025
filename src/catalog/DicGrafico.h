#pragma once
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentInfo.h"

// Holds the coin picture shown in the chest's reward message. One per
// editor scene; Instance() is the last one created.
class DicGrafico : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  static DicGrafico* Instance() { return instance_.get(); }
  void Awake() override { instance_ = this; }

  tav::SpritePtr moneda;

 private:
  static inline tav::Ref<DicGrafico> instance_;
};
