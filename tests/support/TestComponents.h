#pragma once
// Small components used by the engine tests: they record what happens to
// them so tests can check the order of the life cycle and bound calls.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"

namespace tav::test {

// Every hook appends "<object>:<hook>" to a shared journal.
std::vector<std::string>& Journal();

class Recorder : public Component {
 public:
  static void Describe(ComponentInfo& d);
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnGUI() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Ping();
  void Say(std::string s);
  void Count(int n);
  void Scale(float f);
  void Flag(bool b);
  // Destroys its own object (handlers that delete what was pressed).
  void Vanish();

  // Fields a scene file can set.
  float speed = 0;
  int lives = 0;
  bool brave = false;
  std::string title;
  Vec3 home;
  Color tint;
  Ref<GameObject> buddy;
  Ref<Recorder> buddyRecorder;
  std::vector<std::string> words;
  TemplatePtr prefab;
  Event onHit;

  bool logUpdates = false;
  int updates = 0;
  int fixedUpdates = 0;
};

}  // namespace tav::test
