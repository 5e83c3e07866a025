#pragma once
// The house advert's full-screen overlay: while shown it puts the sprites of
// `sprites` in motion in the images of `escaparate` (each bobbing and
// breathing together with its frame, the same index of `marcos`, so a picture
// never leaves its frame), counts down `duracion`
// seconds in `contador` and fills `barra`. Watched to the end it hides and
// reports Finished; its close button (bound to Cerrar) hides it early and
// reports Skipped. The object stays inactive until Present.
//
// One overlay per scene answers to Instance(). A scene unloaded while the
// advert shows drops the pending result: whoever asked for it is gone too.
// Main thread only.
#include <vector>

#include "platform/math/Math.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Component.h"
#include "platform/services/RewardedAds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tav {

class ComponentInfo;

class AnuncioCasa : public Component {
 public:
  static void Describe(ComponentInfo& d);
  static AnuncioCasa* Instance();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Shows the overlay from its first second; `onResult` gets the outcome.
  void Present(RewardedAds::ResultFn onResult);
  // The close button: ends the advert early (Skipped).
  void Cerrar();

  bool showing() const { return showing_; }
  float secondsShown() const { return t_; }
  // Whole seconds left, rounded up, as the countdown shows them.
  int secondsLeft() const;

  float duracion = 15.0f;
  Ref<Text> contador;
  Ref<Image> barra;
  std::vector<Ref<Image>> escaparate;
  std::vector<Ref<Image>> marcos;  // optional; may be shorter than escaparate
  std::vector<SpritePtr> sprites;

 private:
  void Animate();
  void End(ShowResult r);

  RewardedAds::ResultFn onResult_;
  std::vector<Vec3> base_, baseMarcos_;
  std::vector<SpritePtr> shown_;  // `sprites` cut to their drawn pixels
  float t_ = 0;
  bool showing_ = false;
};

}  // namespace tav
