// The editor tells the user in its hint line when the data folder is
// read-only or a write found the disk full; it never sets such a store
// aside, and it still shows everything it can read.
#include "editor/AvisoDatos.h"

#include <filesystem>

#include "editor/EditorFixture.h"
#include "platform/ui/Text.h"
#include "support/FaultVfs.h"

namespace tav::test {
namespace {

std::string Hint() { return Scene::Current().FindIncludingInactive("pistaCategorias")->GetComponent<Text>()->text; }

// A test sets its fault either before StartEditor, so that opening the store meets it, or after,
// so that only later writes do. ExpectStoreAsBefore then ends the session and checks the files.
class EditorStoreProblems : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    Screen::SetSize(1080, 1920);
    auto s = PreferenceStore::OpenAt(dir_.path());
    ASSERT_TRUE(s);
    ASSERT_TRUE((*s)->SetInt("Monedas", 40));
  }
  // The scene goes before the store it was started with. The fault settings are shared between
  // tests, so they must be reset or the next test would inherit them.
  void TearDown() override {
    Scene::Current().Clear(true);
    PreferenceStore::CloseCurrent();
    FaultVfs::Reset();
  }
  void StartEditor() {
    auto s = PreferenceStore::OpenAt(dir_.path(), PreferenceStore::OpenOptions{FaultVfs::Name()});
    ASSERT_TRUE(s) << s.error();
    PreferenceStore::ReplaceCurrent(std::move(*s));
    ASSERT_TRUE(SceneManager::LoadScene("Editor").ok);
    Scene::Current().Frame(1.0f / 60);
  }
  // Reopens the folder without faults and expects no file marked as damaged, no damage notice and
  // the 40 coins written in SetUp.
  void ExpectStoreAsBefore() {
    Scene::Current().Clear(true);
    PreferenceStore::CloseCurrent();
    FaultVfs::Reset();
    for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
      EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    auto s = PreferenceStore::OpenAt(dir_.path());
    ASSERT_TRUE(s);
    EXPECT_FALSE((*s)->DamageNotice());
    EXPECT_EQ((*s)->GetInt("Monedas"), std::optional<int32_t>(40));
  }
  TempDir dir_;
};

TEST_F(EditorStoreProblems, ReadOnlyFolderIsToldAndThePremiumCatalogueStillShows) {
  FaultVfs::ReadOnlyPaths().insert(dir_.path());
  StartEditor();
  EXPECT_NE(Hint().find(PreferenceStore::kReadOnlyText), std::string::npos) << Hint();
  EXPECT_EQ(Hint().find("could not be read"), std::string::npos) << Hint();
  auto* cj = ControlJuego::Find();
  EXPECT_FALSE(cj->itemsCompra.empty() && cj->itemNoComprados.empty()) << "the catalogue is generated, not stored";
  ExpectStoreAsBefore();
}

TEST_F(EditorStoreProblems, AWriteThatFindsTheDiskFullIsToldAtTheEndOfTheFrame) {
  StartEditor();
  EXPECT_EQ(Hint().find(PreferenceStore::kDiskFullText), std::string::npos);
  // Set only after a normal start, so the coin update is the write that fails. The hint changes
  // with the next frame, and the stored amount must still be 40.
  FaultVfs::DiskFull() = true;
  EXPECT_EQ(ManejadorDatos::Instance().actualizarMondeas(5).problem(), Problem::DiskFull);
  Scene::Current().Frame(1.0f / 60);
  EXPECT_EQ(Hint(), PreferenceStore::kDiskFullText);
  ExpectStoreAsBefore();
}

}  // namespace
}  // namespace tav::test
