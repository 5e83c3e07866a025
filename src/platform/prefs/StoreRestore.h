#pragma once
// Bringing back set-aside stores that were sound after all. An open that
// holds the store alone looks for "<store>.damaged-<n>" files; one that is a
// store of this app and passes SQLite's full check is merged into the open
// store in one transaction and renamed "<store>.restored-<n>" (kept, never
// deleted). A key only one of the two holds is kept; for a key both hold, the
// open store's (newer) value stays unless a merge rule for that key says
// otherwise. The app registers its rules (the name list, the coins …) before
// it opens a store. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "platform/prefs/PreferenceStore.h"

struct sqlite3;

namespace tav {

// The merged value of a key from the set-aside store's value and the open
// store's; nullopt keeps the open store's.
using MergeRule = std::function<std::optional<PreferenceStore::Value>(const PreferenceStore::Value& kept,
                                                                      const PreferenceStore::Value& current)>;
void SetMergeRule(const std::string& key, MergeRule rule);

// Merges every sound set-aside file of `path` into `db` (which must be the
// only connection to it) and returns a sentence for the user naming them,
// or nullopt when none was brought back. `skip` names a file set aside by
// this very open.
std::optional<std::string> RestoreSetAside(sqlite3* db, const std::string& path, const std::string& skip);

}  // namespace tav
