#pragma once
// The screen shown while the data folder is in use by another Tavrelo (one
// checking or setting aside its store): it says so, tries the store again
// once a second and, when it opens, makes it the current store and hands
// over to the start that was waiting. When it never opens it says so and
// stays: the app never goes on with fresh or empty data.
#include <chrono>
#include <functional>
#include <string>

#include "platform/locale/Catalogue.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Object.h"

namespace tav {
class Text;
}

class EsperaAlmacen : public tav::Component {
 public:
  static constexpr int kIntentos = 30;
  static constexpr float kSegundosEntreIntentos = 1.0f;
  static constexpr const char* kTextoSinAbrir =
      tav::N_("The data folder is still in use by another Tavrelo; nothing was changed. Close it and start again.");
  // How long each try waits for the other connection (tests shorten it).
  static inline std::chrono::milliseconds esperaPorIntento{200};
  static void Describe(tav::ComponentInfo& d);

  // The folder to open and what to run once its store is current (the rest
  // of the start, then the first scene). Set before the scene loads.
  static void Preparar(std::string carpeta, std::function<void()> alAbrir);

  // ---- set in the scene
  tav::Ref<tav::Text> texto;

  void Start() override;
  void Update() override;

  int intentos() const { return intentos_; }
  bool rendido() const { return rendido_; }

 private:
  void Intentar();
  float espera_ = 0;
  int intentos_ = 0;
  bool rendido_ = false;
  bool abierto_ = false;
};
