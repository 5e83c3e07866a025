#pragma once
// What a character that comes from outside the editor (a character file, a
// share code, the store, the autosave) is held to before anything uses it:
// no more than the editor itself can make. Texts are cut to the lengths of
// the editor's fields (whole characters, one line), font names are the
// app's own, font sizes lie in the editor's range, numbers are finite and
// within reach, and lists hold no more entries than the editor makes. A
// record the editor wrote is left exactly as it is.
//
// Further fields of a sticker or label (scale, turn, colour …) are held in
// AcotarObjeto with the same helpers: Finito for any number, then a range.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/Personaje.h"

namespace LimitesPersonaje {

// The editor's fields (the Editor scene's input fields take no more).
inline constexpr size_t kMaxNombre = 100;  // the save question's limit
inline constexpr size_t kMaxEdad = 20;
inline constexpr size_t kMaxGustos = 80;
inline constexpr size_t kMaxDisgustos = 80;
inline constexpr size_t kMaxResumen = 120;
inline constexpr size_t kMaxTextoEtiqueta = 24;
// Stickers and labels together; the editor places no more.
inline constexpr size_t kMaxObjetos = 500;
// Slot entries: one per slot key, with room for repeats.
inline constexpr size_t kMaxElementos = 64;
inline constexpr int32_t kTamanoMinimo = 20;
inline constexpr int32_t kTamanoMaximo = 40;
// World coordinates of a sticker, and local ones of a part, lie within
// these; a sticker is then brought inside the character field by the scene.
inline constexpr float kMaxCoordenadaSticker = 4096;
inline constexpr float kMaxCoordenadaParte = 1024;

inline constexpr std::array<std::string_view, 2> kFuentes = {"pixel", "arial"};
inline constexpr std::string_view kFuentePorDefecto = "pixel";
// Whether `nombre` is one of the app's fonts (exactly).
bool EsFuente(std::string_view nombre);

// What was changed, one kind of change a line ("a label's text was cut
// to 24 characters"), in plain words for the user.
struct Ajustes {
  std::vector<std::string> lineas;
  void Anotar(std::string linea);
};

// `v` when finite, else `sustituto` (noted).
float Finito(float v, float sustituto, bool& cambiado);
// `v` brought into [lo, hi] (noted when it moved).
float EnRango(float v, float lo, float hi, bool& cambiado);

// Holds one sticker or label to the limits.
void AcotarObjeto(ObjetoDragable& o, Ajustes& a);
// Holds the whole record to the limits, in place; returns what changed
// (empty for a record the editor made).
std::vector<std::string> Acotar(Personaje& p);

}  // namespace LimitesPersonaje
