#pragma once
// Switches the category panels: shows the panel of the pressed category,
// moves the highlight from the last category button to the pressed one, and
// shows or hides the tools that depend on the category (flip, colour). Also
// the flip button's handler. One instance in the editor scene.
#include <optional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentInfo.h"

class BotonPanelPartes : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // The single instance (set when it is created), or nullptr.
  static BotonPanelPartes* Instance() { return _instance.get(); }
  // What the open category's bar button shows behind its icon.
  static tav::SpritePtr FondoActivo();

  void Awake() override;

  // Shows "ScrollRectOpciones" + nombrePanel (which must exist under
  // "PanelOpciones", shown or hidden) and updates highlights and tools.
  void MostrarPanel(std::string nombrePanel);
  // Frame of the button `name`: highlighted or normal.
  void cambiarImagen(bool activo, const std::string& name);
  // The flip button: mirrors the open category's slot (does nothing while
  // no category is open).
  void rotarObjetoActivo();

  std::optional<std::string> nombreBotonAnterior;
  tav::Ref<tav::GameObject> panelAnterior;
  tav::Ref<tav::GameObject> btngirar, btnColor, btninfoColor;
  tav::Ref<tav::AudioSource> audioClick;

  static inline tav::Ref<BotonPanelPartes> _instance;
  // Categories that can be coloured (substring test).
  static inline const std::string itemsColor = "cabelloFrente_cabelloAtras_colitas_cola_piel_orejas_cejas_ojos";
};
