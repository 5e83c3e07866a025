#pragma once
// The desktop's share sheet inside the app, on "panelCompartir": the shared
// picture with its title and text, and buttons to copy it to the clipboard
// (hidden when no clipboard tool is installed), show its folder, and close.
// It presents every request of the desktop share service while the editor
// runs. Main thread only.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentInfo.h"
#include "platform/services/ShareSheet.h"

namespace tav {
class Image;
class Text;
}  // namespace tav

class PanelCompartir : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  static PanelCompartir* Find();

  void Awake() override;
  // Shows the sheet for `r`; the picture is read from r.file.
  void Mostrar(const tav::ShareRequest& r);
  void copiarImagen();
  void mostrarCarpeta();
  void cerrarCompartir();

  tav::Ref<tav::Image> imagen;
  tav::Ref<tav::Text> titulo, texto, estado;
  tav::Ref<tav::GameObject> btnCopiarImagen;

 private:
  std::string archivo_;
};
