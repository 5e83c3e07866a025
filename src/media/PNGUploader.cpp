// Capturing the character field into a JPEG, by kind, and the info panel
// that reports the outcome.
#include "media/PNGUploader.h"

#include <cctype>
#include <filesystem>

#include "data/ManejadorDatos.h"
#include "data/NombreArchivo.h"
#include "media/AvisoCopias.h"
#include "media/CuadroCaptura.h"
#include "platform/anim/Animator.h"
#include "platform/draw/Screen.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/DesktopTools.h"
#include "platform/services/Gallery.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Text.h"
#include "stage/Dialogos.h"
#include "stage/EncontrarObjetoInactivo.h"
#include "stage/EscenaEditor.h"
#include "stage/Slot.h"

namespace {

const char* const kAlbum = "Tavrelo";
const char* const kAnimados[] = {"ojos", "alas", "sclera"};

// The number at the end of a file name's stem ("capture12.JPG" gives 12),
// or -1.
int NumeroDe(const std::string& archivo) {
  const std::string stem = std::filesystem::path(archivo).stem().string();
  size_t i = stem.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(stem[i - 1]))) --i;
  if (i == stem.size() || stem.size() - i > 9) return -1;
  return std::stoi(stem.substr(i));
}

// An unset reference is passed over, so the callers can switch groups that a scene leaves out.
void Activar(const tav::Ref<tav::GameObject>& go, bool on) {
  if (auto* g = go.get()) g->SetActive(on);
}

}  // namespace

PNGUploader* PNGUploader::Find() {
  tav::GameObject* go = tav::Scene::Current().FindIncludingInactive("PNGUploader");
  return go ? go->GetComponent<PNGUploader>() : nullptr;
}

void PNGUploader::Update() {
  tav::DesktopTools::Poll();
  SondearFondo();
}

void PNGUploader::Estado(const std::string& texto) {
  if (auto* t = textomostrar.get()) t->text = texto;
}

void PNGUploader::capturarImagen(std::string tipoIn, std::string nombreIn) {
  nombreArchivo = nombreIn;
  tipo = std::move(tipoIn);
  nombre = std::move(nombreIn);
  Activar(botones, false);
  Activar(principal, false);
  Activar(objetosItems, true);
  administrarAnimaciones(true);
  Estado(tav::Tr("Please wait, do not touch any button"));
  ++rutinas_;
  Invoke(2.0f, [this] {
    --rutinas_;
    metodoPngUpload();
  });
}

void PNGUploader::OcultarDialogos() {
  // Whatever is open over the character when the picture is taken (a
  // question opened during the wait, a panel left half-closed, the info of
  // an earlier picture) closes: a picture never shows a dialog.
  if (EscenaEditor* cj = EscenaEditor::Find()) Dialogos::CerrarParaImagen(*cj);
  Activar(infoGuardado, false);
}

void PNGUploader::enviarImagen() {
  nombreArchivo = "sendFile";
  OcultarDialogos();
  Activar(botones, false);
  Activar(principal, false);
  StartCoroutine(UploadPNG("send"));
}

// Also used by the export panel, through PNGUploader::Find. A slot without an animator is logged
// and skipped, so the remaining loops still change.
void PNGUploader::administrarAnimaciones(bool si) {
  for (const char* key : kAnimados) {
    tav::GameObject* slot = Slot::Buscar(key);
    tav::Animator* a = slot ? slot->GetComponent<tav::Animator>() : nullptr;
    if (!a) {
      tav::Log::Write(std::string("administrarAnimaciones: no animator on ") + key);
      continue;
    }
    a->SetBool("Cicloo", !si);
  }
  // The pupils blink with the eyes when the scene gives them the same loop;
  // set together, the loops stay in step.
  if (tav::GameObject* pupila = tav::Scene::Current().FindIncludingInactive("pupila"))
    if (auto* a = pupila->GetComponent<tav::Animator>()) a->SetBool("Cicloo", !si);
}

void PNGUploader::metodoPngUpload() {
  OcultarDialogos();
  StartCoroutine(UploadPNG(tipo));
}

tav::Routine PNGUploader::UploadPNG(std::string tipoCaptura) {
  ++rutinas_;
  co_await tav::WaitForEndOfFrame{};

  const tav::Vec2 lienzo = tav::Screen::offset();
  const media::CuadroCaptura c = media::CuadroCapturaEnLienzo(tav::Screen::width(), tav::Screen::height(),
                                                              tav::Screen::scale(), lienzo.x, lienzo.y);
  std::vector<uint8_t> rgb, jpeg;
  std::string error;
  Resultado r = Resultado::Fallo;
  tav::Renderer* renderer = tav::Renderer::Current();
  if (!renderer) {
    tav::Log::Write("UploadPNG: no screen to read");
  } else if (!renderer->ReadPixels(c.px, c.py, c.texAncho, c.texAlto, rgb)) {
    tav::Log::Write("UploadPNG: the screen could not be read");
  } else if (!tav::imaging::EncodeJpegRgb(rgb.data(), c.texAncho, c.texAlto, true, tav::imaging::kJpegQuality, jpeg,
                                          error)) {
    tav::Log::Write("UploadPNG: " + error);
  } else {
    r = Guardar(tipoCaptura, jpeg);
  }

  Estado(tav::Tr("Done"));
  administrarAnimaciones(false);
  Activar(botones, true);
  Activar(principal, true);
  Activar(objetosItems, false);
  if (r == Resultado::Fallo && tipoCaptura == "icon" && !jpeg.empty())
    miniaturasPendientes_[NombreArchivoSeguro(nombreArchivo) + ".JPG"] = jpeg;
  if (r == Resultado::Guardado) {
    // A newer thumbnail of the same character is never overwritten by an
    // older one waiting for room.
    if (tipoCaptura == "icon") miniaturasPendientes_.erase(NombreArchivoSeguro(nombreArchivo) + ".JPG");
    EscribirMiniaturasPendientes();
  }
  if (r == Resultado::Fallo && tipoCaptura == "icon")
    // The record was stored before its picture: the character is saved.
    MostrarInfo(tav::Tr("CHARACTER SAVED!"), tav::Tr(kTextoSinMiniatura));
  else if (r == Resultado::Fallo)
    MostrarInfo(tav::Tr("SAVE FAILED"), tav::Tr("The picture could not be saved, please try again"));
  else if (tipoCaptura == "icon")
    MostrarInfo(tav::Tr("CHARACTER SAVED!"), tav::Tr("Your character has been saved sucessfully"));
  else if (r == Resultado::SinPermiso)
    MostrarInfo(tav::Tr("NOT PERMISSION FOR THIS"), tav::Tr("Go to your settings to set up storage permission"));
  else
    MostrarInfo(tav::Tr("Saved successfully"), tipoCaptura == "capture"
                                                   ? media::ConCopias(tav::Tr("Save direction:Tavrelo"))
                                                   : tav::Tr("Save direction:Tavrelo"));
  --rutinas_;
}

PNGUploader::Resultado PNGUploader::Guardar(const std::string& tipoCaptura, const std::vector<uint8_t>& jpeg) {
  const std::string archivo = NombreArchivoSeguro(nombreArchivo) + ".JPG";
  if (tipoCaptura == "capture") {
    if (!tav::StoragePermission::Current().Granted()) return Resultado::SinPermiso;
    // A picture never replaces one already in the album (a new data folder
    // sharing the Pictures folder counts from 0 again): the next free
    // number is used and the counter moves past it.
    auto usado = tav::GalleryService::Current().SaveNewPicture(
        kAlbum, tav::files::NumberedName(NombreArchivoSeguro(nombreArchivo), ".JPG"), jpeg);
    if (!usado) {
      tav::Log::Write("gallery: " + usado.error());
      return Resultado::Fallo;
    }
    const int numero = NumeroDe(*usado);
    const ManejadorDatos& datos = ManejadorDatos::Instance();
    if (auto n = datos.ObtenerIndiceFotos(); n && numero >= *n)
      if (tav::Status s = datos.aumentarIndiceFotos(numero + 1); !s) tav::Log::Write("gallery: " + s.error());
    return Resultado::Guardado;
  }
  const std::string ruta = tav::files::InDataFolder(archivo);
  tav::Status st = tav::files::WriteFileAtomic(ruta, jpeg);
  if (!st) {
    tav::Log::Write("UploadPNG: " + st.error());
    return Resultado::Fallo;
  }
  if (tipoCaptura == "send")
    tav::ShareSheet::Current().Share(
        {"share", tav::Tr("Here is my anime oc i made with: Tavrelo"), tav::Tr("Dress up your anime oc!"), ruta});
  return Resultado::Guardado;
}

void PNGUploader::EscribirMiniaturasPendientes() {
  for (auto it = miniaturasPendientes_.begin(); it != miniaturasPendientes_.end();) {
    if (tav::files::WriteFileAtomic(tav::files::InDataFolder(it->first), it->second))
      it = miniaturasPendientes_.erase(it);
    else
      ++it;
  }
}

void PNGUploader::MostrarInfo(const std::string& titulo, const std::string& cuerpo) {
  tav::GameObject* panel = infoGuardado.get();
  if (!panel) {
    tav::Log::Write("PNGUploader: no info panel for \"" + titulo + "\"");
    return;
  }
  panel->SetActive(true);
  for (auto [linea, texto] : {std::pair{"texto1", &titulo}, std::pair{"texto2", &cuerpo}}) {
    tav::GameObject* go = EncontrarObjetoInactivo::EncontrarObjeto(panel, linea);
    tav::Text* t = go ? go->GetComponentInChildren<tav::Text>(true) : nullptr;
    if (t)
      t->text = *texto;
    else
      tav::Log::Write(std::string("PNGUploader: the info panel has no ") + linea);
  }
}

void PNGUploader::cerrarInfoGuardado() { Activar(infoGuardado, false); }

void PNGUploader::shareScreen() {
  const std::string ruta = tav::files::InDataFolder("sample.JPG");
  std::error_code ec;
  // The error_code overload makes a path that cannot be examined count as no file, so it ends in
  // the log instead of an exception.
  if (!std::filesystem::is_regular_file(ruta, ec)) {
    tav::Log::Write("shareScreen: no picture to share at " + ruta);
    return;
  }
  tav::ShareSheet::Current().Share({"", "", "", ruta});
}

void PNGUploader::Describe(tav::ComponentInfo& d) {
  d.Field("botones", &PNGUploader::botones)
      .Field("principal", &PNGUploader::principal)
      .Field("infoGuardado", &PNGUploader::infoGuardado)
      .Field("objetosItems", &PNGUploader::objetosItems)
      .Field("textomostrar", &PNGUploader::textomostrar)
      .Field("tipo", &PNGUploader::tipo)
      .Field("nombre", &PNGUploader::nombre)
      .Field("nombreArchivo", &PNGUploader::nombreArchivo)
      .Method("enviarImagen", &PNGUploader::enviarImagen)
      .Method("metodoPngUpload", &PNGUploader::metodoPngUpload)
      .Method("cerrarInfoGuardado", &PNGUploader::cerrarInfoGuardado)
      .Method("shareScreen", &PNGUploader::shareScreen)
      .Method("administrarAnimaciones", &PNGUploader::administrarAnimaciones);
  // Adds the background part's entries to the same description, so that both halves of the class
  // are registered as one component.
  DescribeFondo(d);
}

TAV_REGISTER_COMPONENT(PNGUploader)
