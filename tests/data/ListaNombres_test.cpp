// The list of saved names: appending splices exactly the bytes a full
// serialisation writes, and a list changed behind the cache (another
// process, a delete) is read again, never overwritten with stale names.
#include "data/ListaNombres.h"

#include <gtest/gtest.h>

#include "data/DataTestSupport.h"
#include "data/Helper.h"
#include "data/ManejadorDatos.h"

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
      EXPECT_EQ(*text, *whole);
      EXPECT_TRUE(ListaNombres::Contiene(added));
      EXPECT_EQ(**ListaNombres::Leer(*text), longer) << "the spliced text is the list written last";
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

}  // namespace
