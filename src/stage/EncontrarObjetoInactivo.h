#pragma once
#include <string>

#include "platform/scene/GameObject.h"

// Finds a descendant by exact name, inactive objects included.
class EncontrarObjetoInactivo {
 public:
  // Depth-first from `parent` itself (parent, then its first child and that
  // child's subtree, ...); the first object named exactly `name`, or nullptr.
  // Destroyed objects are skipped.
  static tav::GameObject* EncontrarObjeto(tav::GameObject* parent, const std::string& name);
};
