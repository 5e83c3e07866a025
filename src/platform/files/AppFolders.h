#pragma once
// The app's private data folder (thumbnails, backgrounds, the share file),
// set once at start-up (tests set their own). Main thread only.
#include <string>

namespace tav::files {

const std::string& DataFolder();
void SetDataFolder(std::string dir);
// DataFolder() + "/" + fileName.
std::string InDataFolder(const std::string& fileName);

}  // namespace tav::files
