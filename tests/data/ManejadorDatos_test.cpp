// The data manager over a real store on a temporary folder.
#include "data/ManejadorDatos.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "data/DataTestSupport.h"
#include "data/Helper.h"

namespace {

using tav::PreferenceStore;

// The tests call the manager's operations and then look at the raw keys in the store, because many
// reads also write a default and many writes depend on what is already stored. A missing key, a
// damaged document and an unusable plain value are treated differently: the first gives a default
// or an empty result, the second an error, the third a default with the stored value left alone.
// Names reads the list back through the manager, while store() shows the exact text or integer
// kept under a key.
class ManejadorDatosTest : public tav::test::StoreTest {
 protected:
  ManejadorDatos& m = ManejadorDatos::Instance();
  // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. A failed
  // read is reported and then yields an empty list, so the caller can go on without dereferencing
  // an error.
  std::vector<std::string> Names() {
    auto names = m.ObtenerPersonajes();
    EXPECT_TRUE(names) << names.error();
    return names ? *names : std::vector<std::string>{};
  }
};

TEST_F(ManejadorDatosTest, CoinsDefaultToHundredAndAnUpdateOnAnEmptyStoreStoresZero) {
  // The first read also stores the 100, which is why the update to 40 below finds a key and takes
  // effect.
  EXPECT_EQ(m.obtenerMondeas(), 100);
  EXPECT_EQ(store().GetInt("Monedas"), std::optional<int32_t>(100));
  ASSERT_TRUE(m.actualizarMondeas(40));
  EXPECT_EQ(store().GetInt("Monedas"), std::optional<int32_t>(40));

  // With the key gone, the update stores 0 and the 40 passed in is lost. A caller has to read the
  // balance first, which creates the key.
  ASSERT_TRUE(store().Delete("Monedas"));
  ASSERT_TRUE(m.actualizarMondeas(40));
  EXPECT_EQ(store().GetInt("Monedas"), std::optional<int32_t>(0));
}

TEST_F(ManejadorDatosTest, AdvertCounterCountsAndResets) {
  EXPECT_EQ(m.obtenerAnuncios(), 0);
  // Without a key the counter starts from 0, so the first update stores 1 and the second makes it
  // 2.
  ASSERT_TRUE(store().Delete("anuncios__disponibles"));
  ASSERT_TRUE(m.actualizarAnuncios());
  EXPECT_EQ(store().GetInt("anuncios__disponibles"), std::optional<int32_t>(1));
  ASSERT_TRUE(m.actualizarAnuncios());
  EXPECT_EQ(m.obtenerAnuncios(), 2);
  ASSERT_TRUE(m.resetearAnuncios());
  EXPECT_EQ(store().GetInt("anuncios__disponibles"), std::optional<int32_t>(0));
}

TEST_F(ManejadorDatosTest, FirstReadsWriteTheirDefaults) {
  EXPECT_EQ(m.obtenerCofre(), "0");
  EXPECT_EQ(m.obtenerTiempoEspera(), "0");
  EXPECT_EQ(m.ObtenerIndiceFotos().value(), 0);
  EXPECT_TRUE(m.ObtenerPersonajes().value().empty());
  EXPECT_EQ(store().GetString("Chest_Controller"), std::optional<std::string>("0"));
  EXPECT_EQ(store().GetString("Tiempo_Espera"), std::optional<std::string>("0"));
  EXPECT_EQ(store().GetString("fotosPersonajes"), std::optional<std::string>(*Helper::Serialize(0)));
  EXPECT_EQ(store().GetString("personajes"),
            std::optional<std::string>(*Helper::Serialize(std::vector<std::string>{})));
  EXPECT_FALSE(m.Cargar("Ana").value().has_value());
  EXPECT_FALSE(store().HasKey("Ana"));

  ASSERT_TRUE(m.actualizarCofre("638412345678901234"));
  ASSERT_TRUE(m.actualizarTiempoEspera("18446744073709551615"));
  ASSERT_TRUE(m.aumentarIndiceFotos(1));
  EXPECT_EQ(m.obtenerCofre(), "638412345678901234");
  EXPECT_EQ(m.obtenerTiempoEspera(), "18446744073709551615");
  EXPECT_EQ(m.ObtenerIndiceFotos().value(), 1);
}

TEST_F(ManejadorDatosTest, ValuesSurviveReopeningTheStore) {
  Personaje p("Ana");
  p.SetObjetosD(Personaje::ListaObjetos{std::make_shared<ObjetoDragableLetra>(1, 2, "texto1", "arial", "hi", 30)});
  ASSERT_TRUE(m.guardar(p, "Ana"));
  // The inner read runs first and stores the default 100, so the update finds a key and writes 100
  // - 30 = 70.
  ASSERT_TRUE(m.actualizarMondeas(m.obtenerMondeas() - 30));
  Reopen();
  EXPECT_EQ(m.obtenerMondeas(), 70);
  EXPECT_EQ(Names(), std::vector<std::string>{"Ana"});
  auto back = m.Cargar("Ana");
  ASSERT_TRUE(back && back->has_value());
  // The stored document has to record the kind of each entry, or the label would come back as a
  // plain sticker and AsLetra would give null below.
  ASSERT_TRUE((*back)->ObjetosD()->at(0)->EsLetra());
  EXPECT_EQ((*back)->ObjetosD()->at(0)->AsLetra()->Texto(), std::optional<std::string>("hi"));
}

TEST_F(ManejadorDatosTest, NameListKeepsFirstSaveOrderWithoutDuplicates) {
  // This call enters a name without saving a record. The second call succeeds and adds nothing.
  ASSERT_TRUE(m.agregarpersonajes("Bo"));
  ASSERT_TRUE(m.agregarpersonajes("Bo"));
  EXPECT_EQ(Names(), std::vector<std::string>{"Bo"});

  ASSERT_TRUE(m.guardar(Personaje("Ana"), "Ana"));
  ASSERT_TRUE(m.guardar(Personaje("Cy"), "Cy"));
  Personaje again("Ana");
  again.SetEdad("17");
  // Saving under a listed name replaces the document, hence the age 17 below, but keeps the name's
  // place between Bo and Cy.
  ASSERT_TRUE(m.guardar(again, "Ana"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Bo", "Ana", "Cy"}));
  EXPECT_EQ(m.Cargar("Ana").value()->Edad(), std::optional<std::string>("17"));
  ASSERT_TRUE(m.agregarpersonajes("ana"));  // names are case-sensitive
  EXPECT_EQ(Names(), (std::vector<std::string>{"Bo", "Ana", "Cy", "ana"}));
}

TEST_F(ManejadorDatosTest, DeletingRemovesDocumentAndName) {
  ASSERT_TRUE(m.guardar(Personaje("Ana"), "Ana"));
  ASSERT_TRUE(m.guardar(Personaje("Bo"), "Bo"));
  ASSERT_TRUE(m.borrar("Ana"));
  EXPECT_FALSE(store().HasKey("Ana"));
  EXPECT_EQ(Names(), std::vector<std::string>{"Bo"});

  // The document is gone already: the name still goes.
  ASSERT_TRUE(store().Delete("Bo"));
  ASSERT_TRUE(m.borrar("Bo"));
  EXPECT_TRUE(Names().empty());

  // A name not in the list leaves the list as it was, and its document goes.
  ASSERT_TRUE(m.guardar(Personaje("Cy"), "Cy"));
  // Writing straight to the store gives Zed a document without entering the name in the list.
  ASSERT_TRUE(store().SetString("Zed", *Helper::Serialize(Personaje("Zed"))));
  std::string before = *store().GetString("personajes");
  ASSERT_TRUE(m.borrar("Zed"));
  // Neither a document nor a list entry exists for this name, and deleting it still succeeds.
  ASSERT_TRUE(m.borrar("Nobody"));
  EXPECT_EQ(store().GetString("personajes"), std::optional<std::string>(before));
  EXPECT_FALSE(store().HasKey("Zed"));

  // With no list at all, borrar removes the document and creates no list.
  ASSERT_TRUE(store().Delete("personajes"));
  ASSERT_TRUE(m.borrar("Cy"));
  EXPECT_FALSE(store().HasKey("Cy"));
  EXPECT_FALSE(store().HasKey("personajes"));
}

TEST_F(ManejadorDatosTest, ReservedNamesAreRefusedAndFixedKeysKeepTheirValues) {
  // The calls up to the SetString below fill the fixed keys first, so a save under one of those
  // names would have a value to overwrite.
  EXPECT_EQ(m.obtenerMondeas(), 100);
  ASSERT_TRUE(m.aumentarIndiceFotos(5));
  ASSERT_TRUE(m.actualizarCofre("123"));
  EXPECT_TRUE(m.obtenerItemsCompra());
  EXPECT_EQ(m.obtenerAnuncios(), 0);
  EXPECT_EQ(m.obtenerTiempoEspera(), "0");
  EXPECT_TRUE(m.ObtenerPersonajes());
  ASSERT_TRUE(store().SetString("itemsCompra", *Helper::Serialize(std::vector<ItemIndividual>{})));

  auto snapshot = store().List().value();
  for (std::string_view key : ManejadorDatos::ClavesReservadas()) {
    std::string name(key);
    auto saved = m.guardar(Personaje(name), name);
    ASSERT_FALSE(saved) << name;
    EXPECT_NE(saved.error().find("reserved"), std::string::npos) << saved.error();
    EXPECT_FALSE(m.agregarpersonajes(name)) << name;
    // A reserved key holds a value that is not a character, so loading it reports no record
    // instead of a parse error.
    EXPECT_FALSE(m.Cargar(name).value().has_value()) << name;
    // Deleting a reserved name reports success but removes nothing; the key count and the values
    // checked below would show a loss.
    EXPECT_TRUE(m.borrar(name)) << name;
  }
  auto after = store().List().value();
  ASSERT_EQ(after.size(), snapshot.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].key, snapshot[i].key);
    EXPECT_EQ(store().Get(after[i].key).value(), store().Get(snapshot[i].key).value());
  }
  EXPECT_EQ(m.obtenerMondeas(), 100);
  EXPECT_EQ(m.ObtenerIndiceFotos().value(), 5);
  EXPECT_TRUE(Names().empty());
  // Near misses are ordinary names.
  EXPECT_TRUE(m.guardar(Personaje("monedas"), "monedas"));
  // Reserved names are matched exactly: a different case or a trailing space makes another name.
  EXPECT_TRUE(m.guardar(Personaje("Monedas "), "Monedas "));
}

// Every reader of a document reports a damaged value and writes nothing;
// every writer that must read it first refuses.
TEST_F(ManejadorDatosTest, DamagedDocumentsAreReportedNeverReplaced) {
  struct Case {
    const char* key;
    std::function<bool(ManejadorDatos&)> fails;
  };
  const Case cases[] = {
      {"personajes", [](ManejadorDatos& d) { return !d.ObtenerPersonajes(); }},
      {"personajes", [](ManejadorDatos& d) { return !d.agregarpersonajes("Bo"); }},
      {"personajes", [](ManejadorDatos& d) { return !d.borrar("Ana"); }},
      {"personajes", [](ManejadorDatos& d) { return !d.guardar(Personaje("Bo"), "Bo"); }},
      {"fotosPersonajes", [](ManejadorDatos& d) { return !d.ObtenerIndiceFotos(); }},
      {"itemsCompra", [](ManejadorDatos& d) { return !d.obtenerItemsCompra(); }},
      {"itemsCompra", [](ManejadorDatos& d) { return !d.actualizarItemCompra("gorroCompra_1", true); }},
      {"Ana", [](ManejadorDatos& d) { return !d.Cargar("Ana"); }},
  };
  auto snapshot = [&] {
    std::map<std::string, PreferenceStore::Value> all;
    for (const auto& k : store().List().value()) all[k.key] = **store().Get(k.key);
    return all;
  };
  for (const Case& c : cases) {
    std::string key = c.key;
    std::string otherType =
        key == "Ana" ? *Helper::Serialize(std::vector<std::string>{"x"}) : *Helper::Serialize(Personaje("x"));
    const PreferenceStore::Value bad[] = {std::string("<ArrayOfString><string>Ana</string>"),  // cut off
                                          otherType, std::string(), int32_t{7}};
    for (const PreferenceStore::Value& value : bad) {
      ASSERT_TRUE(std::holds_alternative<int32_t>(value) ? store().SetInt(key, std::get<int32_t>(value))
                                                         : store().SetString(key, std::get<std::string>(value)));
      if (key == "personajes") {
        ASSERT_TRUE(store().SetString("Ana", *Helper::Serialize(Personaje("Ana"))));
      }
      auto before = snapshot();
      EXPECT_TRUE(c.fails(m)) << key;
      EXPECT_EQ(snapshot(), before) << key << ": the operation wrote something";
    }
  }
}

TEST_F(ManejadorDatosTest, UnusablePlainValuesReadAsDefaultsAndStayInPlace) {
  ASSERT_TRUE(store().SetString("Monedas", "lots"));
  // The default is returned but not written, unlike on a missing key, so the text "lots" is still
  // there afterwards.
  EXPECT_EQ(m.obtenerMondeas(), 100);
  EXPECT_EQ(store().GetString("Monedas"), std::optional<std::string>("lots"));

  ASSERT_TRUE(store().SetString("Monedas", " 250 "));  // an integer kept as text still counts
  EXPECT_EQ(m.obtenerMondeas(), 250);
  ASSERT_TRUE(store().SetString("anuncios__disponibles", "x"));
  EXPECT_EQ(m.obtenerAnuncios(), 0);
  EXPECT_EQ(store().GetString("anuncios__disponibles"), std::optional<std::string>("x"));
  // The next count replaces it, counting the unusable value as 0.
  EXPECT_TRUE(m.actualizarAnuncios());
  EXPECT_EQ(store().GetInt("anuncios__disponibles"), std::optional<int32_t>(1));
  // The opposite mismatch: an integer under a key normally kept as text is read as its decimal
  // digits.
  ASSERT_TRUE(store().SetInt("Chest_Controller", 42));
  EXPECT_EQ(m.obtenerCofre(), "42");
}

TEST_F(ManejadorDatosTest, ADirectlyMadeInstanceSeesTheSameStore) {
  ManejadorDatos own;
  // The read stores 100 and the update writes 105, which the shared instance then sees, so the
  // balance lives in the store and not in either object.
  ASSERT_TRUE(own.actualizarMondeas(own.obtenerMondeas() + 5));
  EXPECT_EQ(ManejadorDatos::Instance().obtenerMondeas(), 105);
  EXPECT_EQ(&ManejadorDatos::Instance(), &ManejadorDatos::Instance());
}

// A first read finds a key missing and stores its default; another process
// (the command line, a second window) may store a real value between that
// read and the write. The default must never replace it: here the other
// connection holds its write open across the read and commits while the
// default's write waits for it.
TEST_F(ManejadorDatosTest, AFirstReadsDefaultNeverReplacesAValueAnotherProcessStoredMeanwhile) {
  struct Case {
    const char* key;
    std::string stored;  // what the other process writes
    std::string seen;    // what the read returns: the stored value, not the default
    std::function<std::string(ManejadorDatos&)> read;
  };
  const std::string list = *Helper::Serialize(std::vector<std::string>{"Ana"});
  const std::string count = *Helper::Serialize(7);
  const std::vector<Case> cases = {
      {"personajes", list, "Ana",
       [](ManejadorDatos& d) {
         auto names = d.ObtenerPersonajes().value();
         return names.empty() ? std::string("(none)") : names[0];
       }},
      {"fotosPersonajes", count, "7", [](ManejadorDatos& d) { return std::to_string(d.ObtenerIndiceFotos().value()); }},
      {"Monedas", "130", "130", [](ManejadorDatos& d) { return std::to_string(d.obtenerMondeas()); }},
      {"Chest_Controller", "638412345678901234", "638412345678901234",
       [](ManejadorDatos& d) { return d.obtenerCofre(); }},
      {"Tiempo_Espera", "638412345678901235", "638412345678901235",
       [](ManejadorDatos& d) { return d.obtenerTiempoEspera(); }},
      {"anuncios__disponibles", "3", "3", [](ManejadorDatos& d) { return std::to_string(d.obtenerAnuncios()); }},
  };
  const std::string file = dir_ / ("data/" + std::string(PreferenceStore::kFileName));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::promise<void> holding;
    std::thread other([&] {
      sqlite3* db = nullptr;
      sqlite3_open(file.c_str(), &db);
      sqlite3_busy_timeout(db, 5000);
      std::string sql =
          std::string("BEGIN IMMEDIATE; INSERT INTO prefs(key, value) VALUES('") + c.key + "', '" + c.stored + "')";
      const bool held = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
      holding.set_value();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      if (held) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    });
    holding.get_future().wait();
    const std::string read = c.read(m);
    other.join();
    auto now = store().Get(c.key);
    ASSERT_TRUE(now && now->has_value()) << c.key << " is missing";
    const auto* text = std::get_if<std::string>(&**now);
    EXPECT_EQ(text ? *text : std::to_string(std::get<int32_t>(**now)), c.stored);
    EXPECT_EQ(read, c.seen);
  }
}

}  // namespace
