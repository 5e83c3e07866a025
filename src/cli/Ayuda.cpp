#include "cli/Ayuda.h"

#include <cstring>
#include <ostream>

#include "cli/PrefsCli.h"
#include "platform/app/AppOptions.h"
#include "platform/app/ScenarioDriver.h"

#ifndef TAVRELO_VERSION
#define TAVRELO_VERSION "0"
#endif

namespace cli {

bool AyudaOVersion(int argc, char** argv, std::ostream& out) {
  bool help = false, version = false, scenario = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) help = true;
    if (std::strcmp(argv[i], "--version") == 0) version = true;
    if (std::strcmp(argv[i], "--scenario-help") == 0) scenario = true;
  }
  if (scenario && !help) {
    out << tav::ScenarioDriver::Help();
    return true;
  }
  if (help) {
    out << "Usage: tavrelo [OPTION]...\n"
           "  or:  tavrelo [--data-dir DIR] COMMAND [ARGUMENT]...\n"
           "Dress an anime-style character built from sprite layers: tint and mirror parts,\n"
           "place stickers and text, save characters, export pictures and GIFs.\n"
           "\n"
           "Options:\n"
        << tav::AppOptionsHelp()
        << "\n"
           "Commands (on the saved data, without starting the app):\n"
        << CliCommandsHelp()
        << "\n"
           "Environment:\n"
           "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG  the language of the app (English or Spanish)\n"
           "  TAVRELO_DATA_DIR   folder of the saved data for the commands\n"
           "  TAVRELO_RESOURCES  folder of the sprite library, fonts and sounds\n"
           "  TAVRELO_ASSETS     folder of the scene files\n"
           "\n"
           "Without a display (no DISPLAY or WAYLAND_DISPLAY) the app needs --headless.\n"
           "Exit status: 0 on success, 1 on a failure, 2 on a mistake in the command line.\n";
    return true;
  }
  if (version) {
    out << "tavrelo " TAVRELO_VERSION "\n";
    return true;
  }
  return false;
}

}  // namespace cli
