#pragma once
// Desktop keys of the editor, on the scene object "ControlJuego":
//   Escape   closes: the menu when it is open, else the empty-list message
//            (through its own close button), else the close command;
//   Enter    in the name field of the confirmation panel presses its
//            confirm button;
//   Ctrl+S   runs the menu's "save" command, unless a question is already
//            open.
// No key acts while a picture is being taken (the thumbnail after a save).
// Keys are read once a frame, before the frame's other updates see the
// field lose its focus. Main thread only.
#include "platform/scene/ComponentInfo.h"

class EscenaEditor;

class AtajosTeclado : public tav::Component {
 public:
  static void Describe(tav::ComponentInfo& d);
  void Update() override;
};
