// RectMask2D is declared with the drawing interface; its registration lives
// here so scene files can put one on a scroll view's viewport.
#include "platform/draw/Graphic.h"
#include "platform/scene/ComponentInfo.h"

namespace tav {
TAV_REGISTER_COMPONENT(RectMask2D)
}  // namespace tav
