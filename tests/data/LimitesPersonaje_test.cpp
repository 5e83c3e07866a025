// A character from outside (a file, a code, the store, the autosave) is held
// to what the editor itself makes before anything uses it: the lengths of
// its texts, font names and sizes, finite numbers, and its counts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/ArchivoPersonaje.h"
#include "data/CodigoPersonaje.h"
#include "data/Helper.h"
#include "library/NombrePersonaje.h"

namespace {

size_t CodePoints(const std::string& s) { return NombrePersonaje::Caracteres(s); }

// What no outside record may bring, whatever path it took.
Personaje Hostil() {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  std::string lineas;
  for (int i = 0; i < 20000; ++i) lineas += "line\n";
  Personaje p(std::string("Ana"));
  p.SetResumen(std::string(200000, 'r'));
  p.SetGustos(std::string(3000, 'g'));
  p.SetEdad(std::string(50, '9'));
  // A four-byte character at the cut: never split.
  p.SetDisgustos(std::string(79, 'd') + "\xF0\x9F\x98\x80" + "dd");
  Personaje::ListaObjetos objetos;
  objetos.push_back(
      std::make_shared<ObjetoDragableLetra>(nan, inf, "textoDrag1", "../../../../usr/share/fonts/x", lineas, 9999));
  objetos.push_back(
      std::make_shared<ObjetoDragableLetra>(1e30f, -inf, "textoDrag2", "arial", "\xC3\xA9t\xC3\xA9\tok", -5));
  auto girado = std::make_shared<ObjetoDragable>(1.0f, 2.0f, "broche_1");
  girado->SetEscala(inf);
  girado->SetRotacion(900);
  objetos.push_back(girado);
  for (int i = 0; i < 1200; ++i) objetos.push_back(std::make_shared<ObjetoDragable>(1.0f, 2.0f, "broche_1"));
  p.SetObjetosD(std::move(objetos));
  Personaje::ListaElementos partes;
  partes.emplace_back(std::string("piel_1"), ::Color{nan, inf, -inf, 1}, std::string("piel"), false,
                      ::Vector3{nan, inf, 1e30f});
  for (int i = 0; i < 500; ++i)
    partes.emplace_back(std::string("boca_1"), ::Color{1, 1, 1, 1}, std::string("boca"), false, ::Vector3{3, 4, 0});
  p.SetElementos(std::move(partes));
  return p;
}

void EsperarDentro(const Personaje& p) {
  EXPECT_EQ(CodePoints(*p.Resumen()), 120u);
  EXPECT_EQ(CodePoints(*p.Gustos()), 80u);
  EXPECT_EQ(CodePoints(*p.Edad()), 20u);
  EXPECT_EQ(*p.Disgustos(), std::string(79, 'd') + "\xF0\x9F\x98\x80");
  EXPECT_EQ(*p.Name(), "Ana");
  ASSERT_TRUE(p.ObjetosD());
  const auto& o = *p.ObjetosD();
  EXPECT_LE(o.size(), 500u) << "no more stickers and labels than the editor places";
  ASSERT_GE(o.size(), 2u);
  const ObjetoDragableLetra* a = o[0]->AsLetra();
  const ObjetoDragableLetra* b = o[1]->AsLetra();
  ASSERT_TRUE(a && b);
  EXPECT_LE(CodePoints(*a->Texto()), 24u);
  EXPECT_EQ(a->Texto()->find('\n'), std::string::npos) << "a label is one line, as the editor's field makes it";
  EXPECT_EQ(*a->TipoLetra(), "pixel") << "an unknown font is the default one";
  EXPECT_EQ(a->Tamano(), 40);
  EXPECT_TRUE(std::isfinite(a->X()) && std::isfinite(a->Y()));
  EXPECT_EQ(*b->Texto(), "\xC3\xA9t\xC3\xA9 ok");
  EXPECT_EQ(*b->TipoLetra(), "arial");
  EXPECT_EQ(b->Tamano(), 20);
  EXPECT_TRUE(std::isfinite(b->X()) && std::isfinite(b->Y()));
  EXPECT_LT(std::abs(b->X()), 1e6f);
  EXPECT_EQ(o[2]->Escala(), 1.0f) << "a size that is no number is the template's";
  EXPECT_EQ(o[2]->Rotacion(), 180.0f);
  ASSERT_TRUE(p.Elementos());
  EXPECT_LE(p.Elementos()->size(), 64u);
  const Elemento& piel = p.Elementos()->front();
  for (float v :
       {piel.Color().r, piel.Color().g, piel.Color().b, piel.Posicion().x, piel.Posicion().y, piel.Posicion().z})
    EXPECT_TRUE(std::isfinite(v) && std::abs(v) < 1e6f) << v;
}

TEST(LimitesPersonajeTest, EveryOutsidePathHoldsTheRecordToTheEditorsLimits) {
  const Personaje p = Hostil();
  {
    SCOPED_TRACE("character file");
    auto archivo = ArchivoPersonaje::Escribir(p, std::nullopt);
    ASSERT_TRUE(archivo) << archivo.error();
    auto leido = ArchivoPersonaje::Leer(*archivo);
    ASSERT_TRUE(leido) << leido.error();
    EsperarDentro(leido->personaje);
    EXPECT_FALSE(leido->ajustes.empty()) << "what was changed is told";
  }
  {
    SCOPED_TRACE("share code");
    auto codigo = CodigoPersonaje::Codificar(p);
    ASSERT_TRUE(codigo) << codigo.error();
    std::vector<std::string> ajustes;
    auto leido = CodigoPersonaje::Decodificar(*codigo, &ajustes);
    ASSERT_TRUE(leido) << leido.error();
    EsperarDentro(*leido);
    EXPECT_FALSE(ajustes.empty());
  }
}

TEST(LimitesPersonajeTest, ARecordTheEditorMadeIsLeftExactlyAsItIs) {
  Personaje p(std::string("Bo"));
  p.SetResumen(std::string(120, 'r'));
  p.SetObjetosD(Personaje::ListaObjetos{
      std::make_shared<ObjetoDragableLetra>(-300.5f, 12.25f, "textoDrag3", "arial", std::string(24, 'x'), 30),
      std::make_shared<ObjetoDragable>(5.0f, -7.0f, "brocheCompra_2")});
  p.SetElementos(Personaje::ListaElementos{
      Elemento(std::string("ojos_3"), ::Color{0.2f, 0.4f, 1, 1}, std::string("ojos"), true, ::Vector3{0, 12.5f, 0})});
  auto archivo = ArchivoPersonaje::Escribir(p, std::nullopt);
  ASSERT_TRUE(archivo);
  auto leido = ArchivoPersonaje::Leer(*archivo);
  ASSERT_TRUE(leido) << leido.error();
  EXPECT_EQ(*Helper::Serialize(leido->personaje), *Helper::Serialize(p));
  EXPECT_TRUE(leido->ajustes.empty());
}

}  // namespace
