#pragma once
// Turning the scene's slots into the working record and back, and the
// default character: the bodies of ControlJuego's construirPersonaje,
// colocarPersonaje and reestablecerPersonaje.
//
// The record holds one entry per key of the slot list but "broche", in list
// order, then one entry per further wearable slot present in the scene
// (kOtrosSlots: tail, held object, extras, pets, dress, trousers, sweater,
// gloves, socks, shoes), so nothing the user wore is lost on save. Records
// without the further entries load as before: slots a record has no entry
// for keep their current state. An entry whose slot is not in the scene is
// skipped with a log line. Main thread only.
#include <map>
#include <optional>
#include <string>

#include "data/Personaje.h"
#include "platform/math/Math.h"

class ControlJuego;
class PNGUploader;

class CapturaPersonaje {
 public:
  explicit CapturaPersonaje(ControlJuego& cj) : cj_(cj) {}

  // The reset tint: components of 255, as stored records have always had.
  static constexpr tav::Color kColorReinicio{255, 255, 255, 1};

  // Remembers the start positions and sprites of the further slots (the
  // slot list's positions are ControlJuego::pInicial). Call at scene start.
  void RecordarInicios();
  // A slot's start position, when one was recorded.
  std::optional<tav::Vec3> Inicio(const std::string& key) const;

  void construirPersonaje();
  void colocarPersonaje(const Personaje& p);
  void reestablecerPersonaje();

  // The pupil a record without a pupil entry gets from its eyes' sprite:
  // "pupila_" + the eyes' index ("ojosCompra_3" gives "pupila_3"), or
  // "pupila_0" when the index is unreadable or that pupil does not exist.
  std::string PupilaDeOjos(const std::string& ojos) const;

 private:
  PNGUploader* Uploader() const;
  ControlJuego& cj_;
  std::map<std::string, tav::Vec3> iniciosOtros_;
  std::map<std::string, std::string> spritesOtros_;
};
