#pragma once
// The in-app picture list on "panelElegirImagen": where the desktop has no
// file chooser, a pick lists the PNG and JPEG files of the Pictures folder
// and of the app's album in it, newest first, one button each, and a cancel
// button. It serves every pick of the desktop picker while the editor runs.
// Main thread only.
#include <string>
#include <vector>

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
  void Mostrar(const tav::PickRequest& r, tav::PickDone done);
  void elegir(const std::string& path);
  void cancelarEleccion();

  // The picture files of `folders` (not their subfolders) whose extension
  // fits `types`, newest first, at most kMaxEntradas.
  static std::vector<std::string> Listar(const std::vector<std::string>& folders,
                                         const std::vector<std::string>& types);
  static constexpr size_t kMaxEntradas = 200;

  tav::Ref<tav::GameObject> contenido;
  tav::Ref<tav::Text> titulo, vacio;
  tav::TemplatePtr plantilla;

 private:
  void Terminar(std::optional<std::string> path);
  tav::PickDone done_;
};
