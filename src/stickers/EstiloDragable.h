#pragma once
// The look a user gives one sticker or label beyond its picture or text: a
// size factor over the template's own size (kept within ObjetoDragable's
// limits), a turn in degrees (counter-clockwise, kept in (-180, 180]) and,
// for a label, a text colour of its own. On the root of both templates.
//
// Scene field: base — the root's local scale at size factor 1 (the
// template's own scale). The factor and turn are held here, not read back
// from the transform, so that a saved value comes back exactly.
#include <optional>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class EstiloDragable : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Awake() override;

  float escala() const { return escala_; }
  float rotacion() const { return rotacion_; }
  // Brings both within their limits and writes the root's scale and turn.
  void Poner(float escala, float rotacion);

  // The label's own text colour; none while it shows the template's.
  std::optional<tav::Color> color() const { return color_; }
  // Sets the text colour of the label's text element (none: back to the
  // template's). Does nothing on an object without a text element.
  void PonerColor(std::optional<tav::Color> c);

  float base = 1;

 private:
  float escala_ = 1, rotacion_ = 0;
  std::optional<tav::Color> color_;
  std::optional<tav::Color> colorPlantilla_;
};

class ObjetoDragable;

namespace stickers {

// The look of the object `go` (a sticker or label of the sticker layer) into
// its record `o`, and from a record onto the object. Objects without an
// EstiloDragable keep and give the defaults.
void LeerEstilo(const tav::GameObject& go, ObjetoDragable& o);
void AplicarEstilo(tav::GameObject& go, const ObjetoDragable& o);

}  // namespace stickers
