#include "Fonts.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace artgen {
namespace {

struct FontSource {
  const char* package;
  const char* file;
  const char* name;
};

// The name column becomes the output file name, so the first row produces pixel.ttf and
// LICENSE-pixel.txt.
const FontSource kFonts[] = {
    {"fonts-dotgothic16", "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf", "pixel"},
    {"fonts-liberation2", "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "arial"},
    // The texts' last fallback: emoji and pictographs (outline glyphs, so
    // they scale and take the text's colour like any other font).
    {"fonts-symbola", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf", "emoji"},
};

void CopyOne(const std::filesystem::path& from, const std::filesystem::path& to, const char* package) {
  if (!std::filesystem::exists(from))
    throw std::runtime_error("missing " + from.string() + " (install the Debian package " + package +
                             ", scripts/install-deps does it)");
  // Overwriting lets the copy be repeated into the same directory, where the default would fail on
  // an existing file.
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace

void CopyFonts(const std::string& dir) {
  std::filesystem::create_directories(dir);
  // Where each font came from, so that an installed copy links to the
  // system's font files instead of carrying its own (and a package depends
  // on the font packages): "name package path" a line.
  std::ofstream sources(std::filesystem::path(dir) / "sources.txt", std::ios::trunc);
  for (const FontSource& f : kFonts) {
    sources << f.name << ' ' << f.package << ' ' << f.file << '\n';
    CopyOne(f.file, std::filesystem::path(dir) / (std::string(f.name) + ".ttf"), f.package);
    CopyOne(std::string("/usr/share/doc/") + f.package + "/copyright",
            std::filesystem::path(dir) / ("LICENSE-" + std::string(f.name) + ".txt"), f.package);
  }
}

}  // namespace artgen
