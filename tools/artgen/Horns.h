#pragma once
// cuernos: horns, drawn in their own colours (never tinted).
#include <cairo.h>

#include "Paint.h"

namespace artgen {

// `premium` adds a sheen of stripes and sparkles.
void DrawHorns(cairo_t* cr, int kind, Rgb base, bool premium);

}  // namespace artgen
