#include "media/Record.h"

#include <cmath>

#include "platform/draw/Screen.h"
#include "platform/locale/NumberFormat.h"
#include "platform/log/Log.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/time/Time.h"
#include "shell/AppStartup.h"

namespace {

// The part of the screen the GIF shows: the character field with its
// background and stickers, not the buttons (the square the pictures use).
tav::PixelRect AreaDelGif() {
  const float w = static_cast<float>(tav::Screen::width()), h = static_cast<float>(tav::Screen::height());
  const float kx = w / 1080.0f, ky = h / 1920.0f;
  const float size = 1024.0f * kx;
  const float y = 290.0f * ky + (h - 1024.0f * ky) * 0.5f;
  const float x = (w - size) * 0.5f;
  const float cut = std::max(0.0f, y + size - h);
  tav::PixelRect r;
  r.w = static_cast<int>(std::nearbyint(size));
  r.h = static_cast<int>(std::nearbyint(size - cut));
  r.x = std::clamp(static_cast<int>(std::nearbyint(x)), 0, std::max(0, tav::Screen::width() - r.w));
  r.y = std::clamp(static_cast<int>(std::nearbyint(y)), 0, std::max(0, tav::Screen::height() - r.h));
  return r;
}

}  // namespace

void Record::Describe(tav::ComponentInfo& d) {
  d.Field("textoaMostrar", &Record::textoaMostrar);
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
  tav::Log::Write(shell::DataDir());
  m_Recorder = gameObject()->GetComponent<tav::GifRecorder>();
  if (!m_Recorder) {
    tav::Log::Write("Record: no GifRecorder on " + gameObject()->name());
    return;
  }
  m_Recorder->SetCaptureArea(AreaDelGif);
  m_Recorder->OnPreProcessingDone = [this] { OnProcessingDone(); };
  m_Recorder->OnFileSaveProgress = [this](int id, float f) { OnFileSaveProgress(id, f); };
  m_Recorder->OnFileSaved = [this](int id, const std::string& p) { OnFileSaved(id, p); };
}

void Record::OnDestroy() {
  // Nothing the user sees; only makes sure the worker no longer calls in.
  if (m_Recorder) m_Recorder->ClearActions();
}

void Record::Mostrar(const std::string& s) {
  if (textoaMostrar) textoaMostrar->text = s;
}

void Record::empezaraCapturar() {
  if (m_Recorder) m_Recorder->Record();
  Mostrar("Processing GIF, do not touch any button");
  contando = true;
  timer = 0;
  Invoke(kSegundosDeGrabacion, [this] { CapturarGif(); });
}

void Record::Update() {
  if (!contando) return;
  timer += tav::Time::deltaTime();
  Mostrar(std::to_string(SegundoMostrado(timer)));
}

void Record::CapturarGif() {
  tav::Log::Write("Empezar a capturar");
  contando = false;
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

std::string Record::lastFile() const {
  std::lock_guard<std::mutex> lock(fileMutex_);
  return m_LastFile;
}

void Record::OnGUI() {
  if (m_IsSaving) Mostrar(TextoProgreso(m_Progress, tav::NumberFormat::DecimalSeparator()));
  std::lock_guard<std::mutex> lock(fileMutex_);
  if (!m_LastFile.empty()) {
    Mostrar("File saved on Gallery, it might take a few minutes to show");
    if (m_Recorder) m_Recorder->Pause();
    m_LastFile.clear();
  }
}

TAV_REGISTER_COMPONENT(Record)
