#pragma once
// The editor's two layouts and full screen, on the scene object
// "DisposicionEditor". While the window is taller than wide the whole
// 1080 × 1920 canvas is shown (the portrait layout); a portrait window taller
// than 9 : 16 shows the canvas's width and the extra height below its foot
// (the top bar at the window's top edge), where every object with a
// PantallaAlta follows the bottom edge or grows to it. While it is
// wider than tall every object with an Apaisado takes its wide placement (the
// character on the left, the category bar, tools and open panel on the
// right, dialogs centred) and the area `apaisadoMin`/`apaisadoTam` fills the
// window, with no bars.
//
// Full screen (the canvas animator in state `estadoCompleto`) shows the
// character as large as the room the hidden panels leave. On a wide window
// the area shrinks to the character field, `completoMin`/`completoTam`. On a
// tall one, where the field already spans the window's width, the area is
// the field's height and only as wide as the character drawn in it
// (`personaje` without the slots in `sinMedir`, and the stickers and labels
// in `stickers`), plus `margen` each side: the view zooms in until the field
// fills the window's height or the character its width, and nothing of the
// character is cut. Objects with an EnPantallaCompleta (the exit button, the
// biography, the top bar) then keep to the part of the field in sight. Areas
// are canvas units, origin lower-left.
//
// The shown area goes back to the whole canvas when the scene ends.
#include <string>
#include <vector>

#include "editor/MedidaPersonaje.h"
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
  // The part of the character field in sight in full screen on a tall window
  // (empty otherwise), world units.
  const RectoMundo& campoVisible() const { return campoVisible_; }

  tav::Ref<tav::GameObject> animador;
  std::string estadoCompleto = "oculto";
  tav::Vec2 apaisadoMin{0, 0}, apaisadoTam{2160, 1182};
  tav::Vec2 completoMin{0, 0}, completoTam{1080, 1080};
  tav::Ref<tav::GameObject> campo, personaje, stickers;
  std::vector<std::string> sinMedir;
  float margen = 24;

 private:
  void Disponer(bool apaisado);
  // The taller-than-9:16 placements for `extra` canvas units of height.
  void Estirar(float extra);
  // Full screen on a tall window: the area around the character, then the
  // objects that keep to the field in sight.
  void CompletoAlto();
  void Anclar(bool anclar);
  bool apaisado_ = false, completo_ = false, anclado_ = false;
  float estirado_ = 0;
  RectoMundo campoVisible_;
  RectoMundo vistaAnclada_, campoAnclado_;  // what the pinned objects were last placed for
};
