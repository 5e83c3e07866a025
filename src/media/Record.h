#pragma once
// The GIF button's component, on the camera object beside its GifRecorder:
// starts the recorder, counts the seconds on the status text, asks for the
// save four seconds after the press, shows the save progress and says when
// the file is written.
//
// Threads: OnFileSaveProgress and OnFileSaved come from the recorder's worker
// thread. m_Progress and m_IsSaving are atomics; m_LastFile and the resume
// request are made under one lock that the GUI step also takes, so the GUI
// step sees a file name only together with the resume that came with it and
// its pause always comes after that resume. Everything the user sees is set
// on the main thread in the GUI step.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/imaging/GifRecorder.h"
#include "platform/locale/Catalogue.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

class EscenaEditor;

class Record : public tav::Component {
 public:
  static constexpr float kSegundosDeGrabacion = 4.0f;
  // How long the saved message stays (an edit of the character clears it
  // sooner): it is news, not a state of the editor.
  static constexpr float kSegundosDelAviso = 5.0f;
  static constexpr const char* kTextoFallo =
      tav::N_("The GIF could not be saved. Check the free space in your Pictures folder and try again.");
  static void Describe(tav::ComponentInfo& d);

  // ---- scene fields
  tav::Ref<tav::Text> textoaMostrar;
  // The backing behind the status text: shown only while there is text.
  tav::Ref<tav::GameObject> fondoTexto;
  // The editor's buttons that sit over the character field: hidden while
  // frames are taken, so the GIF shows the character and not the controls.
  std::vector<tav::Ref<tav::GameObject>> ocultarAlGrabar;
  // Overlays beyond the editor's dialogs (the keyboard help) that are closed
  // at once when they open while frames are taken.
  std::vector<tav::Ref<tav::GameObject>> cerrarAlGrabar;

  // ---- state
  tav::Ref<tav::GifRecorder> m_Recorder;
  std::atomic<float> m_Progress{0};
  std::atomic<bool> m_IsSaving{false};
  bool contando = false;
  float timer = 0;
  std::string lastFile() const;  // m_LastFile, read under its lock

  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

  void empezaraCapturar();
  void CapturarGif();
  void OnProcessingDone();
  void OnFileSaveProgress(int id, float percent);
  void OnFileSaved(int id, const std::string& filepath);
  // The worker could not write the file: the saving state ends with a
  // message (worker thread; shown in the GUI step).
  void OnFileFailed(int id, const std::string& error);

  // The count shown for `timer` seconds: the whole number nearest to timer
  // modulo 60, halves to even.
  static int SegundoMostrado(float timer);
  // percent with exactly two decimals, `sep` as the decimal separator, "%".
  static std::string TextoProgreso(float percent, const std::string& sep);
  // The screen rectangle recorded (origin lower-left) for the current screen.
  static tav::PixelRect AreaDelGif();

 private:
  void Mostrar(const std::string& s);
  void OcultarControles(bool ocultar);
  // Closes the editor's dialogs and cerrarAlGrabar. While recording it runs
  // at the end of every frame (after every update, delayed call and routine,
  // before the frame is drawn), so no drawn frame, hence no GIF frame, shows
  // a dialog opened meanwhile.
  void CerrarDialogos();
  int hookCierre_ = 0;
  tav::Ref<EscenaEditor> escena_;
  // Recordings under way (a press before the last save began keeps the
  // controls hidden) and the controls this component hid, to show again.
  int grabaciones_ = 0;
  std::vector<tav::Ref<tav::GameObject>> ocultos_;
  // Seconds the saved message has left (< 0: none shown) and the history's
  // step count when it came, to notice an edit.
  float avisoQueda_ = -1;
  size_t pasosAlAvisar_ = 0;
  mutable std::mutex fileMutex_;
  std::string m_LastFile;
  bool fallo_ = false;  // under fileMutex_
};
