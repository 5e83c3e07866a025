#pragma once
// Keeps a text label's words inside its box: the label's text (child
// "Texto") is laid out on one line, and its box grows to hold it (never
// below the template's size); a text too long for the character field is
// drawn smaller, so it never wraps out of its box or out of the field. The
// label's own rectangle follows, so a press anywhere on the words grabs it.
// The chosen font size, which the save records, is left as it is.
//
// Measures with the current renderer; without one (headless logic tests)
// the label keeps the template's box.
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class AjustarEtiqueta : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Start() override;
  void Update() override;

  float anchoMaximo = 1000;  // canvas units the words may take at most

 private:
  std::string medido_;
  tav::Vec2 tamanoBase_, textoBase_;
  float escalaBase_ = 1;
};
