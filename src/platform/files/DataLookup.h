#pragma once
// Where the app's read-only data is: the resource folder (sprite library,
// fonts, sounds, message catalogues) and the scene folder (scenes/,
// templates/). Both live in one installed folder, share/tavrelo.
//
// Each is looked up, first match wins:
//   1. its environment override (TAVRELO_RESOURCES, TAVRELO_ASSETS): an
//      explicit choice always wins;
//   2. next to the binary: <folder of the binary>/../share/tavrelo, when it
//      holds the data (an installed copy, wherever it was installed);
//   3. the build tree the binary was built in (make run, tests).
// A browser build has no binary folder: it uses its build-time default.
#include <string>

namespace tav::files {

struct DataLookupInput {
  std::string override_;     // the environment override, "" when unset
  std::string binaryFolder;  // the folder of the running binary, "" when unknown
  std::string buildDefault;  // the build tree's folder
  std::string marker;        // a file the folder must hold to count, relative to it
};

// The pure lookup above, for tests and for the two folders below.
std::string LookUpDataFolder(const DataLookupInput& in);

// The resource folder and the scene folder of this run (computed once).
std::string ResourceFolder();
std::string SceneFolder();

}  // namespace tav::files
