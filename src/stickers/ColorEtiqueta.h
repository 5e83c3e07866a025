#pragma once
// The colour of text labels. While the text-label panel is open, the colour
// swatches, the picker and a typed colour tint the label last made or
// pressed and every label made after it; the choice lasts until the editor
// scene ends. Main thread only.
#include <optional>

#include "platform/math/Math.h"

namespace tav {
class GameObject;
}

namespace ColorEtiqueta {

// The name of the text-label panel, shown while labels are being made.
inline constexpr const char* kPanel = "ScrollRectOpcionesletras";

// True while the text-label panel is shown.
bool PanelAbierto();
// Tints the chosen label (when it still exists) and the labels made next.
void Aplicar(tav::Color c);
// The colour new labels take; none: the template's own.
std::optional<tav::Color> Actual();
// The label the colour goes to (the one just made or pressed), or nullptr.
void Elegir(tav::GameObject* etiqueta);
tav::GameObject* Elegida();
// Forgets the label and the colour (a new editor scene).
void Olvidar();

}  // namespace ColorEtiqueta
