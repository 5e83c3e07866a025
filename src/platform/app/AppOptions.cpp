/*
 * Walks the arguments once from left to right, writing each into the options, so a repeated option
 * keeps its last value. The first bad argument stops the walk with a message, leaving earlier ones
 * already stored.
 */
#include "platform/app/AppOptions.h"

#include <cstdlib>
#include <cstring>

namespace tav {

bool ParseAppOptions(int argc, char** argv, AppOptions& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Advances the loop's own index, so the next argument is taken as the value even if it starts
    // with dashes: "--scene --fresh" names a scene "--fresh".
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--fresh") o.fresh = true;
    else if (a == "--screen") {
      if (!value(v)) return false;
      int w = 0, h = 0;
      if (std::sscanf(v.c_str(), "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0 || w > 16384 || h > 16384) {
        error = "--screen wants WIDTHxHEIGHT, e.g. 540x960";
        return false;
      }
      o.screenW = w;
      o.screenH = h;
      // Lets the runner tell a requested size from the defaults, which a window replaces with
      // 540x960.
      o.screenGiven = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--gallery-dir") {
      if (!value(o.galleryDir)) return false;
    } else if (a == "--camera-dir") {
      if (!value(o.cameraDir)) return false;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
    } else if (a == "--scenario") {
      if (!value(o.scenario)) return false;
      // A scenario implies headless, wherever it stands among the options.
      o.headless = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return false;
    } else if (a == "--screenshot-dir") {
      if (!value(o.screenshotDir)) return false;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      // Trailing characters fail, as in "10x". Negatives are refused because -1 means not given,
      // and the upper bound keeps the cast to int lossless.
      if (!end || *end || n < 0 || n > 10000000) {
        error = "--frames wants a number of frames";
        return false;
      }
      o.frames = static_cast<int>(n);
    } else if (a == "--help" || a == "-h") {
      error =
          "usage: tavrelo [--headless] [--screen WxH] [--data-dir DIR] [--gallery-dir DIR] [--camera-dir DIR]\n"
          "               [--scene NAME] [--scenario FILE] [--screenshot FILE] [--frames N]\n"
          "       tavrelo prefs list|get|set|delete ...   tavrelo character export|import ...";
      return false;
    } else {
      error = "unknown option " + a + " (try --help)";
      return false;
    }
  }
  return true;
}

}  // namespace tav
