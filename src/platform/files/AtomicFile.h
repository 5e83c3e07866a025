#pragma once
// Whole-file reads and writes for pictures. A write goes to a temporary file
// in the destination folder and is renamed over the real name, so a crash or
// a full disk never leaves a half-written file under that name. Safe from any
// thread for distinct paths.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/Result.h"

namespace tav::files {

Status WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes);

// Names tried in turn for a new file: nameFor(0), nameFor(1), ...
using NameFor = std::function<std::string(int attempt)>;
// "stemN.ext" counting up from N when the stem ends in digits ("capture7"
// gives capture7, capture8 ...), else stem.ext, stem-1.ext, stem-2.ext ...
NameFor NumberedName(const std::string& stem, const std::string& ext);
// Writes a new file in `folder` under the first name of `nameFor` that no
// file has, and never replaces one: the finished file is linked under its
// name, which fails on a name taken meanwhile (then the next is tried).
// Returns the file name used.
Result<std::string> WriteNewFileAtomic(const std::string& folder, const NameFor& nameFor,
                                       const std::vector<uint8_t>& bytes);
// The same for a finished file at `tmpPath` (in `folder`): moved under the
// first free name, or left where it is on failure.
Result<std::string> MoveToNewName(const std::string& tmpPath, const std::string& folder, const NameFor& nameFor);
// Removes from `folder` the partial files this app's writes leave when a run
// is killed midway (a GIF's ".NAME.gif.part", the ".NAME.tmpPID_N" and
// "NAME.tmpPID_N" of the writes above) that are older than `olderThan`, so
// another run's write in progress is left alone. Nothing else is touched.
void RemoveStalePartials(const std::string& folder, std::chrono::seconds olderThan);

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
