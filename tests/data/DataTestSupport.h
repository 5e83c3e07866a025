#pragma once
// Shared by the data-layer tests: a temporary folder per test, a fresh
// preference store opened on it as the current store, fixture files, and a
// tiny resource folder with premium sprite sets of chosen sizes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/resources/Resources.h"

namespace tav::test {

// A folder removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrelo-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Fixture(const std::string& name) {
  return ReadFile(std::string(TAVRELO_SOURCE_DIR) + "/tests/data/fixtures/" + name);
}

// Writes a resource folder whose premium sets "Sprites/<c>/<c>Compra" hold
// the given numbers of (pixel-less) sprites, and points Resources at it.
inline void MakePremiumResources(const std::string& root, const std::map<std::string, int>& sizes) {
  for (const auto& [cat, n] : sizes) {
    std::string manifest = "# test sprites\n";
    for (int i = 0; i < n; ++i) manifest += "sprite " + cat + "Compra_" + std::to_string(i) + " 0 0 0 0 0 0 0 8 8\n";
    WriteFile(root + "/Sprites/" + cat + "/sprites.manifest", manifest);
  }
  Resources::SetRoot(root);
  Resources::ClearCache();
}

// Each test gets its own empty store as the current one; the previous
// current store is put back afterwards.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    resourcesRoot_ = Resources::Root();
    // An empty resource folder unless the test makes one.
    Resources::SetRoot(dir_ / "resources");
    Resources::ClearCache();
    auto opened = PreferenceStore::OpenAt(dir_ / "data");
    ASSERT_TRUE(opened) << opened.error();
    previous_ = PreferenceStore::ReplaceCurrent(std::move(*opened));
  }
  void TearDown() override {
    PreferenceStore::ReplaceCurrent(std::move(previous_));
    Resources::SetRoot(resourcesRoot_);
    Resources::ClearCache();
  }
  PreferenceStore& store() { return PreferenceStore::Current(); }
  void Reopen() {
    PreferenceStore::ReplaceCurrent(nullptr);
    auto opened = PreferenceStore::OpenAt(dir_ / "data");
    ASSERT_TRUE(opened) << opened.error();
    PreferenceStore::ReplaceCurrent(std::move(*opened));
  }

  TempDir dir_;
  std::unique_ptr<PreferenceStore> previous_;
  std::string resourcesRoot_;
};

}  // namespace tav::test
