#pragma once
// The close command of the editor's panels. Cerrar picks the topmost open
// panel in a fixed priority order (tutorial, chest, confirmation, message,
// shop, biography form, load panel; the colour hint last), starts its
// "isClose" animation and hides what is shown 0.7 s later (CerrarPanel);
// a panel without an animation is hidden at once, with the diagnostic line
// "no animation detected". A second close within the 0.7 s starts a second
// delayed CerrarPanel, which again looks only at what is shown at its own
// moment. With nothing of that list shown the close does nothing.
//
// CerrarPanel's rules, first match wins: a question over the load list or
// over the shop goes alone; the message panel over the shop goes alone; the
// chest over the shop goes with the confirmation panel; otherwise every
// panel goes and the character area, the sticker layer and the button bar
// come back. Main thread only.
#include <string>

class EscenaEditor;

class CierrePaneles {
 public:
  static constexpr float kRetardo = 0.7f;

  static void Cerrar(EscenaEditor& cj);
  static void CerrarPanel(EscenaEditor& cj);
  // The scene name of the panel Cerrar would close now ("infoColor" when
  // none of the list is shown).
  static std::string PanelACerrar(const EscenaEditor& cj);
};
