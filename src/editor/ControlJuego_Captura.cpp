// Capture, restore and reset (bodies in CapturaPersonaje) and the picture
// button.
#include "editor/CapturaPersonaje.h"
#include "editor/ControlJuego.h"
#include "editor/PrevisionSprites.h"
#include "media/PNGUploader.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"

// Defined here, not in the header, because destroying the two unique_ptr members needs the full
// types of PrevisionSprites and CapturaPersonaje, which this source includes.
ControlJuego::~ControlJuego() = default;

// Built on first use and kept, so later calls share one object. It holds a reference to this
// controller and must not outlive it.
PrevisionSprites& ControlJuego::prevision() {
  if (!prevision_) prevision_ = std::make_unique<PrevisionSprites>(*this);
  return *prevision_;
}

// Same lazy creation as prevision(); the three forwarders below all work through this single
// instance.
CapturaPersonaje& ControlJuego::captura() {
  if (!captura_) captura_ = std::make_unique<CapturaPersonaje>(*this);
  return *captura_;
}

void ControlJuego::construirPersonaje() { captura().construirPersonaje(); }
void ControlJuego::colocarPersonaje(const Personaje& p) { captura().colocarPersonaje(p); }
void ControlJuego::reestablecerPersonaje() { captura().reestablecerPersonaje(); }

void ControlJuego::capturarImagen() {
  sonidoClick();
  // agregarObjetoDragrable leaves the sticker layer hidden, and a hidden layer would be absent
  // from the picture.
  if (tav::GameObject* capa = CapaDragables()) capa->SetActive(true);
  tav::GameObject* go = uploader.get();
  PNGUploader* u = go ? go->GetComponent<PNGUploader>() : nullptr;
  if (!u || !manager) {
    tav::Log::Write("capturarImagen: no picture uploader in the scene");
    return;
  }
  auto n = manager->ObtenerIndiceFotos();
  if (!n) {
    // An unreadable counter is never overwritten; the picture is not taken
    // rather than replacing an earlier one.
    tav::Log::Write("capturarImagen: " + n.error());
    return;
  }
  // The counter moves on before the picture is taken: reading 7 stores 8 and names the picture
  // capture7.
  if (auto st = manager->aumentarIndiceFotos(*n + 1); !st) tav::Log::Write("capturarImagen: " + st.error());
  u->capturarImagen("capture", "capture" + std::to_string(*n));
}

void ControlJuego::DescribeCaptura(tav::ComponentInfo& d) {
  d.Method("reestablecerPersonaje", &ControlJuego::reestablecerPersonaje)
      .Method("capturarImagen", &ControlJuego::capturarImagen)
      .Method("construirPersonaje", &ControlJuego::construirPersonaje);
}
