// artgen: draws the whole resource folder (sprites, UI art, fonts, sounds).
//   artgen --out DIR [--only KEY] [--jobs N]
//   artgen --contact-sheet DIR [--only KEY|characters|wear:KEY|look:SPRITE,...] [--jobs N]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "AppIcon.h"
#include "Atlas.h"
#include "ContactSheet.h"
#include "Fonts.h"
#include "Library.h"
#include "Sound.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: artgen --out DIR [--only KEY] [--jobs N]\n"
               "       artgen --contact-sheet DIR [--only KEY|characters|wear:KEY|look:SPRITE,...] [--jobs N]\n");
  return 2;
}

void Generate(artgen::Library& lib, const std::string& out, const std::string& only, int jobs) {
  namespace fs = std::filesystem;
  bool any = false;
  for (const artgen::FolderDef& f : lib.Folders()) {
    if (!only.empty() && f.dir != "Sprites/" + only) continue;
    any = true;
    std::vector<artgen::Trimmed> trimmed(f.sprites.size());
    artgen::ParallelFor(static_cast<int>(f.sprites.size()), jobs, [&](int i) {
      trimmed[static_cast<size_t>(i)] = artgen::Render(f.sprites[static_cast<size_t>(i)]);
    });
    artgen::WriteFolder(out, f.dir, trimmed, jobs);
  }
  if (!any) throw std::runtime_error("no sprite folder named Sprites/" + only);
  if (only.empty()) {
    artgen::CopyFonts((fs::path(out) / "fuentes").string());
    artgen::WriteSounds((fs::path(out) / "sonidos").string());
    artgen::WriteAppIcons(out, TAVRELO_APP_ID);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, sheets, only;
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--out" && hasValue)
      out = argv[++i];
    else if (a == "--contact-sheet" && hasValue)
      sheets = argv[++i];
    else if (a == "--only" && hasValue)
      only = argv[++i];
    else if (a == "--jobs" && hasValue)
      jobs = std::max(1, std::atoi(argv[++i]));
    else
      return Usage();
  }
  if (out.empty() == sheets.empty()) return Usage();
  try {
    artgen::Library lib;
    artgen::AddAll(lib);
    if (!out.empty())
      Generate(lib, out, only, jobs);
    else
      artgen::WriteContactSheets(lib, sheets, jobs, only);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
