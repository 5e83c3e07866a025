/*
 * Runs the background load as a coroutine launched by Start. Each pass reads the error and
 * progress of one load operation, and TextoPorcentaje and Mostrar turn the progress into label and
 * bar. The routine ends by releasing the new scene or by going back to the start scene.
 */
#include "shell/Loading.h"

#include <charconv>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Loading::Describe(tav::ComponentInfo& d) {
  d.Field("sceneToLoad", &Loading::sceneToLoad);
  d.Field("percentText", &Loading::percentText);
  d.Field("progressImage", &Loading::progressImage);
}

std::string Loading::TextoPorcentaje(float p) {
  if (p >= kListo) return "100%";
  char buf[32];
  const float porcentaje = p * 100.0f;
  auto r = std::to_chars(buf, buf + sizeof buf, porcentaje);
  std::string s(buf, r.ptr);
  s += "%";
  // 0.25 gives "25%", three characters, kept whole; 0.125 gives "12.5%", five, cut to "12.".
  if (s.size() >= 5) s.resize(3);
  return s;
}

void Loading::Start() { StartCoroutine(LoadScene()); }

tav::Routine Loading::LoadScene() {
  auto op = tav::SceneManager::LoadSceneAsync(sceneToLoad);
  // Set before the first pass, so the scene cannot take over before "100%" is shown.
  op->allowSceneActivation = false;
  for (;;) {
    if (!op->error.empty()) {
      tav::Log::Write("Loading: " + sceneToLoad + " cannot be loaded, back to Start");
      tav::SceneManager::LoadScene("Start");
      co_return;
    }
    const float p = op->progress;
    if (p < kListo) {
      Mostrar(TextoPorcentaje(p), p);
      co_await tav::NextFrame{};
      continue;
    }
    // The fill is 1 and not p, which may be only 0.9 here.
    Mostrar(TextoPorcentaje(p), 1.0f);
    op->allowSceneActivation = true;
    co_return;
  }
}

void Loading::Mostrar(const std::string& texto, float relleno) {
  if (percentText) percentText->text = texto;
  if (progressImage) progressImage->fillAmount = relleno;
}

TAV_REGISTER_COMPONENT(Loading)
