#pragma once
// Keyboard shortcuts of the editor, on the scene object "Atajos": R rolls a
// random character, F flips the open part, Up and Down move it, Delete
// removes the sticker or label being dragged, Tab and Shift+Tab open the
// next and previous category, F1 or "?" show and hide the help overlay
// "panelAyuda" that lists them. Undo and redo keys belong to the history.
// Nothing fires while a text field has the focus.
#include <string>

#include "platform/scene/ComponentInfo.h"

class Atajos : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Update() override;

  void AlternarAyuda();
  // Opens the category `paso` places after (1) or before (-1) the open one
  // in the category bar; the first or last when none is open.
  void CambiarCategoria(int paso);
  // Removes the sticker or label being dragged; false when none is.
  bool BorrarArrastrado();

  tav::Ref<tav::GameObject> panelAyuda, contenidoCategorias;
};
