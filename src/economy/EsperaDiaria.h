#pragma once
// The 24-hour wait shared by the daily chest and the coin adverts. Clock
// readings are local-time ticks (100 ns since 0001-01-01) kept as unsigned
// 64-bit numbers and stored as decimal text. The remaining time is computed
// in single precision from the unsigned difference, so a clock set earlier
// than the start wraps round to a huge elapsed time and ends the wait.
#include <cstdint>
#include <string>

namespace EsperaDiaria {

inline constexpr float kMsToWait = 86400000.0f;

// (msToWait - elapsed_ms) / 1000 in single precision, elapsed_ms being the
// whole milliseconds of now - inicio (unsigned).
float SegundosRestantes(uint64_t ahora, uint64_t inicio, float msToWait = kMsToWait);
// The wait is over exactly when the remaining seconds are below 0.
bool Terminada(uint64_t ahora, uint64_t inicio, float msToWait = kMsToWait);
// "23H05m09s": whole hours, "H", two-digit minutes, "m", two-digit seconds,
// "s". A negative remaining time reads as 0H00m00s.
std::string TextoCuentaAtras(float segundosRestantes);

// A stored tick count: decimal digits only. Anything else (empty, a sign,
// letters, out of range) counts as 0, the first-run value, with a log line
// naming `clave`; the stored value itself is left as it is.
uint64_t LeerTicks(const std::string& texto, const char* clave);

}  // namespace EsperaDiaria
