#pragma once
// ObjetoDragable: one sticker placed over the scene (world x, y and the
// sprite's name; for a text label, the label object's name). Base of
// ObjetoDragableLetra: both kinds live in one list of shared pointers to this
// class, and EsLetra() tells them apart.
//
// Escala and Rotacion (the size factor over the template's own and the turn
// in degrees, counter-clockwise) are stored only when they differ from the
// defaults 1 and 0, so records that never used them keep their old form.
#include <cmath>
#include <optional>
#include <string>
#include <utility>

class ObjetoDragableLetra;

class ObjetoDragable {
 public:
  ObjetoDragable() = default;
  ObjetoDragable(float x, float y, std::optional<std::string> name) : x_(x), y_(y), name_(std::move(name)) {}
  virtual ~ObjetoDragable() = default;
  ObjetoDragable(const ObjetoDragable&) = default;
  ObjetoDragable& operator=(const ObjetoDragable&) = default;

  // True for a text label; then AsLetra() gives its label fields.
  virtual bool EsLetra() const { return false; }
  ObjetoDragableLetra* AsLetra();
  const ObjetoDragableLetra* AsLetra() const;

  float X() const { return x_; }
  void SetX(float v) { x_ = v; }
  float Y() const { return y_; }
  void SetY(float v) { y_ = v; }
  const std::optional<std::string>& Name() const { return name_; }
  void SetName(std::optional<std::string> v) { name_ = std::move(v); }
  float Escala() const { return escala_; }
  void SetEscala(float v) { escala_ = v; }
  float Rotacion() const { return rotacion_; }
  void SetRotacion(float v) { rotacion_ = v; }

  // The size limits the editor keeps a sticker or label within.
  static constexpr float kEscalaMin = 0.25f;
  static constexpr float kEscalaMax = 4.0f;
  // A size factor brought within the limits (1 for a non-finite one) and a
  // turn brought into (-180, 180] degrees (0 for a non-finite one): what a
  // record read from outside may carry.
  static float EscalaValida(float v);
  static float RotacionValida(float v);

 private:
  float x_ = 0;
  float y_ = 0;
  std::optional<std::string> name_;
  float escala_ = 1;
  float rotacion_ = 0;
};

inline float ObjetoDragable::EscalaValida(float v) {
  if (!std::isfinite(v)) return 1;
  return v < kEscalaMin ? kEscalaMin : v > kEscalaMax ? kEscalaMax : v;
}

inline float ObjetoDragable::RotacionValida(float v) {
  if (!std::isfinite(v)) return 0;
  double d = std::fmod(static_cast<double>(v), 360.0);  // exact, in (-360, 360)
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return static_cast<float>(d);
}
