// What the data manager refuses to save, and how it behaves on a store that
// takes no writes.
#include <gtest/gtest.h>

#include <map>

#include "data/DataTestSupport.h"
#include "data/Helper.h"
#include "data/ManejadorDatos.h"
#include "support/FaultVfs.h"

namespace {

using tav::PreferenceStore;
using tav::Problem;

// These tests run the shared manager over the fixture's store and compare what the store holds
// before and after refused work. The manager works on whichever store is current, so the second
// test can swap in a read-only store and keep using the same `m`. Each refusal is checked for its
// message or problem code as well as for leaving nothing behind.
class ManejadorDatosEntrada : public tav::test::StoreTest {
 protected:
  ManejadorDatos& m = ManejadorDatos::Instance();
  // Copies each key with its typed value, so comparing two snapshots catches added, removed and
  // altered keys. It reads the store that is current at the time of the call.
  std::map<std::string, PreferenceStore::Value> Snapshot() {
    std::map<std::string, PreferenceStore::Value> all;
    for (const auto& k : store().List().value()) all[k.key] = **store().Get(k.key);
    return all;
  }
};

TEST_F(ManejadorDatosEntrada, SavingRefusesNamesAndTextsXmlCannotCarryAndWritesNothing) {
  ASSERT_TRUE(m.guardar(Personaje("Ana"), "Ana"));
  Personaje withBadBio("Bo");
  withBadBio.SetResumen("line\x01");
  Personaje withBadLabel("Bo");
  withBadLabel.SetObjetosD(
      Personaje::ListaObjetos{std::make_shared<ObjetoDragableLetra>(0, 0, "texto1", "pixel", "\x1b[1m", 9)});
  struct {
    Personaje p;
    std::string name;
    const char* says;
  } cases[] = {
      {Personaje(""), "", "A character needs a name."},
      {Personaje("A\x01"), "A\x01", "The name cannot be saved: it contains the control character U+0001 at byte 1."},
      {Personaje("\xFF"), "\xFF", "The name cannot be saved: it is not valid UTF-8 at byte 0."},
      {withBadBio, "Bo", "cannot write Resumen: the text contains the control character U+0001"},
      {withBadLabel, "Bo", "cannot write Texto: the text contains the control character U+001B"},
  };
  auto before = Snapshot();
  for (const auto& c : cases) {
    auto s = m.guardar(c.p, c.name);
    ASSERT_FALSE(s) << c.says;
    EXPECT_NE(s.error().find(c.says), std::string::npos) << s.error();
  }
  for (const std::string name : {"", "A\x01", "\xFF"}) EXPECT_FALSE(m.agregarpersonajes(name));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(*m.ObtenerPersonajes(), std::vector<std::string>{"Ana"}) << "the list stays readable";
}

TEST_F(ManejadorDatosEntrada, ReadOnlyStoreReadsDefaultsAndRefusesSaves) {
  tav::test::MakePremiumResources(dir_ / "resources", {{"gorro", 3}});
  ASSERT_TRUE(m.guardar(Personaje("Ana"), "Ana"));
  PreferenceStore::ReplaceCurrent(nullptr);
  // The path must be marked before OpenAt. The opened store stays read-only after Reset clears the
  // mark, as the refused saves below show.
  tav::test::FaultVfs::ReadOnlyPaths().insert(dir_ / "data");
  auto opened = PreferenceStore::OpenAt(dir_ / "data", PreferenceStore::OpenOptions{tav::test::FaultVfs::Name()});
  tav::test::FaultVfs::Reset();
  ASSERT_TRUE(opened) << opened.error();
  PreferenceStore::ReplaceCurrent(std::move(*opened));

  auto catalogo = m.obtenerItemsCompra();
  ASSERT_TRUE(catalogo) << catalogo.error();
  EXPECT_EQ(catalogo->size(), 3u) << "generated and shown, though it cannot be stored";
  EXPECT_EQ(m.ObtenerIndiceFotos().value(), 0);
  EXPECT_EQ(*m.ObtenerPersonajes(), std::vector<std::string>{"Ana"});
  EXPECT_TRUE(m.Cargar("Ana").value().has_value());
  // No balance was ever stored, so this is the default.
  EXPECT_EQ(m.obtenerMondeas(), 100);

  // The initializer list makes all four calls before the loop body checks the first status.
  for (const tav::Status& s : {m.guardar(Personaje("Bo"), "Bo"), m.borrar("Ana"), m.actualizarMondeas(5),
                               m.actualizarItemCompra("gorroCompra_1", true)}) {
    ASSERT_FALSE(s);
    EXPECT_EQ(s.problem(), Problem::ReadOnly);
    EXPECT_EQ(s.error(), PreferenceStore::kReadOnlyText);
  }
  Reopen();
  EXPECT_FALSE(store().HasKey("itemsCompra"));
  EXPECT_EQ(*m.ObtenerPersonajes(), std::vector<std::string>{"Ana"});
}

}  // namespace
