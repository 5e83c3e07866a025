#pragma once
// The intro, on the start scene's object "introController": shows the logo
// "LogoPanel" for one second at the app's first start, asks for the storage
// permission, and keeps the background music `ad` (an audio source on the
// same object that starts with the scene and loops) playing across scene
// loads: the object survives loads, and a copy that a later load of the
// start scene brings destroys itself at creation, so there is one intro and
// one music for the life of the app.
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"

class introScript : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // The one live intro, or nullptr (the editor started on its own).
  static introScript* Instance();

  // One-instance rule; the first intro survives scene loads, fjoin = true.
  void Awake() override;
  // First start: ask for the permission, hide the logo after 1 s.
  void Start() override;
  void OnDestroy() override;

  // Hides "LogoPanel"; the logo is not shown again while the app runs.
  void endAnimation();
  // Back to the start menu: loads "Start" at once (the music plays on).
  void closeApp();

  static constexpr float kSegundosLogo = 1.0f;

  tav::Ref<tav::AudioSource> ad;  // set in the scene
  // True from the first start until the logo has been shown once.
  bool fjoin = false;

 private:
  static tav::Ref<introScript>& _instance();
};
