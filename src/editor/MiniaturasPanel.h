#pragma once
// How the entries of an open category panel look: colourable parts show in
// the colour they would be worn in (the slot's tint; hair-coloured while the
// slot is untinted), small parts share one frame per category so every nose
// or mouth is drawn at the same, legible scale, the none entry shows a
// slashed circle behind its (empty) picture, and the entry of the item the
// character wears has a bold frame. Only looks: names, order and handlers of
// the entries stay as the panel built them.
//
// One instance in the editor scene keeps the worn-item frame and the tint
// up to date while the panel is open (a pick, a roll, a reset, a load or a
// colour change), checking the open slot once a frame.
#include <string>

#include "platform/math/Math.h"
#include "platform/resources/Resources.h"
#include "platform/scene/ComponentInfo.h"

class MiniaturasPanel : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Update() override;

  // Dresses every entry of the content object of `cat` (just filled).
  static void Preparar(const std::string& cat, tav::GameObject* contenido);
  // Frames the entry of what the slot of `cat` shows now and tints the
  // thumbnails; nothing when `cat`'s panel is not open.
  static void Refrescar(const std::string& cat);
  // The colour the thumbnails of `cat` are tinted with (white: untinted).
  static tav::Color Tinte(const std::string& cat);

 private:
  std::string visto_;  // sprite name and tint last shown, to notice changes
};
