#pragma once
// A 3-vector as a record stores it (a slot's local position). Empty value
// (0, 0, 0). The editor converts to and from the engine's own vector type.
struct Vector3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vector3&) const = default;
};
