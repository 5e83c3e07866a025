#include "media/PanelCompartir.h"

#include <filesystem>

#include "media/PNGUploader.h"
#include "platform/files/AtomicFile.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/DesktopTools.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

PanelCompartir* PanelCompartir::Find() {
  tav::GameObject* go = tav::Scene::Current().FindIncludingInactive("panelCompartir");
  return go ? go->GetComponent<PanelCompartir>() : nullptr;
}

void PanelCompartir::Awake() {
  // The callback looks the panel up for each request instead of holding a pointer, so a request
  // made when no panel exists is dropped.
  tav::DesktopShareSheet::SetPresenter([](const tav::ShareRequest& r) {
    if (PanelCompartir* p = Find()) p->Mostrar(r);
  });
}

void PanelCompartir::Mostrar(const tav::ShareRequest& r) {
  archivo_ = r.file;
  if (auto* t = titulo.get()) t->text = r.title;
  if (auto* t = texto.get()) t->text = r.text;
  if (auto* t = estado.get()) t->text = "";
  if (auto* img = imagen.get()) {
    // Cleared before loading, so a file that cannot be read or decoded leaves no picture from the
    // previous request on show.
    img->sprite = nullptr;
    auto bytes = tav::files::ReadWholeFile(r.file);
    tav::imaging::RgbaImage pic;
    std::string error;
    if (bytes && tav::imaging::DecodeImage(bytes->data(), bytes->size(), pic, error))
      img->sprite = PNGUploader::SpriteDeImagen(std::move(pic), "compartido");
    else
      tav::Log::Write("share sheet: cannot show " + r.file);
  }
  if (auto* b = btnCopiarImagen.get()) b->SetActive(tav::DesktopTools::CanCopyPicture());
  gameObject()->SetActive(true);
}

void PanelCompartir::copiarImagen() {
  std::string error;
  bool ok = tav::DesktopTools::CopyPicture(archivo_, error);
  if (!ok) tav::Log::Write("share sheet: " + error);
  if (auto* t = estado.get()) t->text = ok ? tav::Tr("Picture copied") : tav::Tr("The picture could not be copied");
}

void PanelCompartir::mostrarCarpeta() {
  std::string error;
  const std::string carpeta = std::filesystem::path(archivo_).parent_path().string();
  bool ok = tav::DesktopTools::ShowFolder(carpeta, error);
  if (!ok) tav::Log::Write("share sheet: " + error);
  if (auto* t = estado.get()) t->text = ok ? "" : tav::TrFormat("The folder is {1}", carpeta);
}

void PanelCompartir::cerrarCompartir() {
  if (auto* img = imagen.get()) img->sprite = nullptr;  // the picture's texture is not kept
  gameObject()->SetActive(false);
}

void PanelCompartir::Describe(tav::ComponentInfo& d) {
  d.Field("imagen", &PanelCompartir::imagen)
      .Field("titulo", &PanelCompartir::titulo)
      .Field("texto", &PanelCompartir::texto)
      .Field("estado", &PanelCompartir::estado)
      .Field("btnCopiarImagen", &PanelCompartir::btnCopiarImagen)
      .Method("copiarImagen", &PanelCompartir::copiarImagen)
      .Method("mostrarCarpeta", &PanelCompartir::mostrarCarpeta)
      .Method("cerrarCompartir", &PanelCompartir::cerrarCompartir);
}

TAV_REGISTER_COMPONENT(PanelCompartir)
