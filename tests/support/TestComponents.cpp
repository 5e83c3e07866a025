/*
 * Implements a component whose hooks and handlers leave a trace that tests can compare. Describe
 * binds fields and methods to the names by which they can be looked up, and the hooks append to
 * one process-wide journal in the order they run. The journal outlives a scene, so a test has to
 * clear it before relying on its contents.
 */
#include "support/TestComponents.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace tav::test {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

void Recorder::Describe(ComponentInfo& d) {
  d.Field("speed", &Recorder::speed)
      .Field("lives", &Recorder::lives)
      .Field("brave", &Recorder::brave)
      .Field("title", &Recorder::title)
      .Field("home", &Recorder::home)
      .Field("tint", &Recorder::tint)
      .Field("buddy", &Recorder::buddy)
      .Field("buddyRecorder", &Recorder::buddyRecorder)
      .Field("words", &Recorder::words)
      .Field("prefab", &Recorder::prefab)
      .Field("onHit", &Recorder::onHit)
      .Method("Ping", &Recorder::Ping)
      .Method("Say", &Recorder::Say)
      .Method("Count", &Recorder::Count)
      .Method("Scale", &Recorder::Scale)
      .Method("Flag", &Recorder::Flag)
      .Method("Vanish", &Recorder::Vanish);
}

void Recorder::Awake() { Journal().push_back(name() + ":Awake"); }
void Recorder::OnEnable() { Journal().push_back(name() + ":OnEnable"); }
void Recorder::Start() { Journal().push_back(name() + ":Start"); }
void Recorder::Update() {
  // Updates are always counted but journaled only on request, so per-frame entries don't crowd out
  // the life-cycle ones.
  ++updates;
  if (logUpdates) Journal().push_back(name() + ":Update");
}
void Recorder::FixedUpdate() { ++fixedUpdates; }
void Recorder::OnGUI() {}
void Recorder::OnDisable() { Journal().push_back(name() + ":OnDisable"); }
void Recorder::OnDestroy() { Journal().push_back(name() + ":OnDestroy"); }
void Recorder::Ping() { Journal().push_back(name() + ":Ping"); }
void Recorder::Say(std::string s) { Journal().push_back(name() + ":Say:" + s); }
void Recorder::Count(int n) { Journal().push_back(name() + ":Count:" + std::to_string(n)); }
// std::to_string prints six decimals, so Scale(0.5f) on an object named A records
// "A:Scale:0.500000".
void Recorder::Scale(float f) { Journal().push_back(name() + ":Scale:" + std::to_string(f)); }
void Recorder::Vanish() { gameObject()->scene()->Destroy(gameObject()); }
void Recorder::Flag(bool b) { Journal().push_back(name() + ":Flag:" + (b ? "true" : "false")); }

TAV_REGISTER_COMPONENT(Recorder)

}  // namespace tav::test
