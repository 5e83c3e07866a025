#pragma once
// Finding objects and reading their properties as text, for scenarios and
// scene dumps.
//
// An object reference is a name (the first object with that name in scene
// order, inactive ones included) or a path "A/B/NAME": an object NAME whose
// parent is B, whose parent is A (A need not be a root).
//
// Values are text: numbers with up to 6 significant digits, vectors and
// colours as comma-separated numbers, booleans as true/false.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace tav {

class GameObject;
class Scene;
struct ScenarioHooks;

class SceneReader {
 public:
  SceneReader(Scene& scene, const ScenarioHooks& hooks) : scene_(scene), hooks_(hooks) {}

  // Every object matching the reference, in scene order (inactive included).
  std::vector<GameObject*> FindAll(const std::string& ref) const;
  GameObject* Find(const std::string& ref) const;

  // The property as text, or nullopt with `error` ("no object", unknown
  // property, nothing to read).
  std::optional<std::string> Read(const std::string& ref, const std::string& property, std::string& error) const;
  std::optional<std::string> Read(GameObject& go, const std::string& property, std::string& error) const;

  // One line per object: path, tag, active, sprite, colour, position,
  // rotation, text (the last three only where present).
  std::string Dump() const;

  static std::string Format(float v);
  static std::string Format(Vec3 v);
  static std::string Format(Quat q);
  static std::string Format(Color c);
  // Whether two values agree: comma-separated numbers of the same count
  // within 1e-4 each, otherwise the same text.
  static bool Same(const std::string& a, const std::string& b);
  static bool ParseNumbers(const std::string& s, std::vector<double>& out);

 private:
  Scene& scene_;
  const ScenarioHooks& hooks_;
};

}  // namespace tav
