#pragma once
#include <string>

#include "Library.h"

namespace artgen {

// Writes one PNG per sprite folder (every sprite with its name) and
// characters.png (the default character and ten random rolls) into `dir`.
void WriteContactSheets(Library& lib, const std::string& dir, int threads, const std::string& only);

}  // namespace artgen
