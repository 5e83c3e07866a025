#pragma once
#include <cairo.h>

namespace artgen {

// The "load a background from the gallery" button picture, kStickerFrame square.
void DrawUploadButton(cairo_t* cr);

}  // namespace artgen
