#include "media/AvisoCopias.h"

#include "platform/services/Gallery.h"

namespace media {

std::string ConCopias(const std::string& cuerpo) {
  if (tav::GalleryService::Current().CopiesGoTo() != tav::CopiesTo::Downloads) return cuerpo;
  return cuerpo + "\n" + tav::Tr(kCopiaEnDescargas);
}

std::string TextoGifGuardado() {
  // The gallery's "it might take a few minutes to show" is not true of a
  // download, which is there at once.
  if (tav::GalleryService::Current().CopiesGoTo() == tav::CopiesTo::Downloads) return tav::Tr(kGifGuardadoYDescargado);
  return tav::Tr(kGifGuardado);
}

}  // namespace media
