/*
 * Keeps the data folder in one static string, "." until set, so that joined paths never start with
 * a bare slash by default.
 */
#include "platform/files/AppFolders.h"

namespace tav::files {
namespace {
std::string& Dir() {
  static std::string d = ".";
  return d;
}
}  // namespace

const std::string& DataFolder() { return Dir(); }
void SetDataFolder(std::string dir) { Dir() = dir.empty() ? std::string(".") : std::move(dir); }
std::string InDataFolder(const std::string& fileName) { return Dir() + "/" + fileName; }

}  // namespace tav::files
