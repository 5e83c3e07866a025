/*
 * Registers CachedLayer, a marker component with no fields to describe.
 */
#include "platform/render/CachedLayer.h"

#include "platform/scene/ComponentInfo.h"

namespace tav {
TAV_REGISTER_COMPONENT(CachedLayer)
}  // namespace tav
