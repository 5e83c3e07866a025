// A start that finds the data folder in use by another Tavrelo says so in the
// window, keeps trying, and goes on with the stored data once it opens; when
// it never opens it says so and never starts with fresh data.
#include "shell/EsperaAlmacen.h"

#include "platform/prefs/StoreLock.h"
#include "shell/ShellFixture.h"

namespace tav::test {
namespace {

class StoreInUseAtStart : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(PreferenceStore::Current().SetString("personajes", "Ana"));
    PreferenceStore::CloseCurrent();
    // Another run holds the store alone (checking it, or setting it aside).
    auto lock = StoreLock::Shared(dir_.path(), std::chrono::milliseconds(0));
    ASSERT_TRUE(lock) << lock.error();
    otro_ = std::move(*lock);
    ASSERT_TRUE(otro_.TryExclusive(std::chrono::milliseconds(0)));
    EsperaAlmacen::esperaPorIntento = std::chrono::milliseconds(1);
    EsperaAlmacen::Preparar(dir_.path(), [this] { ++continuado_; });
    ASSERT_TRUE(SceneManager::LoadScene("EsperaDatos").ok);
  }
  void TearDown() override {
    EsperaAlmacen::Preparar("", nullptr);
    EsperaAlmacen::esperaPorIntento = std::chrono::milliseconds(200);
    ShellTest::TearDown();
  }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }

  StoreLock otro_;
  int continuado_ = 0;
};

TEST_F(StoreInUseAtStart, TheWindowSaysSoUntilTheStoreOpensThenTheStoredDataIsThere) {
  Seconds(3.5f);
  EXPECT_EQ(TextOf("textoEspera"), Tr(PreferenceStore::kInUseText));
  EXPECT_FALSE(PreferenceStore::HasCurrent());
  EXPECT_EQ(continuado_, 0);
  auto* espera = Obj("EsperaAlmacen")->GetComponent<EsperaAlmacen>();
  EXPECT_GE(espera->intentos(), 3) << "it keeps trying";

  otro_ = StoreLock();  // the other run is done
  Seconds(1.5f);
  ASSERT_TRUE(PreferenceStore::HasCurrent());
  EXPECT_EQ(PreferenceStore::Current().GetString("personajes"), std::optional<std::string>("Ana"));
  EXPECT_EQ(continuado_, 1);
  EXPECT_EQ(TextOf("textoEspera"), "") << "the message goes once the store is open";
  Seconds(2);
  EXPECT_EQ(continuado_, 1) << "the start goes on once";
}

TEST_F(StoreInUseAtStart, AStoreThatNeverOpensIsToldAndNothingStartsWithFreshData) {
  Seconds(EsperaAlmacen::kIntentos * EsperaAlmacen::kSegundosEntreIntentos + 2);
  EXPECT_EQ(TextOf("textoEspera"), Tr(EsperaAlmacen::kTextoSinAbrir));
  EXPECT_FALSE(PreferenceStore::HasCurrent());
  EXPECT_EQ(continuado_, 0);
  const int intentos = Obj("EsperaAlmacen")->GetComponent<EsperaAlmacen>()->intentos();
  EXPECT_EQ(intentos, EsperaAlmacen::kIntentos);

  otro_ = StoreLock();
  auto store = PreferenceStore::OpenAt(dir_.path());
  ASSERT_TRUE(store) << store.error();
  EXPECT_EQ((*store)->GetString("personajes"), std::optional<std::string>("Ana")) << "the stored data is untouched";
}

}  // namespace
}  // namespace tav::test
