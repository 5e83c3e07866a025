/*
 * Empty registration functions: calling them leaves the library unchanged.
 */
#include "Library.h"
namespace artgen {
void AddBackgrounds(Library&) {}
void AddStickers(Library&) {}
void AddButtons(Library&) {}
void AddUi(Library&) {}
}
