#pragma once
// Whole-file reads and writes for pictures. A write goes to a temporary file
// in the destination folder and is renamed over the real name, so a crash or
// a full disk never leaves a half-written file under that name. Safe from any
// thread for distinct paths.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/Result.h"

namespace tav::files {

Status WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
// The whole file; nullopt when it is missing or unreadable.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);

}  // namespace tav::files
