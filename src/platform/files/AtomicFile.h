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
// The whole file; nullopt when it is missing, unreadable or not a regular
// file (a FIFO, a device, a folder).
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
// A file that came from outside (picked, dropped, named on the command
// line): only a regular file is opened (a link is followed to what it names;
// a FIFO is never waited on), its size is judged before anything is read,
// and the read stops at `maxBytes` even if the file grows meanwhile.
// Failures are one plain line: "not a regular file", "the file is 1.2 GB;
// at most 100 MB is accepted", "cannot read the file: <reason>".
Result<std::vector<uint8_t>> ReadFileUpTo(const std::string& path, size_t maxBytes);

}  // namespace tav::files
