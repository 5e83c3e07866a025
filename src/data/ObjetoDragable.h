#pragma once
// ObjetoDragable: one sticker placed over the scene (world x, y and the
// sprite's name; for a text label, the label object's name). Base of
// ObjetoDragableLetra: both kinds live in one list of shared pointers to this
// class, and EsLetra() tells them apart.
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

 private:
  float x_ = 0;
  float y_ = 0;
  std::optional<std::string> name_;
};
