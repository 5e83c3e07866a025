#include "library/IntercambioPersonaje.h"

#include <algorithm>
#include <filesystem>

#include "data/ArchivoPersonaje.h"
#include "data/CodigoPersonaje.h"
#include "data/NombreArchivo.h"
#include "stage/EscenaEditor.h"
#include "stage/Slot.h"
#include "history/EstadoEditor.h"
#include "history/Historial.h"
#include "stage/Dialogos.h"
#include "media/PNGUploader.h"
#include "platform/draw/Screen.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/imaging/JpegCodec.h"
#include "platform/input/core/Input.h"
#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Gallery.h"
#include "platform/services/ImagePicker.h"
#include "platform/locale/Catalogue.h"

namespace {
IntercambioPersonaje* gInstance = nullptr;
constexpr const char* kAlbum = "Tavrelo";
constexpr const char* kClaveArchivos = "editor.archivosExportados";
// The stem of the background picture of a character opened from a file,
// until it is saved under a name of its own.
constexpr const char* kFondoImportado = "editor.importado";

bool EsArchivoDePersonaje(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ArchivoPersonaje::kExtension || ext == ".xml";
}
}  // namespace

void IntercambioPersonaje::Describe(tav::ComponentInfo& d) {
  d.Method("ExportarArchivo", &IntercambioPersonaje::ExportarArchivo)
      .Method("ImportarArchivo", &IntercambioPersonaje::ImportarArchivo)
      .Method("CopiarCodigo", &IntercambioPersonaje::CopiarCodigo)
      .Method("PegarCodigo", &IntercambioPersonaje::PegarCodigo);
}
TAV_REGISTER_COMPONENT(IntercambioPersonaje)

IntercambioPersonaje* IntercambioPersonaje::Instance() { return gInstance; }
void IntercambioPersonaje::Awake() { gInstance = this; }
void IntercambioPersonaje::OnDestroy() {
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
  nombre += std::string(ArchivoPersonaje::kExtension);
  tav::Status s = tav::GalleryService::Current().SavePicture(kAlbum, nombre,
                                                               std::vector<uint8_t>(archivo->begin(), archivo->end()));
  if (!s) {
    Decir(tav::Tr("SORRY!"), tav::TrFormat("Your character could not be written: {1}", tav::Tr(s.error())));
    return;
  }
  const std::string dir = tav::GalleryService::Current().AlbumDir(kAlbum);
  ultimo_ = dir.empty() ? nombre : (std::filesystem::path(dir) / nombre).string();
  Decir(tav::Tr("CHARACTER EXPORTED!"), tav::TrFormat("Saved as {1} in your Pictures.", nombre));
}

void IntercambioPersonaje::ImportarArchivo() {
  if (EscenaEditor* cj = EscenaEditor::Find()) Pulsado(*cj);
  tav::ImagePicker::Open({tav::Tr("Open a character"), {"application/x-tavrelo"}, 0},
                         [self = tav::Ref<IntercambioPersonaje>(this)](std::optional<std::string> path) {
                           if (auto* i = self.get(); i && path) i->AbrirArchivo(*path);
                         });
}

bool IntercambioPersonaje::AbrirArchivo(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > ArchivoPersonaje::kMaxFondoBytes * 2)
    return Decir(tav::Tr("THIS FILE WAS NOT OPENED"), tav::Tr("The file is too large for a character.")), false;
  auto bytes = tav::files::ReadWholeFile(path);
  if (!bytes) return Decir(tav::Tr("THIS FILE WAS NOT OPENED"), tav::Tr("The file could not be read.")), false;
  auto c = ArchivoPersonaje::Leer(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!c) return Decir(tav::Tr("THIS FILE WAS NOT OPENED"), tav::Tr(c.error())), false;
  Abrir(c->personaje, c->fondoJpeg);
  return true;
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
  auto p = CodigoPersonaje::Decodificar(codigo);
  if (!p) return Decir(tav::Tr("THIS CODE WAS NOT OPENED"), tav::Tr(p.error())), false;
  Abrir(*p, std::nullopt);
  return true;
}

void IntercambioPersonaje::Abrir(const Personaje& p, const std::optional<std::string>& fondoJpeg) {
  EscenaEditor* cj = EscenaEditor::Find();
  if (!cj) return;
  historia::EstadoEditor estado = historia::DesdePersonaje(*cj, p, historia::Capturar(*cj));
  if (fondoJpeg) {
    PNGUploader* u = PNGUploader::Find();
    const std::string archivo = tav::files::InDataFolder(NombreArchivoSeguro(kFondoImportado) + "_LoadedFondo.JPG");
    tav::Status s = tav::files::WriteFileAtomic(archivo, std::vector<uint8_t>(fondoJpeg->begin(), fondoJpeg->end()));
    tav::SpritePtr fondo = (s && u) ? u->cargarFondoPersonaje(kFondoImportado) : nullptr;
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
  // Ctrl+V over the character field opens a code (a text field takes its
  // own paste).
  if (tav::Input::KeyPressed(tav::Key::Paste) && !tav::Input::textEntryWanted()) {
    EscenaEditor* cj = EscenaEditor::Find();
    tav::GameObject* campo = cj ? cj->campoPersonaje.get() : nullptr;
    bool encima = !campo;
    if (campo) {
      const tav::Vec2 p = tav::Screen::ScreenToCanvas(tav::Input::pointerPosition());
      const tav::Vec3 c = campo->transform().position();
      const tav::Vec2 s = campo->transform().size();
      encima = std::abs(p.x - c.x) <= s.x / 2 && std::abs(p.y - c.y) <= s.y / 2;
    }
    if (encima) {
      std::string texto = tav::Input::clipboard();
      if (texto.empty())
        if (auto t = tav::Clipboard::Current().GetText()) texto = *t;
      if (!texto.empty()) AbrirCodigo(texto);
    }
  }
}
