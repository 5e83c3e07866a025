#pragma once
// What the editor's shortcut keys do that no button does, on the scene
// object "Atajos": show and hide the help overlay "panelAyuda", walk the
// category bar, remove the sticker or label being dragged. Which key does
// what is the keymap's (Teclado); these are its bindable targets.
#include <string>

#include "platform/scene/ComponentInfo.h"

class Atajos : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);

  void AlternarAyuda();
  // Opens the category `paso` places after (1) or before (-1) the open one
  // in the category bar; the first or last when none is open.
  void CambiarCategoria(int paso);
  // Removes the sticker or label being dragged; false when none is.
  bool BorrarArrastrado();
  void BorrarSticker() { BorrarArrastrado(); }

  tav::Ref<tav::GameObject> panelAyuda, contenidoCategorias;
};
