#pragma once
// An SQLite VFS that passes everything to the default one but can stand in
// for a disk that misbehaves: paths the app may read but not write (a
// read-only folder or file, as xAccess reports it) and a disk with no room
// (every write fails with SQLITE_FULL, as the default VFS reports ENOSPC).
// Open a store through it with PreferenceStore::OpenOptions{FaultVfs::Name()}.
#include <set>
#include <string>

namespace tav::test {

class FaultVfs {
 public:
  // Registers the VFS on first use; never the default one.
  static const char* Name();
  // Paths (folders or files) reported as not writable.
  static std::set<std::string>& ReadOnlyPaths();
  // While set, every write to any file fails with SQLITE_FULL.
  static bool& DiskFull();
  static void Reset() {
    ReadOnlyPaths().clear();
    DiskFull() = false;
  }
};

}  // namespace tav::test
