#pragma once
// What the editor will likely draw next, decoded in the background before
// the user asks for it (tav::PrefetchSprites), most likely first:
//  - at the start, the sprites of the next random roll, every panel's frame
//    and icons, the main panel's (the category bar and tools shown with the
//    first panel), then the panels the first screen's shortcut buttons
//    open, in their order;
//  - shortly after a category panel opens (once it has been drawn), the
//    next roll's sprites again (the roll button is always there), then the
//    panels of its neighbours in the category bar, nearest first (the next
//    one before the previous one);
//  - after each roll, the sprites of the roll after it, drawn ahead.
// The shortcuts and the bar are read from the scene: the PulsarBoton
// shortcuts under "primerosPasos" and the "Btn<category>" buttons under
// "contenidoCategorias". Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "random/TiradaRandom.h"

class ControlJuego;

class PrevisionSprites {
 public:
  explicit PrevisionSprites(ControlJuego& cj) : cj_(cj) {}

  void Inicio();
  // Seconds after a panel opens before its neighbours are asked for.
  static constexpr float kEspera = 0.1f;
  void Abierta(const std::string& categoria);
  // The roll to show now: the one drawn ahead when there is one (never
  // while tests fix the seeds, so a fixed seed gives the roll it always
  // gave), else drawn now. Then draws the next and prefetches its sprites.
  TiradaRandom Tomar();

  // The sprites a category's panel shows (its free items, and the none
  // entry where it has one), and those a roll puts on the character.
  static std::vector<tav::SpritePtr> DePanel(const std::string& categoria);
  std::vector<tav::SpritePtr> DeTirada(const TiradaRandom& t) const;
  // What every panel draws around its entries.
  static std::vector<tav::SpritePtr> DeMarco();
  // The Image sprites of the object named `nombre` and its descendants,
  // shown or not, in scene order.
  static std::vector<tav::SpritePtr> DeObjeto(const std::string& nombre);
  // The category bar, in order, and the categories of the first screen's
  // shortcuts, as the scene holds them.
  static std::vector<std::string> Barra();
  static std::vector<std::string> Atajos();

 private:
  void Anticipar();
  void Vecinas(const std::string& categoria);

  ControlJuego& cj_;
  std::optional<TiradaRandom> siguiente_;
};
