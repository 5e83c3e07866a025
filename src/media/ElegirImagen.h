#pragma once
// The in-app picture list on "panelElegirImagen": where the desktop has no
// file chooser, a pick lists the PNG and JPEG files of the Pictures folder
// and of the app's album in it, newest first, one button each with the
// file's name and a thumbnail (child "miniatura" of the entry; the first
// kMaxMiniaturas entries, decoded one at a time on a worker so that no frame
// waits; a picture that cannot be read keeps the empty frame), and a cancel
// button. It serves every pick of the desktop picker while the editor runs.
// Main thread only.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/imaging/PictureLoader.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/scene/Template.h"
#include "platform/services/ImagePicker.h"

namespace tav {
class Text;
}

class ElegirImagen : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  static ElegirImagen* Find();

  void Awake() override;
  void Update() override;
  void Mostrar(const tav::PickRequest& r, tav::PickDone done);
  void elegir(const std::string& path);
  void cancelarEleccion();

  // The picture files of `folders` (not their subfolders) whose extension
  // fits `types`, newest first, at most kMaxEntradas.
  static std::vector<std::string> Listar(const std::vector<std::string>& folders,
                                         const std::vector<std::string>& types);
  static constexpr size_t kMaxEntradas = 200;
  static constexpr size_t kMaxMiniaturas = 60;
  static constexpr int kLadoMiniatura = 96;

  tav::Ref<tav::GameObject> contenido;
  tav::Ref<tav::Text> titulo, vacio;
  tav::TemplatePtr plantilla;

 private:
  void Terminar(std::optional<std::string> path);
  void SiguienteMiniatura();
  tav::PickDone done_;
  struct Pendiente {
    tav::Ref<tav::GameObject> entrada;
    std::string path;
  };
  std::deque<Pendiente> pendientes_;
  std::unique_ptr<tav::imaging::PictureLoad> carga_;
  tav::Ref<tav::GameObject> cargando_;
};
