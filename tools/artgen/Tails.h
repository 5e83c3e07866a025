#pragma once
// cola: the tails, behind the body, swinging out to the viewer's right.
// Tinted like hair, so drawn in light greys.
#include <cairo.h>

namespace artgen {

inline constexpr int kTailKinds = 8;
// Kinds: 0 cat, 1 fox, 2 curled dog tail, 3 bunny puff, 4 devil spade,
// 5 dragon, 6 squirrel, 7 mermaid fin.
void DrawTail(cairo_t* cr, int kind);

}  // namespace artgen
