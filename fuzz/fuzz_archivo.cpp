// Whole character files, as a drop or "Import file" opens them: the
// document and its embedded background picture, through the app's own
// reading and picture loading with their real limits. Beyond "no crash, no
// sanitizer report": what is accepted lies within the editor's limits (a
// second pass changes nothing), writes back to a file that reads to the same
// record and picture, and its picture decodes to at most the background size.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/ArchivoPersonaje.h"
#include "data/Helper.h"
#include "data/LimitesPersonaje.h"
#include "platform/imaging/PictureLoader.h"

namespace {
[[noreturn]] void Falla(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > ArchivoPersonaje::kMaxArchivoBytes) return 0;  // refused from its size, unread
  auto c = ArchivoPersonaje::Leer(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!c) return 0;
  Personaje again = c->personaje.Clone();
  if (!LimitesPersonaje::Acotar(again).empty()) Falla("an accepted character is not within the editor's limits");
  auto escrito = ArchivoPersonaje::Escribir(c->personaje, c->fondoJpeg);
  if (!escrito) Falla("an accepted character cannot be written back");
  auto leido = ArchivoPersonaje::Leer(*escrito);
  if (!leido || *Helper::Serialize(leido->personaje) != *Helper::Serialize(c->personaje) ||
      leido->fondoJpeg != c->fondoJpeg)
    Falla("a written character file does not read back the same");
  if (c->fondoJpeg) {
    tav::imaging::RgbaImage img;
    std::string error;
    const auto* p = reinterpret_cast<const uint8_t*>(c->fondoJpeg->data());
    if (tav::imaging::LoadPictureBytes(p, c->fondoJpeg->size(), 1080, img, error) &&
        (img.width > 1080 || img.height > 1080 || img.width < 1 || img.height < 1))
      Falla("a background picture larger than the background");
  }
  return 0;
}
