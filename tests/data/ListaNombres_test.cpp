// The list of saved names: appending splices exactly the bytes a full
// serialisation writes, and a list changed behind the cache (another
// process, a delete) is read again, never overwritten with stale names.
#include "data/ListaNombres.h"

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/Helper.h"
#include "data/ManejadorDatos.h"
#include "support/FaultVfs.h"

namespace {

TEST(ListaNombres, AppendingWritesTheBytesOfTheWholeListSerialisedOrRefusesAsItWould) {
  const std::vector<std::vector<std::string>> lists = {
      {}, {"Ana"}, {"Ana", "Bo"}, {"a&b", "<x>", "\r\t", ""}, {"ñandú", "かわいい"}};
  for (const auto& list : lists) {
    for (const std::string added : {"Cy", "", "R&D <1>", "\x01", "\xff"}) {
      SCOPED_TRACE(testing::Message() << list.size() << " names + [" << added << "]");
      auto read = ListaNombres::Leer(Helper::Serialize(list).value());
      ASSERT_TRUE(read) << read.error();
      EXPECT_EQ(**read, list);
      std::vector<std::string> longer = list;
      longer.push_back(added);
      const auto whole = Helper::Serialize(longer);
      const auto text = ListaNombres::Agregar(added);
      ASSERT_EQ(static_cast<bool>(text), static_cast<bool>(whole));
      if (!whole) {
        EXPECT_EQ(text.error(), whole.error());
        EXPECT_FALSE(ListaNombres::Contiene(added)) << "a refused name changes nothing";
        continue;
      }
      EXPECT_EQ(**text, *whole);
      EXPECT_TRUE(ListaNombres::Contiene(added));
      EXPECT_EQ(**ListaNombres::Leer(std::string(**text)), longer) << "the spliced text is the list written last";
    }
  }
  EXPECT_FALSE(ListaNombres::Leer("<ArrayOfInt/>"));
}

class NamesInTheStore : public tav::test::StoreTest {};

TEST_F(NamesInTheStore, AListChangedBehindTheCacheIsReadAgain) {
  ManejadorDatos& m = ManejadorDatos::Instance();
  ASSERT_TRUE(m.guardar(Personaje("Ana"), "Ana"));
  ASSERT_TRUE(m.guardar(Personaje("Bo"), "Bo"));
  // Another writer (the command line, an older version) rewrites the list.
  ASSERT_TRUE(tav::PreferenceStore::Current().SetString("personajes",
                                                        Helper::Serialize(std::vector<std::string>{"Zed"}).value()));
  ASSERT_TRUE(m.guardar(Personaje("Cy"), "Cy"));
  EXPECT_EQ(m.ObtenerPersonajes().value(), (std::vector<std::string>{"Zed", "Cy"}));
  ASSERT_TRUE(m.borrar("Zed"));
  ASSERT_TRUE(m.guardar(Personaje("Cy"), "Cy"));  // already named: the list stays
  ASSERT_TRUE(m.agregarpersonajes("Di"));
  EXPECT_EQ(m.ObtenerPersonajes().value(), (std::vector<std::string>{"Cy", "Di"}));
}

// Saves trust the names they wrote last only while the store's stamp says
// nothing was written since; these are the writes that must still be seen:
// another connection's commit, and a save of ours that did not commit.
TEST_F(NamesInTheStore, SavesSeeEveryWriteSinceTheirOwnAndStoreTheWholeListsBytes) {
  ManejadorDatos& m = ManejadorDatos::Instance();
  auto stored = [&] { return store().GetString("personajes").value_or("(missing)"); };
  auto list = [](std::vector<std::string> names) { return Helper::Serialize(names).value(); };
  ASSERT_TRUE(m.guardar(Personaje("Ana"), "Ana"));
  ASSERT_TRUE(m.guardar(Personaje("Bo"), "Bo"));
  EXPECT_EQ(stored(), list({"Ana", "Bo"}));

  // Another connection (the command line, the background writer) commits a
  // new list, then an unrelated value.
  {
    auto other = tav::PreferenceStore::OpenAt(dir_ / "data");
    ASSERT_TRUE(other) << other.error();
    ASSERT_TRUE((*other)->SetString("personajes", list({"Zed"})));
  }
  ASSERT_TRUE(m.guardar(Personaje("Cy"), "Cy"));
  EXPECT_EQ(stored(), list({"Zed", "Cy"}));
  {
    auto other = tav::PreferenceStore::OpenAt(dir_ / "data");
    ASSERT_TRUE(other) << other.error();
    ASSERT_TRUE((*other)->SetString("personajes", list({"Yu"})));
    ASSERT_TRUE((*other)->SetInt("Monedas", 5));
  }
  ASSERT_TRUE(m.guardar(Personaje("Cy"), "Cy"));
  EXPECT_EQ(stored(), list({"Yu", "Cy"})) << "a name the other list lacks is added again";

  // A save whose commit finds the disk full stores nothing, and the names it
  // had appended in memory are not trusted afterwards.
  auto faulty =
      tav::PreferenceStore::OpenAt(dir_ / "data", tav::PreferenceStore::OpenOptions{tav::test::FaultVfs::Name()});
  ASSERT_TRUE(faulty) << faulty.error();
  auto mine = tav::PreferenceStore::ReplaceCurrent(std::move(*faulty));
  ASSERT_TRUE(m.guardar(Personaje("Di"), "Di"));
  tav::test::FaultVfs::DiskFull() = true;
  tav::Status full = m.guardar(Personaje("Ed"), "Ed");
  tav::test::FaultVfs::Reset();
  EXPECT_EQ(full.problem(), tav::Problem::DiskFull);
  EXPECT_EQ(stored(), list({"Yu", "Cy", "Di"}));
  ASSERT_TRUE(m.guardar(Personaje("Fa"), "Fa"));
  EXPECT_EQ(stored(), list({"Yu", "Cy", "Di", "Fa"}));
  EXPECT_FALSE(store().HasKey("Ed"));
  tav::PreferenceStore::ReplaceCurrent(std::move(mine));
  ASSERT_TRUE(m.guardar(Personaje("Go"), "Go"));
  EXPECT_EQ(stored(), list({"Yu", "Cy", "Di", "Fa", "Go"})) << "another store object is another stamp";
}

}  // namespace
