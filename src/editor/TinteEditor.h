#pragma once
// Colours that follow the user, on the scene object "TinteEditor":
// - "tgMismoColorPelo" (off by default, remembered): while on, a tint given
//   to the front hair, back hair, pigtails or eyebrows goes to all four;
// - the last eight colours applied show as swatches "swatchReciente0" … 7,
//   newest first, remembered between runs (a picker drag counts once, with
//   the colour it ends on);
// - "InputHex" in the picker takes a typed colour (#RRGGBB or RRGGBB) and
//   tints the open part with it.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/ComponentInfo.h"

class TinteEditor : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  static TinteEditor* Instance();

  static constexpr const char* kClaveRecientes = "editor.coloresRecientes";
  static constexpr const char* kClaveMismoColor = "editor.mismoColorPelo";
  static constexpr size_t kRecientes = 8;

  // Every tint the user gives a part passes here (swatches, the picker, a
  // typed colour): the linked hair follows, the colour joins the recent ones.
  // `slot` is nullptr for a label's colour (only the recent ones change).
  static void Aplicado(tav::GameObject* slot, tav::Color c);
  // The category whose panel just opened: the hair switch is shown only
  // with a hair part's swatches.
  static void CategoriaAbierta(const std::string& categoria);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Bound to the hex field's end of editing.
  void AplicarHex();
  static std::optional<tav::Color> LeerHex(const std::string& texto);
  static std::string ComoHex(tav::Color c);

  bool mismoColor() const;
  const std::deque<tav::Color>& recientes() const { return recientes_; }

  tav::Ref<tav::GameObject> tgMismoColorPelo, InputHex;
  std::vector<tav::Ref<tav::GameObject>> swatchesRecientes;

 private:
  void Enlazar(tav::GameObject* slot, tav::Color c);
  void Recordar(tav::Color c);
  void MostrarRecientes();
  std::deque<tav::Color> recientes_;
  std::optional<tav::Color> pendiente_;
};
