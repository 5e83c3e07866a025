#pragma once
// The words after a picture, a PNG or a GIF was saved: where the file went,
// as the gallery reports it (GalleryService::CopiesGoTo). Where the device
// also hands a copy to the user (the browser's Downloads), the message says
// so; elsewhere it is the plain sentence.
#include <string>

#include "platform/locale/Catalogue.h"

namespace media {

inline constexpr const char* kCopiaEnDescargas = tav::N_("A copy is in your Downloads.");
inline constexpr const char* kGifGuardado = tav::N_("File saved on Gallery, it might take a few minutes to show");
inline constexpr const char* kGifGuardadoYDescargado = tav::N_("GIF saved in Tavrelo and in your Downloads");

// `cuerpo` (already in the user's language), with a second line naming the
// copy when there is one.
std::string ConCopias(const std::string& cuerpo);
// The status line of a saved GIF.
std::string TextoGifGuardado();

}  // namespace media
