#pragma once
// Small value types of the engine: vectors, quaternions, colours, affine
// transforms. Plain data, no allocation.
#include <cmath>

namespace tav {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  // With z left at 0, a pair such as {3, 4} becomes a point in the xy plane.
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr bool operator==(const Vec3&) const = default;
  // Zero for a zero vector, so code that divides by it must test first, as Physics::Raycast does.
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Rotation quaternion (x, y, z, w). Identity is (0, 0, 0, 1).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Compares components, not rotations: q and -q turn a vector the same way yet are unequal here.
  constexpr bool operator==(const Quat&) const = default;

  static Quat AngleAxis(float degrees, Vec3 axis);
  // Rotation by z, then x, then y (degrees), the usual order for 2D scenes.
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  Quat Normalized() const;
};

struct Color {
  // A default colour is transparent black, equal to Clear(), whereas three constructor values give
  // an opaque one.
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Affine 3D transform: p' = m * p + t (m row-major 3x3).
struct Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;
  static Affine TRS(Vec3 pos, const Quat& rot, Vec3 scale);
  Affine operator*(const Affine& o) const;
  Vec3 Apply(Vec3 p) const;
  Vec3 ApplyLinear(Vec3 v) const;
  Affine Inverse() const;
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// t is not clamped: a = 2, b = 4, t = 1.5 gives 5.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is absolute. Near 10000 neighbouring floats are about 0.001 apart, so the default
// eps accepts only equal values there.
inline bool Approx(float a, float b, float eps = 1e-4f) { return std::fabs(a - b) <= eps; }

}  // namespace tav
