#pragma once
// The loading screen: loads `sceneToLoad` in the background and shows its
// progress in `percentText` and the fill of `progressImage` until the scene
// takes over. Keeps no state beyond its routine.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Routine.h"

namespace tav {
class Text;
class Image;
}  // namespace tav

class Loading : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);

  void Start() override;
  // Starts the background load with activation held back, then once a
  // frame: below 0.9 shows the progress; at 0.9 shows "100%", fills the bar
  // and lets the scene take over. A scene that cannot be loaded is logged
  // and the start scene comes back, so the user is never left waiting.
  tav::Routine LoadScene();

  // The label for progress p: below 0.9, p × 100 in its shortest form with
  // "%", cut to its first 3 characters when that makes 5 or more
  // (0.4537 → "45.", 0.1 → "10%"); from 0.9 on, "100%".
  static std::string TextoPorcentaje(float p);

  static constexpr float kListo = 0.9f;

  // ---- set in the scene
  std::string sceneToLoad;
  tav::Ref<tav::Text> percentText;
  tav::Ref<tav::Image> progressImage;

 private:
  void Mostrar(const std::string& texto, float relleno);
};
