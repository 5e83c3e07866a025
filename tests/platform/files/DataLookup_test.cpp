// Where the read-only data is looked up: the override, then the installed
// folder next to the binary (only when it holds the data), then the build tree.
#include "platform/files/DataLookup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
namespace fs = std::filesystem;
using tav::files::LookUpDataFolder;

TEST(DataLookup, OverrideThenInstalledFolderThenBuildTree) {
  const fs::path root = fs::temp_directory_path() / ("tav_lookup_" + std::to_string(::getpid()));
  fs::remove_all(root);
  // An installed tree: prefix/bin next to prefix/share/tavrelo with the marker.
  fs::create_directories(root / "inst/bin");
  fs::create_directories(root / "inst/share/tavrelo/scenes");
  std::ofstream(root / "inst/share/tavrelo/scenes/Start.xml") << "<Scene/>";
  // A tree whose share/tavrelo lacks the data (a half-removed install).
  fs::create_directories(root / "empty/bin");
  fs::create_directories(root / "empty/share/tavrelo");
  const std::string installed = (root / "inst/share/tavrelo").string();

  struct {
    std::string override_, binary;
    std::string want;
  } cases[] = {
      {"", (root / "inst/bin/").string(), installed},  // SDL gives the folder with a trailing slash
      {"", (root / "inst/bin").string(), installed},
      {"/my/assets", (root / "inst/bin/").string(), "/my/assets"},
      {"", (root / "empty/bin/").string(), "/build/assets"},
      {"", (root / "nowhere/bin/").string(), "/build/assets"},
      {"", "", "/build/assets"},  // no binary folder (a browser build)
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookUpDataFolder({c.override_, c.binary, "/build/assets", "scenes/Start.xml"}), c.want)
        << "override '" << c.override_ << "', binary in '" << c.binary << "'";
  fs::remove_all(root);
}

}  // namespace
