#pragma once
// The editor's two layouts and full screen, on the scene object
// "DisposicionEditor". While the window is taller than wide the whole
// 1080 × 1920 canvas is shown (the portrait layout, letterboxed). While it is
// wider than tall every object with an Apaisado takes its wide placement (the
// character on the left, the category bar, tools and open panel on the
// right, dialogs centred) and the area `apaisadoMin`/`apaisadoTam` fills the
// window, with no bars. In full screen on a wide window (the canvas
// animator in state `estadoCompleto`) the area shrinks to the character
// field, `completoMin`/`completoTam`, so the character grows into the room
// the hidden panels leave. Areas are canvas units, origin lower-left.
//
// The shown area goes back to the whole canvas when the scene ends.
#include <string>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class DisposicionEditor : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The layout in use (tests, scenarios).
  bool apaisado() const { return apaisado_; }
  bool completo() const { return completo_; }

  tav::Ref<tav::GameObject> animador;
  std::string estadoCompleto = "oculto";
  tav::Vec2 apaisadoMin{0, 0}, apaisadoTam{2160, 1182};
  tav::Vec2 completoMin{0, 0}, completoTam{1080, 1080};

 private:
  void Disponer(bool apaisado);
  bool apaisado_ = false, completo_ = false;
};
