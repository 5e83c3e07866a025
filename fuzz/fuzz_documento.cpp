// Fuzz target for Helper::Deserialize of one stored document type (chosen at
// build time). Beyond "no crash, no sanitizer report", it checks that what
// the reader accepts the writer can write (the reader refuses every
// character the writer refuses), and that the written document reads back
// and writes again to the very same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/Helper.h"

#if defined(TAV_FUZZ_personaje)
using Documento = Personaje;
#elif defined(TAV_FUZZ_nombres)
using Documento = std::vector<std::string>;
#elif defined(TAV_FUZZ_entero)
using Documento = int;
#elif defined(TAV_FUZZ_catalogo)
using Documento = std::vector<ItemIndividual>;
#else
#error "define the document type to fuzz"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  tav::Result<Documento> read = Helper::Deserialize<Documento>(input);
  if (!read) return 0;
  tav::Result<std::string> written = Helper::Serialize(*read);
  if (!written) {
    std::fprintf(stderr, "accepted document refused by the writer: %s\n", written.error().c_str());
    std::abort();
  }
  const std::string& once = *written;
  tav::Result<Documento> again = Helper::Deserialize<Documento>(once);
  if (!again) {
    std::fprintf(stderr, "own document refused: %s\n%s\n", again.error().c_str(), once.c_str());
    std::abort();
  }
  if (tav::Result<std::string> twice = Helper::Serialize(*again); !twice || *twice != once) {
    std::fprintf(stderr, "document not stable across a round trip:\n%s\n", once.c_str());
    std::abort();
  }
  return 0;
}
