#pragma once
#include <string>

namespace artgen {

// Copies the two label fonts and their licence texts from the installed
// Debian packages into `dir` (pixel.ttf, arial.ttf, LICENSE-*.txt).
// Throws with a message naming the missing package.
void CopyFonts(const std::string& dir);

}  // namespace artgen
