// Fuzz target for the two ways a character arrives from outside: share codes
// and character files. Beyond "no crash, no sanitizer report": whatever is
// accepted lies within the editor's limits and makes a code again, and that
// code reads back to the same record.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/ArchivoPersonaje.h"
#include "data/CodigoPersonaje.h"
#include "data/Helper.h"
#include "data/LimitesPersonaje.h"

namespace {
void Again(const Personaje& p) {
  // What is accepted lies within the editor's limits: a second pass changes nothing.
  Personaje otra = p.Clone();
  if (!LimitesPersonaje::Acotar(otra).empty()) {
    std::fprintf(stderr, "accepted character is not within the editor's limits\n");
    std::abort();
  }
  auto code = CodigoPersonaje::Codificar(p);
  if (!code) {
    std::fprintf(stderr, "accepted character makes no code: %s\n", code.error().c_str());
    std::abort();
  }
  auto back = CodigoPersonaje::Decodificar(*code);
  if (!back || *Helper::Serialize(*back) != *Helper::Serialize(p)) {
    std::fprintf(stderr, "own code does not read back\n");
    std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (auto p = CodigoPersonaje::Decodificar(input)) Again(*p);
  if (auto f = ArchivoPersonaje::Leer(input)) Again(f->personaje);
  return 0;
}
