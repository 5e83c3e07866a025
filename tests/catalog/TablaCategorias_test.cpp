// The category table against the editor scene it describes: every key with a
// slot has its slot object, and every button of the category bar names a key
// of the table with a name to show, so a new key cannot be half added.
#include "catalog/TablaCategorias.h"

#include "catalog/NombresCategorias.h"
#include "editor/EditorFixture.h"

namespace tav::test {
namespace {

class TablaCategoriasTest : public EditorTest {};

TEST_F(TablaCategoriasTest, TheTableAndTheEditorSceneNameTheSameCategories) {
  for (const Categorias::Fila& f : Categorias::kTabla) {
    SCOPED_TRACE(std::string(f.key));
    if (f.slot >= 0) {
      EXPECT_NE(Obj(std::string(f.key)), nullptr) << "a key with a slot has its slot object";
    }
  }
  GameObject* barra = Obj("contenidoCategorias");
  ASSERT_NE(barra, nullptr);
  size_t botones = 0;
  for (const auto& b : barra->children()) {
    if (b->name().rfind("Btn", 0) != 0) continue;
    ++botones;
    const std::string key = b->name().substr(3);
    const Categorias::Fila* f = Categorias::Buscar(key);
    ASSERT_NE(f, nullptr) << b->name() << " names no key of the table";
    EXPECT_NE(Categorias::NombreVisible(key), key) << b->name() << " has no name to show";
  }
  EXPECT_GT(botones, 20u);
}

}  // namespace
}  // namespace tav::test
