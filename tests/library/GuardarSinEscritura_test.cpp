// Saving and deleting on a data folder that takes no writes: the dialog
// tells why in the store's own words, and nothing changes.
#include "library/LibraryFixture.h"
#include "support/FaultVfs.h"

namespace tav::test {
namespace {

class GuardarSinEscritura : public LibraryTest {
 protected:
  void TearDown() override {
    FaultVfs::Reset();
    LibraryTest::TearDown();
  }
  // The editor goes on with the same folder, now reached through the VFS
  // that stands in for the disk.
  void ThroughFaultyDisk() {
    auto s = PreferenceStore::OpenAt(dir_.path(), PreferenceStore::OpenOptions{FaultVfs::Name()});
    ASSERT_TRUE(s) << s.error();
    PreferenceStore::ReplaceCurrent(std::move(*s));
  }
  // Saves "Bo" with the disk refusing writes: the question says why.
  void ExpectSaveRefused(bool readOnly, const char* says) {
    SaveAs("Ana");
    ASSERT_EQ(Saved(), std::vector<std::string>{"Ana"});
    if (readOnly) FaultVfs::ReadOnlyPaths().insert(dir_.path());
    ThroughFaultyDisk();
    FaultVfs::DiskFull() = !readOnly;
    Menu("btnMenuSave");
    TypeName("Bo");
    Press("btnConfirmar");
    EXPECT_EQ(Line("panelConfirmar", "texto2"), says);
    EXPECT_TRUE(Shown("panelConfirmar")) << "the question stays open to try again";
    Frames(1);
    EXPECT_EQ(Scene::Current().FindIncludingInactive("pistaCategorias")->GetComponent<Text>()->text, says);
    EXPECT_EQ(Saved(), std::vector<std::string>{"Ana"});
    EXPECT_FALSE(Stored("Bo"));
  }
};

TEST_F(GuardarSinEscritura, ReadOnlyFolder) { ExpectSaveRefused(true, PreferenceStore::kReadOnlyText); }
TEST_F(GuardarSinEscritura, FullDisk) { ExpectSaveRefused(false, PreferenceStore::kDiskFullText); }

}  // namespace
}  // namespace tav::test
