#pragma once
// Colour as a record stores it: four 32-bit floats, nominally 0 to 1 (a
// component above 1 draws as 1). The empty value is all four components 0.
// The editor converts to and from the engine's own colour type.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;
};
