#pragma once
#include <string>

namespace artgen {

// The app's icon, drawn for the desktop: a pink rounded badge with a chibi
// face. Writes icons/hicolor/NxN/apps/<id>.png for every hicolor size from
// 16 to 512, icons/hicolor/scalable/apps/<id>.svg, and app-icon.png (256 px,
// the window's icon) into `out`. Small sizes leave out the fine details so
// the face still reads at 16 px.
void WriteAppIcons(const std::string& out, const std::string& id);

}  // namespace artgen
