#include "library/IntercambioPersonaje.h"

#include <algorithm>
#include <filesystem>

#include "data/ArchivoPersonaje.h"
#include "data/CodigoPersonaje.h"
#include "data/NombreArchivo.h"
#include "history/EstadoEditor.h"
#include "history/Historial.h"
#include "media/PNGUploader.h"
#include "platform/draw/Screen.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/imaging/PictureLoader.h"
#include "platform/input/core/Input.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Gallery.h"
#include "platform/services/ImagePicker.h"
#include "stage/Dialogos.h"
#include "stage/EscenaEditor.h"
#include "stage/Slot.h"

namespace {
IntercambioPersonaje* gInstance = nullptr;
constexpr const char* kAlbum = "Tavrelo";
constexpr const char* kClaveArchivos = "editor.archivosExportados";

bool EsArchivoDePersonaje(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ArchivoPersonaje::kExtension || ext == ".xml";
}
}  // namespace

void IntercambioPersonaje::Describe(tav::ComponentInfo& d) {
  d.Method("ExportarArchivo", &IntercambioPersonaje::ExportarArchivo)
      .Method("ImportarArchivo", &IntercambioPersonaje::ImportarArchivo)
      .Method("CopiarCodigo", &IntercambioPersonaje::CopiarCodigo)
      .Method("PegarCodigo", &IntercambioPersonaje::PegarCodigo)
      .Method("PegarSobreCampo", &IntercambioPersonaje::PegarSobreCampo);
}
TAV_REGISTER_COMPONENT(IntercambioPersonaje)

IntercambioPersonaje* IntercambioPersonaje::Instance() { return gInstance; }
void IntercambioPersonaje::Awake() { gInstance = this; }
void IntercambioPersonaje::OnDestroy() {
  // Clears the pointer only if it is still this object's: when a second instance has run Awake
  // before the first is destroyed, the pointer must stay with the second.
  if (gInstance == this) gInstance = nullptr;
}

// A menu button's press: the click, and the menu closes as it does for its
// other commands, so the message or the opened character is in sight.
static void Pulsado(EscenaEditor& cj) {
  cj.sonidoClick();
  Dialogos::Mostrar(cj.panelMenu.get(), false);
}

void IntercambioPersonaje::Decir(const std::string& titulo, const std::string& cuerpo) const {
  if (EscenaEditor* cj = EscenaEditor::Find()) Dialogos::Mensaje(*cj, titulo, cuerpo);
  tav::Log::Write("exchange: " + titulo + " " + cuerpo);
}

Personaje IntercambioPersonaje::Actual() const {
  EscenaEditor* cj = EscenaEditor::Find();
  if (!cj) return Personaje();
  return historia::ComoPersonaje(historia::Capturar(*cj));
}

void IntercambioPersonaje::ExportarArchivo() {
  EscenaEditor* cj = EscenaEditor::Find();
  if (!cj) return;
  Pulsado(*cj);
  if (!tav::StoragePermission::Current().Granted()) {
    Decir(tav::Tr("NOT PERMISSION FOR THIS"), tav::Tr("Go to your settings to set up storage permission"));
    return;
  }
  Personaje p = Actual();
  // A picture of the user's as background travels with the character.
  std::optional<std::string> fondo;
  tav::SpritePtr sp = Slot::Sprite(cj->BuscarSlot("fondo"));
  if (sp && sp->name.find("LoadedFondo") != std::string::npos) {
    if (auto img = PNGUploader::duplicateTexture(sp->texture)) {
      std::vector<uint8_t> jpeg;
      std::string error;
      if (tav::imaging::EncodeJpegRgba(img->rgba.data(), img->width, img->height, tav::imaging::kJpegQuality, jpeg,
                                       error))
        fondo = std::string(jpeg.begin(), jpeg.end());
      else
        tav::Log::Write("exchange: the background picture could not be encoded: " + error);
    }
  }
  auto archivo = ArchivoPersonaje::Escribir(p, fondo);
  if (!archivo) {
    Decir(tav::Tr("SORRY!"), tav::TrFormat("Your character could not be written: {1}", tav::Tr(archivo.error())));
    return;
  }
  // Named after the character when it has a name, else numbered.
  std::string nombre;
  if (p.Name() && !p.Name()->empty()) {
    nombre = NombreArchivoSeguro(*p.Name());
  } else {
    int n = 1;
    if (tav::PreferenceStore::HasCurrent()) {
      n = tav::PreferenceStore::Current().GetInt(kClaveArchivos).value_or(0) + 1;
      if (tav::Status s = tav::PreferenceStore::Current().SetInt(kClaveArchivos, n); !s)
        tav::Log::Write("exchange: " + s.error());
    }
    nombre = "character" + std::to_string(n);
  }
  // An earlier export of the same name is never replaced: Ana-1.tavrelo.
  auto usado = tav::GalleryService::Current().SaveNewPicture(
      kAlbum, tav::files::NumberedName(nombre, std::string(ArchivoPersonaje::kExtension)),
      std::vector<uint8_t>(archivo->begin(), archivo->end()));
  if (!usado) {
    Decir(tav::Tr("SORRY!"), tav::TrFormat("Your character could not be written: {1}", tav::Tr(usado.error())));
    return;
  }
  nombre = *usado;
  const std::string dir = tav::GalleryService::Current().AlbumDir(kAlbum);
  ultimo_ = dir.empty() ? nombre : (std::filesystem::path(dir) / nombre).string();
  Decir(tav::Tr("CHARACTER EXPORTED!"), tav::TrFormat("Saved as {1} in your Pictures.", nombre));
}

void IntercambioPersonaje::ImportarArchivo() {
  if (EscenaEditor* cj = EscenaEditor::Find()) Pulsado(*cj);
  // Where a file list looks when the desktop has no chooser: the folder of
  // the last export, then Downloads, Documents and home.
  namespace fs = std::filesystem;
  std::vector<std::string> carpetas;
  const std::string album = tav::GalleryService::Current().AlbumDir(kAlbum);
  if (!ultimo_.empty()) carpetas.push_back(fs::path(ultimo_).parent_path().string());
  if (!album.empty()) carpetas.push_back(album);
  for (const std::string& c : {tav::DesktopUserDir("DOWNLOAD", "Downloads"),
                               tav::DesktopUserDir("DOCUMENTS", "Documents"), tav::DesktopHomeDir()})
    carpetas.push_back(c);
  for (size_t i = 0; i < carpetas.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (fs::path(carpetas[i]).lexically_normal() == fs::path(carpetas[j]).lexically_normal()) {
        carpetas.erase(carpetas.begin() + static_cast<long>(i--));
        break;
      }
  tav::ImagePicker::Open({tav::Tr("Open a character"), {"application/x-tavrelo"}, 0, carpetas},
                         [self = tav::Ref<IntercambioPersonaje>(this)](std::optional<std::string> path) {
                           if (auto* i = self.get(); i && path) i->AbrirArchivo(*path);
                         });
}

bool IntercambioPersonaje::AbrirArchivo(const std::string& path) {
  const std::string kNoAbierto = tav::Tr("THIS FILE WAS NOT OPENED");
  auto bytes = tav::files::ReadFileUpTo(path, ArchivoPersonaje::kMaxArchivoBytes);
  if (!bytes)
    return Decir(kNoAbierto, tav::TrFormat("The file could not be read: {1}.", tav::Tr(bytes.error()))), false;
  auto c = ArchivoPersonaje::Leer(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!c) return Decir(kNoAbierto, tav::Tr(c.error())), false;
  // The picture is judged and decoded before anything changes, held to the
  // limits of any picture from outside and to the background's size.
  std::optional<tav::imaging::RgbaImage> fondo;
  if (c->fondoJpeg) {
    tav::imaging::RgbaImage img;
    std::string error;
    const auto* data = reinterpret_cast<const uint8_t*>(c->fondoJpeg->data());
    if (!tav::imaging::LoadPictureBytes(data, c->fondoJpeg->size(), PNGUploader::kLadoMaximo, img, error))
      return Decir(kNoAbierto, tav::TrFormat("Its background picture cannot be opened: {1}.", tav::Tr(error))), false;
    fondo = std::move(img);
  }
  Abrir(c->personaje, std::move(fondo));
  ContarAjustes(c->ajustes);
  return true;
}

void IntercambioPersonaje::ContarAjustes(const std::vector<std::string>& ajustes) const {
  if (ajustes.empty()) return;
  std::string lista;
  for (size_t i = 0; i < ajustes.size(); ++i) lista += (i ? "; " : "") + ajustes[i];
  Decir(tav::Tr("CHARACTER OPENED"), tav::TrFormat("Some of it went beyond what the editor makes: {1}.", lista));
}

void IntercambioPersonaje::CopiarCodigo() {
  if (EscenaEditor* cj = EscenaEditor::Find()) Pulsado(*cj);
  auto code = CodigoPersonaje::Codificar(Actual());
  if (!code) {
    Decir(tav::Tr("SORRY!"), tav::TrFormat("No code could be made: {1}", tav::Tr(code.error())));
    return;
  }
  tav::Clipboard::Current().SetText(*code);
  Decir(tav::Tr("CODE COPIED!"), tav::Tr("Paste it anywhere; Paste code in Tavrelo opens the character."));
}

void IntercambioPersonaje::PegarCodigo() {
  if (EscenaEditor* cj = EscenaEditor::Find()) Pulsado(*cj);
  auto text = tav::Clipboard::Current().GetText();
  if (!text) {
    Decir(tav::Tr("NO CODE"), tav::Tr("Copy a character code first."));
    return;
  }
  AbrirCodigo(*text);
}

bool IntercambioPersonaje::AbrirCodigo(const std::string& codigo) {
  std::vector<std::string> ajustes;
  auto p = CodigoPersonaje::Decodificar(codigo, &ajustes);
  if (!p) return Decir(tav::Tr("THIS CODE WAS NOT OPENED"), tav::Tr(p.error())), false;
  Abrir(*p, std::nullopt);
  ContarAjustes(ajustes);
  return true;
}

void IntercambioPersonaje::Abrir(const Personaje& p, std::optional<tav::imaging::RgbaImage> fondoImagen) {
  EscenaEditor* cj = EscenaEditor::Find();
  if (!cj) return;
  historia::EstadoEditor estado = historia::DesdePersonaje(*cj, p, historia::Capturar(*cj));
  if (fondoImagen) {
    tav::SpritePtr fondo = PNGUploader::FondoDeImagen(std::move(*fondoImagen));
    if (!fondo) tav::Log::Write("exchange: the file's background picture could not be shown");
    for (historia::EstadoSlot& sl : estado.slots)
      if (sl.key == "fondo" && fondo) sl.sprite = fondo;
  }
  historia::AplicarSlots(*cj, estado.slots);
  historia::AplicarStickers(*cj, estado.stickers);
  historia::AplicarBio(*cj, estado.bio);
  if (Historial* h = Historial::Instance()) h->Cargado();
}

void IntercambioPersonaje::Update() {
  for (const std::string& path : tav::Input::droppedFiles())
    if (EsArchivoDePersonaje(path)) AbrirArchivo(path);
}

void IntercambioPersonaje::PegarSobreCampo() {
  EscenaEditor* cj = EscenaEditor::Find();
  tav::GameObject* campo = cj ? cj->campoPersonaje.get() : nullptr;
  bool encima = !campo;
  if (campo) {
    const tav::Vec2 p = tav::Screen::ScreenToCanvas(tav::Input::pointerPosition());
    const tav::Vec3 c = campo->transform().position();
    const tav::Vec2 s = campo->transform().size();
    encima = std::abs(p.x - c.x) <= s.x / 2 && std::abs(p.y - c.y) <= s.y / 2;
  }
  if (!encima) return;
  std::string texto = tav::Input::clipboard();
  if (texto.empty())
    if (auto t = tav::Clipboard::Current().GetText()) texto = *t;
  if (!texto.empty()) AbrirCodigo(texto);
}
