#include "platform/app/AppOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tav {
namespace {

// One table drives both the parser and the help text, so every option the
// parser takes is listed in --help.
struct OptionRow {
  const char* name;
  const char* value;  // name of the value in the help text; nullptr: a switch
  const char* help;
  // Stores the value (or the switch); false with `error` set when malformed.
  bool (*apply)(AppOptions& o, const std::string& v, std::string& error);
};

bool ApplyScreen(AppOptions& o, const std::string& v, std::string& error) {
  int w = 0, h = 0;
  char tail = 0;
  if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
    error = "--screen wants WIDTHxHEIGHT, e.g. 540x960";
    return false;
  }
  o.screenW = w;
  o.screenH = h;
  o.screenGiven = true;
  return true;
}

bool ApplyFrames(AppOptions& o, const std::string& v, std::string& error) {
  char* end = nullptr;
  long n = std::strtol(v.c_str(), &end, 10);
  if (v.empty() || !end || *end || n < 0 || n > 10000000) {
    error = "--frames wants a number of frames";
    return false;
  }
  o.frames = static_cast<int>(n);
  return true;
}

const OptionRow kOptions[] = {
    {"--headless", nullptr, "run without a window or sound (virtual time, software drawing)",
     [](AppOptions& o, const std::string&, std::string&) { return o.headless = true; }},
    {"--screen", "WxH", "screen size in pixels (headless: the picture; in a window: its first size)", ApplyScreen},
    {"--data-dir", "DIR", "folder of the saved data (default $XDG_DATA_HOME/tavrelo)",
     [](AppOptions& o, const std::string& v, std::string&) { return o.dataDir = v, true; }},
    {"--gallery-dir", "DIR", "album for saved pictures (default the Pictures folder + /Tavrelo)",
     [](AppOptions& o, const std::string& v, std::string&) { return o.galleryDir = v, true; }},
    {"--camera-dir", "DIR", "folder for recorded GIFs (default the album)",
     [](AppOptions& o, const std::string& v, std::string&) { return o.cameraDir = v, true; }},
    {"--scene", "NAME", "first scene: Start (default), Loading or Editor",
     [](AppOptions& o, const std::string& v, std::string&) { return o.scene = v, true; }},
    {"--scenario", "FILE", "drive the app with a scenario file (implies --headless)",
     [](AppOptions& o, const std::string& v, std::string&) {
       o.scenario = v;
       return o.headless = true;
     }},
    {"--screenshot", "FILE", "write a PNG of the screen after the last frame",
     [](AppOptions& o, const std::string& v, std::string&) { return o.screenshot = v, true; }},
    {"--screenshot-dir", "DIR",
     "folder for relative screenshot paths (a scenario's default: screenshots/ in the build tree)",
     [](AppOptions& o, const std::string& v, std::string&) { return o.screenshotDir = v, true; }},
    {"--frames", "N", "headless: frames to run (default 1, or until the scenario ends)", ApplyFrames},
    {"--fresh", nullptr, "empty the folders named on the command line first",
     [](AppOptions& o, const std::string&, std::string&) { return o.fresh = true; }},
};

}  // namespace

bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h" || a == "--version" || a == "--scenario-help") continue;
    const OptionRow* row = nullptr;
    for (const OptionRow& s : kOptions)
      if (a == s.name) row = &s;
    if (!row) {
      error = "unknown option " + a + " (try --help)";
      return false;
    }
    std::string v;
    if (row->value) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
    }
    if (!row->apply(o, v, error)) return false;
  }
  return true;
}

std::string AppOptionsHelp() {
  std::string out;
  auto line = [&](const std::string& left, const char* help) {
    std::string l = "  " + left;
    l.resize(std::max<size_t>(l.size() + 2, 26), ' ');
    out += l + help + "\n";
  };
  for (const OptionRow& s : kOptions) line(std::string(s.name) + (s.value ? std::string(" ") + s.value : ""), s.help);
  line("-h, --help", "show this help and exit");
  line("--version", "show the version and exit");
  line("--scenario-help", "list the commands of a scenario file and exit");
  return out;
}

}  // namespace tav
