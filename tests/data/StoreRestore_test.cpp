// A store set aside as damaged that passes the full check after all (an
// earlier version set sound stores aside while another process used them)
// is brought back at the next start: its characters, coins and purchases
// are merged with what the fresh store gathered since, and the user is told.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/DataTestSupport.h"
#include "data/ManejadorDatos.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;
using tav::PreferenceStore;
using tav::test::TempDir;

class StoreRestore : public ::testing::Test {
 protected:
  void SetUp() override { path_ = dir_ / PreferenceStore::kFileName; }
  void TearDown() override { PreferenceStore::CloseCurrent(); }
  // Opens the store as the current one, as the app does.
  void Open() {
    PreferenceStore::CloseCurrent();
    ASSERT_TRUE(PreferenceStore::Open(dir_.path()));
  }
  static void Save(const std::string& name, const char* edad = "15") {
    Personaje p(name);
    p.SetEdad(edad);
    p.SetElementos(Personaje::ListaElementos{});
    ASSERT_TRUE(ManejadorDatos::Instance().guardar(p, name));
  }
  TempDir dir_;
  std::string path_;
};

TEST_F(StoreRestore, ASoundSetAsideStoreIsMergedBackAndTold) {
  Open();
  Save("Ana");
  Save("Bea");
  ASSERT_EQ(ManejadorDatos::Instance().obtenerMondeas(), 100);
  ASSERT_TRUE(ManejadorDatos::Instance().actualizarMondeas(250));
  PreferenceStore::CloseCurrent();
  const std::string held = dir_ / "held";
  fs::rename(path_, held);  // set aside although sound, by an earlier version

  Open();  // the fresh store of that start: the default 100 coins, 30 earned, one new character
  ASSERT_EQ(ManejadorDatos::Instance().obtenerMondeas(), 100);
  ASSERT_TRUE(ManejadorDatos::Instance().cambiarMonedas(30));
  Save("Cy");
  Save("Bea", "16");  // saved again since: the newer record wins
  PreferenceStore::CloseCurrent();
  fs::rename(held, path_ + ".damaged-1");

  Open();
  const auto& notice = PreferenceStore::Current().DamageNotice();
  ASSERT_TRUE(notice);
  EXPECT_NE(notice->find("prefs.sqlite3.damaged-1"), std::string::npos) << *notice;
  EXPECT_NE(notice->find("brought back"), std::string::npos) << *notice;
  EXPECT_EQ(*ManejadorDatos::Instance().ObtenerPersonajes(), (std::vector<std::string>{"Ana", "Bea", "Cy"}));
  for (const char* n : {"Ana", "Bea", "Cy"}) EXPECT_TRUE(ManejadorDatos::Instance().Cargar(n)->has_value()) << n;
  EXPECT_EQ((*ManejadorDatos::Instance().Cargar("Bea"))->Edad(), std::optional<std::string>("16"));
  EXPECT_EQ(ManejadorDatos::Instance().obtenerMondeas(), 280) << "the kept balance plus what changed since";
  EXPECT_FALSE(fs::exists(path_ + ".damaged-1"));
  EXPECT_TRUE(fs::exists(path_ + ".restored-1")) << "kept, never deleted";

  Open();
  EXPECT_FALSE(PreferenceStore::Current().DamageNotice()) << "brought back once";
}

TEST_F(StoreRestore, ADamagedSetAsideFileStaysAsItIs) {
  tav::test::WriteFile(path_ + ".damaged-1", "Monedas=100\n");
  Open();
  EXPECT_FALSE(PreferenceStore::Current().DamageNotice());
  EXPECT_EQ(tav::test::ReadFile(path_ + ".damaged-1"), "Monedas=100\n");
}

}  // namespace
