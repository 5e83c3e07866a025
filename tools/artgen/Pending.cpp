#include "Library.h"
namespace artgen {
void AddEars(Library&) {}
void AddTops(Library&) {}
void AddOuterwear(Library&) {}
void AddLegwear(Library&) {}
void AddHandwear(Library&) {}
void AddHats(Library&) {}
void AddAccessories(Library&) {}
void AddCreatures(Library&) {}
void AddProps(Library&) {}
void AddBackgrounds(Library&) {}
void AddStickers(Library&) {}
void AddButtons(Library&) {}
void AddUi(Library&) {}
}
