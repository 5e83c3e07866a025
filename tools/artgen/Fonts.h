#pragma once
#include <string>

namespace artgen {

// Copies the label fonts and their licence texts from the installed Debian
// packages into `dir` (pixel.ttf, arial.ttf, emoji.ttf, LICENSE-*.txt), and
// lists where each came from in sources.txt ("name package path" a line).
// Throws with a message naming the missing package.
void CopyFonts(const std::string& dir);

}  // namespace artgen
