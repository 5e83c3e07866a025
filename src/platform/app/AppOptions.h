#pragma once
// Command-line options of the tavrelo binary.
#include <optional>
#include <string>

namespace tav {

struct AppOptions {
  bool headless = false;
  int screenW = 1080, screenH = 1920;
  bool screenGiven = false;
  std::string dataDir;          // preference store, thumbnails, backgrounds
  std::string galleryDir;       // pictures saved for the user
  std::string cameraDir;        // GIF folder
  std::string scene = "Start";  // the first scene of the app
  std::string scenario;
  std::string screenshot;  // written after the last frame
  // Where relative screenshot paths of a scenario go; empty: the build
  // tree's "screenshots" folder.
  std::string screenshotDir;
  int frames = -1;     // headless: frames to run (-1: until the scenario ends, or 1)
  bool fresh = false;  // start with an empty data folder (tests)
};

// Parses argv; false with a message for unknown or malformed options.
// --help, -h and --version are answered before the app starts and are
// skipped here.
bool ParseAppOptions(int argc, char** argv, AppOptions& out, std::string& error);

// The options as help lines ("  --data-dir DIR   folder of ..."), one per
// option the parser takes, plus --help and --version.
std::string AppOptionsHelp();

}  // namespace tav
