#pragma once
// The transparent PNG export, the editor's scene component on "ExportarPNG".
//
// abrirPanel (the menu's "Export PNG") hides the menu, shows the export
// panel and pauses the eye and wing loops, so what is exported is the rest
// pose; cerrarPanel hides it and plays them again. exportar (btnExportar)
// draws the character off screen from its sprites, at 1024 × 1024 (2048 ×
// 2048 with tg2048 on), as the field shows it without its background slot:
// the slots under `personaje` but "fondo", and with tgConStickers on the
// stickers and labels of the sticker layer. The screen is not drawn to, so
// the editor's view does not change. With tgRecortar on the picture is cut
// to the drawn pixels plus a margin of a 64th of its side. The file is
// numbered with the gallery pictures' counter ("character" + n + ".png",
// skipping a number whose file the album already holds), cropped, encoded
// and saved into the album "Tavrelo" on a worker thread; the message panel
// then tells where it went, or that it failed (shown once a message panel
// still closing is gone, so its delayed hide cannot take the news along). A press while an export is
// under way does nothing. Main thread only (the worker touches nothing of
// the scene).
#include <future>
#include <optional>
#include <string>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"

namespace tav {
class Toggle;
class Text;
}  // namespace tav

class ExportarPNG : public tav::Component {
 public:
  static constexpr int kLado = 1024;
  static constexpr int kLadoGrande = 2048;
  static constexpr const char* kAlbum = "Tavrelo";

  static void Describe(tav::ComponentInfo& d);
  // The exporter of the running scene, or nullptr.
  static ExportarPNG* Find();

  void abrirPanel();
  void cerrarPanel();
  // cerrarPanel, unless an export is under way (the Escape key's call).
  void cerrarSiNoExporta();
  void exportar();
  void Update() override;

  // Whether the encode and write of an export are still running.
  bool exportando() const { return trabajo_.valid(); }
  // Waits for the export under way, if any, and reports it as Update would
  // (tests, benchmarks).
  void esperarExportacion();
  // The album file name of the last export started ("" before the first).
  const std::string& ultimoArchivo() const { return archivo_; }

  // ---- set in the scene
  tav::Ref<tav::GameObject> panelExportar, panelMenu, campoPersonaje, personaje, ObjetosDrag;
  tav::Ref<tav::Toggle> tgConStickers, tg2048, tgRecortar;
  tav::Ref<tav::Text> textoExportar;  // the label of btnExportar

 private:
  struct Resultado {
    bool ok = false;
    std::string error;
    std::string archivo;  // the file name the album took
  };
  void Terminar(Resultado r);
  // Shows the message panel now, or once a closing one is gone.
  void Mensaje(const std::string& titulo, const std::string& cuerpo);
  void MostrarMensaje();
  // The exports' own counter (an editor key): the number the next export
  // tries first, and moving it past a number the album took.
  static constexpr const char* kClaveNumero = "editor.exportesPNG";
  static int SiguienteNumero();
  static void NumeroUsado(const std::string& archivo);

  std::optional<std::pair<std::string, std::string>> mensaje_;  // title and body waiting
  double mensajeDesde_ = 0;
  std::future<Resultado> trabajo_;
  std::string archivo_;
};
