#pragma once
// A material: named colour properties that graphics multiply into their
// tint when drawing. The only property the renderer knows is "_Color"; other
// names are kept so scene code can store and read them. Shared between the
// graphics that use it (a change shows on all of them). Main thread only.
#include <map>
#include <memory>
#include <string>

#include "platform/math/Math.h"

namespace tav {

class Material {
 public:
  static constexpr const char* kColor = "_Color";

  bool HasProperty(const std::string& name) const { return colors_.count(name) > 0; }
  // White when the property was never set.
  Color GetColor(const std::string& name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::White() : it->second;
  }
  void SetColor(const std::string& name, Color c) { colors_[name] = c; }
  Color color() const { return GetColor(kColor); }
  void SetColor(Color c) { SetColor(kColor, c); }

  // The shared material of that name, made on first use; scene files refer
  // to materials by name ("material=\"hueStrip\"").
  static std::shared_ptr<Material> Named(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Material>> all;
    auto& m = all[name];
    if (!m) m = std::make_shared<Material>();
    return m;
  }

 private:
  std::map<std::string, Color> colors_;
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace tav
