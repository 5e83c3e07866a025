// Thumbnails and backgrounds read back from the data folder, the stored
// background of a character, and texture copies.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/NombreArchivo.h"
#include "media/PNGUploader.h"
#include "platform/files/AppFolders.h"
#include "platform/files/AtomicFile.h"
#include "platform/input/core/Input.h"
#include "platform/locale/Catalogue.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/ImagePicker.h"
#include "platform/time/Time.h"
#include "stage/Slot.h"

namespace {

// Decodes a picture file of the data folder, scaled so that neither side
// exceeds `lado`; nullopt (logged) when it is missing or not a readable
// picture within the limits of any outside picture (the folder can hold
// files that did not come from the app).
std::optional<tav::imaging::RgbaImage> LeerImagen(const std::string& archivo, int lado) {
  const std::string ruta = tav::files::InDataFolder(archivo);
  auto bytes = tav::files::ReadFileUpTo(ruta, tav::imaging::kMaxPictureFileBytes);
  if (!bytes) {
    tav::Log::Write("no picture file " + ruta + " (" + bytes.error() + ")");
    return std::nullopt;
  }
  tav::imaging::RgbaImage img;
  std::string error;
  if (!tav::imaging::LoadPictureBytes(bytes->data(), bytes->size(), lado, img, error)) {
    tav::Log::Write("unreadable picture " + ruta + ": " + error);
    return std::nullopt;
  }
  return img;
}

// A dropped file meant as a picture (other drops, such as character files,
// belong to other handlers).
bool EsImagen(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

float ProporcionFondo() {
  tav::GameObject* fondo = Slot::Buscar("fondo");
  if (!fondo) return 1.0f;
  tav::Vec2 s = fondo->transform().size();
  return (s.x > 0 && s.y > 0) ? s.x / s.y : 1.0f;
}

}  // namespace

tav::SpritePtr PNGUploader::SpriteDeImagen(tav::imaging::RgbaImage img, const std::string& nombreSprite) {
  const int w = img.width, h = img.height;
  if (w <= 0 || h <= 0) return nullptr;
  const int id = tav::TextureStore::AddPixels(std::move(img.rgba), w, h);
  auto* s = new tav::Sprite;
  s->name = nombreSprite;
  s->texture = id;
  s->rect = {0, 0, w, h};
  s->frame = {0, 0, w, h};
  return tav::SpritePtr(s, [](const tav::Sprite* p) {
    tav::TextureStore::Release(p->texture);
    delete p;
  });
}

tav::SpritePtr PNGUploader::SpriteFondo(tav::imaging::RgbaImage img, float estilo) {
  const int w = img.width, h = img.height;
  auto base = SpriteDeImagen(std::move(img), kNombreFondo);
  if (!base || estilo <= 0) return base;
  // The largest centred part with the slot's aspect: the picture covers the
  // field, cropped rather than stretched.
  int cw = w, ch = h;
  if (static_cast<float>(w) / static_cast<float>(h) > estilo)
    cw = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * estilo)));
  else
    ch = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) / estilo)));
  auto* s = new tav::Sprite(*base);
  s->rect = {(w - cw) / 2, (h - ch) / 2, cw, ch};
  s->frame = {0, 0, cw, ch};
  // The crop holds the whole picture's sprite, whose texture goes with it.
  return tav::SpritePtr(s, [base](const tav::Sprite* p) { delete p; });
}

tav::SpritePtr PNGUploader::colocarIcono(const std::string& nombreIn) {
  auto img = LeerImagen(NombreArchivoSeguro(nombreIn) + ".JPG", kLadoMiniatura);
  return img ? SpriteDeImagen(std::move(*img), nombreIn) : nullptr;
}

tav::SpritePtr PNGUploader::cargarFondoPersonaje(const std::string& nombreIn) {
  auto img = LeerImagen(NombreArchivoSeguro(nombreIn) + "_" + kNombreFondo + ".JPG", kLadoMaximo);
  return img ? SpriteFondo(std::move(*img), ProporcionFondo()) : nullptr;
}

tav::SpritePtr PNGUploader::FondoDeImagen(tav::imaging::RgbaImage img) {
  return SpriteFondo(std::move(img), ProporcionFondo());
}

std::optional<tav::imaging::RgbaImage> PNGUploader::duplicateTexture(int texture) {
  const tav::TextureStore::Entry* e = tav::TextureStore::Get(texture);
  if (!e) return std::nullopt;
  if (e->file.empty()) return tav::imaging::RgbaImage{e->rgba, e->width, e->height};
  auto bytes = tav::files::ReadFileUpTo(e->file, tav::imaging::kMaxPictureFileBytes);
  tav::imaging::RgbaImage img;
  std::string error;
  if (!bytes || !tav::imaging::DecodeImage(bytes->data(), bytes->size(), img, error)) return std::nullopt;
  return img;
}

bool PNGUploader::guardarFondoPersonaje(const std::string& nombreIn) {
  tav::SpritePtr sp = Slot::Sprite(Slot::Buscar("fondo"));
  auto img = sp ? duplicateTexture(sp->texture) : std::nullopt;
  if (!img) {
    tav::Log::Write("guardarFondoPersonaje: the background shows no readable picture");
    return false;
  }
  std::vector<uint8_t> jpeg;
  std::string error;
  if (!tav::imaging::EncodeJpegRgba(img->rgba.data(), img->width, img->height, tav::imaging::kJpegQuality, jpeg,
                                    error)) {
    tav::Log::Write("guardarFondoPersonaje: " + error);
    return false;
  }
  tav::Status st = tav::files::WriteFileAtomic(
      tav::files::InDataFolder(NombreArchivoSeguro(nombreIn) + "_" + kNombreFondo + ".JPG"), jpeg);
  if (!st) {
    tav::Log::Write("guardarFondoPersonaje: " + st.error());
    return false;
  }
  return true;
}

void PNGUploader::PickImage(int maxSize) {
  tav::ImagePicker::Open({tav::Tr("Choose a picture"), {"image/png", "image/jpeg"}, maxSize},
                         [self = tav::Ref<PNGUploader>(this), maxSize](std::optional<std::string> path) {
                           tav::Log::Write("Image path: " + path.value_or("null"));
                           PNGUploader* u = self.get();
                           if (!u) return;
                           if (path) u->UsarImagen(*path, maxSize);
                         });
  // The desktop asks for no permission to read the user's own files.
  tav::Log::Write("Permission result: Granted");
}

void PNGUploader::UsarImagen(const std::string& path, int maxSize) {
  carga_ = std::make_unique<tav::imaging::PictureLoad>(path, maxSize);
}

void PNGUploader::SondearFondo() {
  tav::ImagePicker::PollCurrent();
  // A picture dropped onto the window while the background panel is open
  // is a pick too.
  if (!tav::Input::droppedFiles().empty() && tav::Scene::Current().Find("PANELfondo"))
    for (const std::string& path : tav::Input::droppedFiles())
      if (EsImagen(path)) UsarImagen(path, kLadoMaximo);  // the last picture dropped wins
  // Under virtual time (headless runs, scenarios) frames take no real time,
  // so the load is awaited: the same frames always see the same picture.
  if (!carga_ || (!carga_->ready() && !tav::Time::isVirtual())) return;
  auto carga = std::move(carga_);
  auto r = carga->Take();
  if (!r.ok) {
    tav::Log::Write("Couldn't load texture from " + carga->path() + " (" + r.error + ")");
    // A picture from outside can be refused for reasons the user can act on
    // (too large, not a picture): say which.
    MostrarInfo(tav::Tr("THIS PICTURE WAS NOT OPENED"),
                tav::TrFormat("It cannot be used as a background: {1}.", tav::Tr(r.error)));
    return;
  }
  if (tav::GameObject* fondo = Slot::Buscar("fondo"))
    Slot::SetSprite(fondo, SpriteFondo(std::move(r.image), ProporcionFondo()));
}

void PNGUploader::DescribeFondo(tav::ComponentInfo& d) { d.Method("PickImage", &PNGUploader::PickImage); }
