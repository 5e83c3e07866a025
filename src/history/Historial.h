#pragma once
// The editor's history, on the scene object "Historial": every change the
// user makes to the character becomes one undoable step, and the working
// character is written to the recovery key a moment after each change.
//
// Steps are found, not reported: after each frame's updates the scene is
// compared with the state of the last step, but only while no pointer is
// held, so a drag (a sticker, the picker) is one step however many frames
// it lasts. Undo and redo put the slots, stickers and biography of the
// step back exactly.
//
// Recovery: at the first frame the editor comes back with the character of
// the recovery key when the last session did not end cleanly, or ended with
// an unsaved character; it says so in the hint line and one undo returns to
// the default character. A recovery record that cannot be read is moved to
// the key's ".damaged" companion and the default character stays.
#include <memory>
#include <optional>
#include <string>

#include "history/EstadoEditor.h"
#include "history/Historia.h"
#include "platform/locale/Catalogue.h"
#include "platform/scene/ComponentInfo.h"

namespace tav {
class BackgroundWriter;
}
class EscenaEditor;

class Historial : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  // The history of the running editor scene, or nullptr.
  static Historial* Instance();

  static constexpr const char* kClaveRecuperacion = "editor.recuperacion";
  static constexpr const char* kClaveCierre = "editor.cierreLimpio";
  static constexpr const char* kMensajeRecuperado = tav::N_("Your last character was restored.");
  // Seconds between the last change and its autosave.
  static constexpr float kDemoraAutoguardado = 0.5f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Button handlers (also Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y).
  void Deshacer();
  void Rehacer();
  // The working character was just stored under a name: a clean exit from
  // here on does not bring it back at the next start. Takes effect with the
  // steps of this frame.
  void MarcarGuardado();
  // Takes any change made since the last step as a step now (callers that
  // change the scene outside a frame, and tests).
  void Registrar();
  // A character was loaded (from the list, a file or a code): taken as a
  // step and handed to the autosave at once, without the pause an edit
  // waits for, so a crash right after the load still brings it back.
  void Cargado();
  // Waits until the autosave handed to the worker is on disk.
  void EsperarAutoguardado();

  const historia::Historia& historia() const { return historia_; }
  const historia::EstadoEditor& estado() const { return base_; }

  tav::Ref<tav::GameObject> btnDeshacer, btnRehacer;

 private:
  void PostUpdate();
  void Recuperar();
  void Autoguardar();
  void ActualizarBotones();
  void Aplicar(const historia::Paso& p, bool haciaAtras);
  EscenaEditor* cj();
  tav::Ref<EscenaEditor> cj_;

  historia::Historia historia_;
  historia::EstadoEditor base_;
  bool iniciado_ = false;
  bool guardado_ = true;
  bool guardadoPendiente_ = false;
  float autoguardarEn_ = -1;  // seconds left, or < 0 when nothing is due
  int hook_ = 0;
  // The hint line's own text while it tells of a recovery; put back with the
  // first change after it, when the news is stale.
  std::optional<std::string> pistaPrevia_;
  std::unique_ptr<tav::BackgroundWriter> escritor_;
};
