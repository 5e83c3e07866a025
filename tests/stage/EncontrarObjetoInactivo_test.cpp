#include "stage/EncontrarObjetoInactivo.h"

#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace tav::test {
namespace {

class Encontrar : public SceneTest {};

TEST_F(Encontrar, DepthFirstFromTheParentItselfInactiveIncluded) {
  GameObject* p = scene().CreateObject("x");
  GameObject* a = scene().CreateObject("a", p);
  GameObject* deepX = scene().CreateObject("x", a);
  GameObject* b = scene().CreateObject("b", p);
  GameObject* laterX = scene().CreateObject("x", b);
  GameObject* onlyInB = scene().CreateObject("y", b);
  a->SetActive(false);
  (void)laterX;
  EXPECT_EQ(EncontrarObjetoInactivo::EncontrarObjeto(p, "x"), p) << "the parent itself comes first";
  EXPECT_EQ(EncontrarObjetoInactivo::EncontrarObjeto(a, "x"), deepX);
  EXPECT_EQ(EncontrarObjetoInactivo::EncontrarObjeto(p, "y"), onlyInB);
  EXPECT_EQ(EncontrarObjetoInactivo::EncontrarObjeto(p, "X"), nullptr) << "names compare exactly";
  EXPECT_EQ(EncontrarObjetoInactivo::EncontrarObjeto(nullptr, "x"), nullptr);
  scene().Destroy(deepX);
  EXPECT_EQ(EncontrarObjetoInactivo::EncontrarObjeto(a, "x"), nullptr);
}

}  // namespace
}  // namespace tav::test
