#include "media/ExportarPNG.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "data/ManejadorDatos.h"
#include "library/CierrePaneles.h"
#include "media/AvisoCopias.h"
#include "media/PNGUploader.h"
#include "platform/imaging/PngCodec.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Gallery.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "stage/Dialogos.h"
#include "stage/EscenaEditor.h"

namespace {

const char* const kTextoBoton = tav::N_("Export");
const char* const kTextoOcupado = tav::N_("Exporting...");

// A toggle the scene does not set counts as porDefecto: without any of the three, an export
// includes the stickers, measures 1024 and is not cropped.
bool Activo(const tav::Ref<tav::Toggle>& t, bool porDefecto) {
  const tav::Toggle* tg = t.get();
  return tg ? tg->isOn() : porDefecto;
}

// The loops are switched by PNGUploader, shared with its captures; without one in the scene, the
// panel still opens and closes but nothing is paused.
void Pausar(bool si) {
  if (PNGUploader* u = PNGUploader::Find()) u->administrarAnimaciones(si);
}

}  // namespace

ExportarPNG* ExportarPNG::Find() {
  tav::GameObject* go = tav::Scene::Current().FindIncludingInactive("ExportarPNG");
  return go ? go->GetComponent<ExportarPNG>() : nullptr;
}

void ExportarPNG::abrirPanel() {
  if (EscenaEditor* cj = EscenaEditor::Find()) cj->sonidoClick();
  Dialogos::Mostrar(panelMenu.get(), false);
  Dialogos::Mostrar(panelExportar.get(), true);
  Pausar(true);
}

void ExportarPNG::cerrarPanel() {
  if (EscenaEditor* cj = EscenaEditor::Find()) cj->sonidoClick();
  Dialogos::Mostrar(panelExportar.get(), false);
  Pausar(false);
}

int ExportarPNG::SiguienteNumero() {
  // Exports are numbered on their own (character0.png first), apart from the
  // gallery pictures' counter; the album decides in the end, since a file
  // already there is never replaced.
  if (!tav::PreferenceStore::HasCurrent()) return 0;
  return std::max(0, tav::PreferenceStore::Current().GetInt(kClaveNumero).value_or(0));
}

void ExportarPNG::NumeroUsado(const std::string& archivo) {
  const std::string stem = std::filesystem::path(archivo).stem().string();
  const std::string prefijo = "character";
  if (stem.rfind(prefijo, 0) != 0 || !tav::PreferenceStore::HasCurrent()) return;
  int n = 0;
  try {
    n = std::stoi(stem.substr(prefijo.size()));
  } catch (...) {
    return;
  }
  if (n + 1 > SiguienteNumero())
    if (tav::Status s = tav::PreferenceStore::Current().SetInt(kClaveNumero, n + 1); !s)
      tav::Log::Write("exportar: " + s.error());
}

void ExportarPNG::exportar() {
  if (exportando()) return;
  if (EscenaEditor* cj = EscenaEditor::Find()) cj->sonidoClick();
  if (!tav::StoragePermission::Current().Granted()) {
    Mensaje(tav::Tr("NOT PERMISSION FOR THIS"), tav::Tr("Go to your settings to set up storage permission"));
    return;
  }
  tav::Renderer* renderer = tav::Renderer::Current();
  tav::GameObject* campo = campoPersonaje.get();
  tav::GameObject* figura = personaje.get();
  if (!renderer || !campo || !figura) {
    tav::Log::Write("exportar: no renderer or no character field");
    Mensaje(tav::Tr("EXPORT FAILED"), tav::Tr("The PNG could not be made, please try again"));
    return;
  }
  // Everything of the character but its background, in drawing order.
  std::vector<tav::GameObject*> objetos;
  for (const auto& hijo : figura->children())
    if (hijo->name() != "fondo") objetos.push_back(hijo.get());
  if (Activo(tgConStickers, true))
    if (tav::GameObject* capa = ObjetosDrag.get())
      for (const auto& hijo : capa->children()) objetos.push_back(hijo.get());

  // The field's rectangle on the canvas becomes the whole picture.
  const tav::Transform& t = campo->transform();
  const tav::Affine m = t.WorldMatrix();
  const tav::Vec2 mn = t.RectMin(), sz = t.size();
  const tav::Vec3 a = m.Apply({mn.x, mn.y, 0}), b = m.Apply({mn.x + sz.x, mn.y + sz.y, 0});
  const float ancho = std::abs(b.x - a.x);
  const int lado = Activo(tg2048, false) ? kLadoGrande : kLado;
  tav::imaging::RgbaImage img;
  std::string error;
  if (!(ancho > 0) || !renderer->DrawOffscreen(objetos, {std::min(a.x, b.x), std::max(a.y, b.y)},
                                               static_cast<float>(lado) / ancho, lado, lado, img, error)) {
    tav::Log::Write("exportar: " + error);
    Mensaje(tav::Tr("EXPORT FAILED"), tav::Tr("The PNG could not be made, please try again"));
    return;
  }
  const int numero = SiguienteNumero();
  if (tav::Text* txt = textoExportar.get()) txt->text = tav::Tr(kTextoOcupado);
  const int margen = Activo(tgRecortar, false) ? lado / 64 : -1;
  tav::GalleryService* galeria = &tav::GalleryService::Current();
  trabajo_ = std::async(std::launch::async, [img = std::move(img), margen, galeria, numero]() mutable {
    Resultado r;
    if (margen >= 0) tav::imaging::CropToDrawn(img, margen);
    std::vector<uint8_t> png;
    if (!tav::imaging::EncodePngRgba(img, png, r.error)) return r;
    auto usado = galeria->SaveNewPicture(
        kAlbum, [numero](int k) { return "character" + std::to_string(numero + k) + ".png"; }, png);
    if (!usado) {
      r.error = usado.error();
      return r;
    }
    r.archivo = *usado;
    r.ok = true;
    return r;
  });
}

void ExportarPNG::Update() {
  MostrarMensaje();
  if (exportando()) {
    if (trabajo_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Terminar(trabajo_.get());
    return;
  }
}

void ExportarPNG::cerrarSiNoExporta() {
  if (!exportando()) cerrarPanel();
}

void ExportarPNG::esperarExportacion() {
  // get() blocks until the task ends, and the result is then reported within this call.
  if (exportando()) Terminar(trabajo_.get());
}

void ExportarPNG::Terminar(Resultado r) {
  if (tav::Text* txt = textoExportar.get()) txt->text = tav::Tr(kTextoBoton);
  if (!r.ok) {
    tav::Log::Write("exportar: " + r.error);
    Mensaje(tav::Tr("EXPORT FAILED"), tav::Tr("The PNG could not be saved, please try again"));
    return;
  }
  archivo_ = r.archivo;
  NumeroUsado(archivo_);
  Dialogos::Mostrar(panelExportar.get(), false);
  Pausar(false);
  Mensaje(tav::Tr("PNG SAVED!"), media::ConCopias(tav::TrFormat("Saved in Tavrelo as {1}", archivo_)));
}

void ExportarPNG::Mensaje(const std::string& titulo, const std::string& cuerpo) {
  // A newer message replaces one still waiting, and the time limit starts again from now.
  mensaje_ = {titulo, cuerpo};
  mensajeDesde_ = tav::Time::time();
  MostrarMensaje();
}

void ExportarPNG::MostrarMensaje() {
  if (!mensaje_) return;
  EscenaEditor* cj = EscenaEditor::Find();
  if (!cj) {
    tav::Log::Write("exportar: no message panel for: " + mensaje_->second);
    mensaje_.reset();
    return;
  }
  // The export panel lies under the message panel, so a message panel still
  // shown now is one being closed: its delayed hide would take this message
  // with it. Wait for it (at most the close's delay and a little).
  if (Dialogos::Visible(cj->panelConfirmacion.get()) &&
      tav::Time::time() - mensajeDesde_ < static_cast<double>(CierrePaneles::kRetardo) + 0.1)
    return;
  Dialogos::Mensaje(*cj, mensaje_->first, mensaje_->second);
  mensaje_.reset();
}

void ExportarPNG::Describe(tav::ComponentInfo& d) {
  d.Field("panelExportar", &ExportarPNG::panelExportar)
      .Field("panelMenu", &ExportarPNG::panelMenu)
      .Field("campoPersonaje", &ExportarPNG::campoPersonaje)
      .Field("personaje", &ExportarPNG::personaje)
      .Field("ObjetosDrag", &ExportarPNG::ObjetosDrag)
      .Field("tgConStickers", &ExportarPNG::tgConStickers)
      .Field("tg2048", &ExportarPNG::tg2048)
      .Field("tgRecortar", &ExportarPNG::tgRecortar)
      .Field("textoExportar", &ExportarPNG::textoExportar)
      .Method("abrirPanel", &ExportarPNG::abrirPanel)
      .Method("cerrarPanel", &ExportarPNG::cerrarPanel)
      .Method("cerrarSiNoExporta", &ExportarPNG::cerrarSiNoExporta)
      .Method("exportar", &ExportarPNG::exportar);
}

TAV_REGISTER_COMPONENT(ExportarPNG)
