/*
 * Measures the wait from two tick counts and turns it into a yes or no, a countdown text or a
 * parsed start time. A start of 0, as LeerTicks returns for unusable text, lies so far back that
 * the wait is already over.
 */
#include "economy/EsperaDiaria.h"

#include <charconv>
#include <cstdio>

#include "platform/log/Log.h"

namespace EsperaDiaria {

float SegundosRestantes(uint64_t ahora, uint64_t inicio, float msToWait) {
  uint64_t elapsedTicks = ahora - inicio;  // wraps when the clock went back
  float elapsedMs = static_cast<float>(elapsedTicks / 10000u);
  return (msToWait - elapsedMs) / 1000.0f;
}

bool Terminada(uint64_t ahora, uint64_t inicio, float msToWait) {
  // At exactly 86400000 ms elapsed the remainder is 0 and the wait still holds.
  return SegundosRestantes(ahora, inicio, msToWait) < 0.0f;
}

std::string TextoCuentaAtras(float segundosRestantes) {
  // Written as a negated test so that NaN also becomes 0.
  if (!(segundosRestantes > 0.0f)) segundosRestantes = 0.0f;
  // For 83109 seconds h is 23, the remainder 309 gives m 5 and s 9, and the text is "23H05m09s".
  int h = static_cast<int>(segundosRestantes) / 3600;
  int r = static_cast<int>(segundosRestantes - static_cast<float>(h * 3600));
  int m = r / 60;
  int s = r % 60;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%dH%02dm%02ds", h, m, s);
  return buf;
}

uint64_t LeerTicks(const std::string& texto, const char* clave) {
  uint64_t v = 0;
  const char* b = texto.data();
  const char* e = b + texto.size();
  auto [p, ec] = std::from_chars(b, e, v);
  bool digitsOnly = !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
  if (!digitsOnly || ec != std::errc() || p != e) {
    tav::Log::Write(std::string(clave) + ": stored time \"" + texto + "\" is not a tick count; counting it as 0");
    return 0;
  }
  return v;
}

}  // namespace EsperaDiaria
