#include "media/Record.h"

#include <algorithm>
#include <cmath>

#include "history/Historial.h"
#include "media/AvisoCopias.h"
#include "media/CuadroCaptura.h"
#include "platform/draw/Screen.h"
#include "platform/files/AppFolders.h"
#include "platform/locale/Catalogue.h"
#include "platform/locale/NumberFormat.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "stage/Dialogos.h"
#include "stage/EscenaEditor.h"

// The part of the screen the GIF shows: the character field with its
// background and stickers, not the buttons. On a 9:16 screen that is the
// square pictures are cut from. On any other shape (a desktop window can be
// resized) that square's formula no longer follows the letterboxed canvas and
// would take in the top bar, so the field is then mapped through the canvas.
tav::PixelRect Record::AreaDelGif() {
  const int W = tav::Screen::width(), H = tav::Screen::height();
  if (static_cast<long>(W) * 16 == static_cast<long>(H) * 9) {
    media::CuadroCaptura c = media::CalcularCuadroCaptura(W, H);
    return {c.px, c.py, c.texAncho, c.texAlto};
  }
  // The field: x 28-1052, y 158-1182 from the top of the reference canvas.
  tav::Vec2 tl = tav::Screen::CanvasToScreen(tav::Screen::TopLeftToCanvas({28, 158}));
  tav::Vec2 br = tav::Screen::CanvasToScreen(tav::Screen::TopLeftToCanvas({1052, 1182}));
  int x0 = std::clamp(static_cast<int>(std::nearbyint(tl.x)), 0, W),
      x1 = std::clamp(static_cast<int>(std::nearbyint(br.x)), 0, W);
  int y0 = std::clamp(static_cast<int>(std::nearbyint(tl.y)), 0, H),
      y1 = std::clamp(static_cast<int>(std::nearbyint(br.y)), 0, H);
  return {x0, H - y1, x1 - x0, y1 - y0};  // origin at the lower-left corner
}

void Record::Describe(tav::ComponentInfo& d) {
  d.Field("textoaMostrar", &Record::textoaMostrar);
  d.Field("ocultarAlGrabar", &Record::ocultarAlGrabar);
  d.Field("cerrarAlGrabar", &Record::cerrarAlGrabar);
  d.Field("fondoTexto", &Record::fondoTexto);
  d.Method("empezaraCapturar", &Record::empezaraCapturar);
  d.Method("CapturarGif", &Record::CapturarGif);
}

int Record::SegundoMostrado(float t) { return static_cast<int>(std::nearbyint(std::fmod(t, 60.0f))); }

std::string Record::TextoProgreso(float percent, const std::string& sep) {
  return tav::NumberFormat::Fixed(static_cast<double>(percent), 2, sep) + "%";
}

void Record::Start() {
  timer = 0;
  contando = false;
  tav::Log::Write(tav::files::DataFolder());
  if (hookCierre_ == 0)
    hookCierre_ = tav::Scene::Current().AddHook(tav::Scene::Phase::EndOfFrame, [this] {
      if (grabaciones_ > 0) CerrarDialogos();
    });
  m_Recorder = gameObject()->GetComponent<tav::GifRecorder>();
  if (!m_Recorder) {
    tav::Log::Write("Record: no GifRecorder on " + gameObject()->name());
    return;
  }
  m_Recorder->SetCaptureArea(AreaDelGif);
  m_Recorder->OnPreProcessingDone = [this] { OnProcessingDone(); };
  m_Recorder->OnFileSaveProgress = [this](int id, float f) { OnFileSaveProgress(id, f); };
  m_Recorder->OnFileSaved = [this](int id, const std::string& p) { OnFileSaved(id, p); };
  m_Recorder->OnFileFailed = [this](int id, const std::string& e) { OnFileFailed(id, e); };
}

void Record::OnDestroy() {
  if (hookCierre_) tav::Scene::Current().RemoveHook(hookCierre_);
  hookCierre_ = 0;
  // Nothing the user sees; only makes sure the worker no longer calls in.
  if (m_Recorder) m_Recorder->ClearActions();
}

void Record::Mostrar(const std::string& s) {
  avisoQueda_ = -1;
  if (textoaMostrar) textoaMostrar->text = s;
  if (tav::GameObject* f = fondoTexto.get(); f && f->activeSelf() == s.empty()) f->SetActive(!s.empty());
}

namespace {
size_t PasosDeHistoria() {
  const Historial* h = Historial::Instance();
  return h ? h->historia().pasos() : 0;
}
}  // namespace

void Record::OcultarControles(bool ocultar) {
  if (ocultar) {
    for (const auto& r : ocultarAlGrabar)
      if (tav::GameObject* go = r.get(); go && go->activeSelf()) {
        go->SetActive(false);
        ocultos_.push_back(r);
      }
    return;
  }
  for (const auto& r : ocultos_)
    if (tav::GameObject* go = r.get()) go->SetActive(true);
  ocultos_.clear();
}

void Record::CerrarDialogos() {
  if (EscenaEditor* cj = escena_.get()) Dialogos::CerrarParaImagen(*cj);
  for (const auto& r : cerrarAlGrabar) Dialogos::Mostrar(r.get(), false);
}

void Record::empezaraCapturar() {
  // The GIF shows the character, never a dialog left open over it (nor one
  // opened while it records: every frame of the recording closes it).
  escena_ = EscenaEditor::Find();
  CerrarDialogos();
  if (grabaciones_++ == 0) OcultarControles(true);
  if (m_Recorder) m_Recorder->Record();
  Mostrar(tav::Tr("Processing GIF, do not touch any button"));
  contando = true;
  timer = 0;
  Invoke(kSegundosDeGrabacion, [this] { CapturarGif(); });
}

void Record::Update() {
  if (avisoQueda_ >= 0) {
    avisoQueda_ -= tav::Time::deltaTime();
    if (avisoQueda_ <= 0 || PasosDeHistoria() != pasosAlAvisar_) Mostrar("");
  }
  if (!contando) return;
  timer += tav::Time::deltaTime();
  Mostrar(std::to_string(SegundoMostrado(timer)));
}

void Record::CapturarGif() {
  tav::Log::Write("Empezar a capturar");
  contando = false;
  if (grabaciones_ > 0 && --grabaciones_ == 0) OcultarControles(false);
  if (m_Recorder) m_Recorder->Save(tav::GifRecorder::GenerateFileName());
  m_Progress = 0;
}

void Record::OnProcessingDone() { m_IsSaving = true; }

void Record::OnFileSaveProgress(int, float percent) { m_Progress = percent * 100.0f; }

void Record::OnFileSaved(int, const std::string& filepath) {
  std::lock_guard<std::mutex> lock(fileMutex_);
  m_IsSaving = false;
  m_LastFile = filepath;
  if (m_Recorder) m_Recorder->Record();
}

void Record::OnFileFailed(int, const std::string&) {
  std::lock_guard<std::mutex> lock(fileMutex_);
  m_IsSaving = false;
  fallo_ = true;
  if (m_Recorder) m_Recorder->Record();
}

std::string Record::lastFile() const {
  std::lock_guard<std::mutex> lock(fileMutex_);
  return m_LastFile;
}

void Record::OnGUI() {
  if (m_IsSaving) Mostrar(TextoProgreso(m_Progress, tav::NumberFormat::DecimalSeparator()));
  std::lock_guard<std::mutex> lock(fileMutex_);
  if (!m_LastFile.empty()) {
    Mostrar(media::TextoGifGuardado());
    avisoQueda_ = kSegundosDelAviso;
    pasosAlAvisar_ = PasosDeHistoria();
    if (m_Recorder) m_Recorder->Pause();
    m_LastFile.clear();
  }
  if (fallo_) {
    Mostrar(tav::Tr(kTextoFallo));
    avisoQueda_ = kSegundosDelAviso;
    pasosAlAvisar_ = PasosDeHistoria();
    if (m_Recorder) m_Recorder->Pause();
    fallo_ = false;
  }
}

TAV_REGISTER_COMPONENT(Record)
