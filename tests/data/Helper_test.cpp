// The stored documents: the writer's exact form, round trips, foreign
// documents a standard XML serializer writes, and refusals.
#include "data/Helper.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "data/DataTestSupport.h"

namespace {

using tav::test::Fixture;

// Returned as a shared pointer to the base type, so plain stickers and labels can sit in one
// ListaObjetos.
std::shared_ptr<ObjetoDragable> Sticker(float x, float y, const char* name) {
  return std::make_shared<ObjetoDragable>(x, y, name);
}

// The object built is an ObjetoDragableLetra, but the caller gets a base pointer. From there
// EsLetra tells the kind, and AsLetra gives access to the font, text and size.
std::shared_ptr<ObjetoDragable> Label(float x, float y, const char* name, const char* font, const char* text,
                                      int size) {
  return std::make_shared<ObjetoDragableLetra>(x, y, name, font, text, size);
}

// The record of the checked-in expected document.
Personaje ExpectedRecord() {
  Personaje p("Ana & <Bo> \"Q\"");
  p.SetEdad("");
  p.SetGustos("té, 桜 🌸");
  p.SetObjetosD(Personaje::ListaObjetos{Sticker(-2.5f, 0.1f, "broche_3"),
                                        Label(1e-5f, 16777216.0f, "texto1", "pixel", "Hola\r\nmundo", -40)});
  p.SetElementos(Personaje::ListaElementos{Elemento("cabelloFrenteCompra_7",
                                                    Color{1, 0.5f, 1.0f / 3, std::numeric_limits<float>::max()},
                                                    "cabelloFrente", true, Vector3{0, -120.75f, 1e15f})});
  return p;
}

// Fixture reads in binary mode, so a changed space or line ending is enough to fail. It gives an
// empty string for a file it cannot open, which shows up here as a mismatch. A change to
// ExpectedRecord needs the same change in the checked-in document.
TEST(HelperWrite, CharacterMatchesTheCheckedInDocumentByteForByte) {
  EXPECT_EQ(*Helper::Serialize(ExpectedRecord()), Fixture("personaje_esperado.xml"));
}

TEST(HelperWrite, SmallDocumentsHaveTheFixedForm) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
  const std::string ns =
      " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
  EXPECT_EQ(*Helper::Serialize(0), decl + "<int>0</int>");
  EXPECT_EQ(*Helper::Serialize(-17), decl + "<int>-17</int>");
  EXPECT_EQ(*Helper::Serialize(std::vector<std::string>{}), decl + "<ArrayOfString" + ns + " />");
  EXPECT_EQ(*Helper::Serialize(std::vector<std::string>{"Ana", ""}),
            decl + "<ArrayOfString" + ns + ">\n  <string>Ana</string>\n  <string />\n</ArrayOfString>");
  EXPECT_EQ(*Helper::Serialize(Personaje()), decl + "<Personaje" + ns + " />");

  Personaje empty("Bo");
  empty.SetObjetosD(Personaje::ListaObjetos{});
  empty.SetElementos(Personaje::ListaElementos{});
  EXPECT_EQ(*Helper::Serialize(empty),
            decl + "<Personaje" + ns + ">\n  <Name>Bo</Name>\n  <ObjetosD />\n  <Elementos />\n</Personaje>");

  std::vector<ItemIndividual> items{ItemIndividual(3, "gorroCompra_3", "gorro", 100, true),
                                    ItemIndividual(std::optional<std::string>("x"))};
  EXPECT_EQ(*Helper::Serialize(items), decl + "<ArrayOfItemIndividual" + ns +
                                           ">\n"
                                           "  <ItemIndividual>\n"
                                           "    <Indice>3</Indice>\n"
                                           "    <Nombre>gorroCompra_3</Nombre>\n"
                                           "    <Categoria>gorro</Categoria>\n"
                                           "    <Precio>100</Precio>\n"
                                           "    <Disponible>true</Disponible>\n"
                                           "  </ItemIndividual>\n"
                                           "  <ItemIndividual>\n"
                                           "    <Indice>0</Indice>\n"
                                           "    <Nombre>x</Nombre>\n"
                                           "    <Precio>0</Precio>\n"
                                           "    <Disponible>false</Disponible>\n"
                                           "  </ItemIndividual>\n"
                                           "</ArrayOfItemIndividual>");
}

// Assertions that fail in here return from this helper and not from the calling test, which goes
// on running. Callers that index into the lists afterwards need their own checks.
void ExpectSameCharacter(const Personaje& a, const Personaje& b) {
  EXPECT_EQ(a.Name(), b.Name());
  EXPECT_EQ(a.Edad(), b.Edad());
  EXPECT_EQ(a.Gustos(), b.Gustos());
  EXPECT_EQ(a.Disgustos(), b.Disgustos());
  EXPECT_EQ(a.Resumen(), b.Resumen());
  // Presence is compared before anything is dereferenced, and the sizes before the loop, because
  // the loop uses the first list's length to index both.
  ASSERT_EQ(a.ObjetosD().has_value(), b.ObjetosD().has_value());
  if (a.ObjetosD()) {
    ASSERT_EQ(a.ObjetosD()->size(), b.ObjetosD()->size());
    for (size_t i = 0; i < a.ObjetosD()->size(); ++i) {
      const ObjetoDragable& x = *(*a.ObjetosD())[i];
      const ObjetoDragable& y = *(*b.ObjetosD())[i];
      // Bits are compared because float equality hides differences: -0.0f (0x80000000) equals 0.0f
      // (0x00000000), so a lost sign would pass unnoticed.
      EXPECT_EQ(std::bit_cast<uint32_t>(x.X()), std::bit_cast<uint32_t>(y.X())) << i;
      EXPECT_EQ(std::bit_cast<uint32_t>(x.Y()), std::bit_cast<uint32_t>(y.Y())) << i;
      EXPECT_EQ(x.Name(), y.Name()) << i;
      // This must be fatal: the branch below looks at the kind of x alone and then calls AsLetra
      // on both stickers.
      ASSERT_EQ(x.EsLetra(), y.EsLetra()) << i;
      if (x.EsLetra()) {
        EXPECT_EQ(x.AsLetra()->TipoLetra(), y.AsLetra()->TipoLetra());
        EXPECT_EQ(x.AsLetra()->Texto(), y.AsLetra()->Texto());
        EXPECT_EQ(x.AsLetra()->Tamano(), y.AsLetra()->Tamano());
      }
    }
  }
  ASSERT_EQ(a.Elementos().has_value(), b.Elementos().has_value());
  if (a.Elementos()) {
    ASSERT_EQ(a.Elementos()->size(), b.Elementos()->size());
    for (size_t i = 0; i < a.Elementos()->size(); ++i) {
      const Elemento& x = (*a.Elementos())[i];
      const Elemento& y = (*b.Elementos())[i];
      EXPECT_EQ(x.Nombre(), y.Nombre());
      using Bits4 = std::array<uint32_t, 4>;
      using Bits3 = std::array<uint32_t, 3>;
      // bit_cast compiles only when both types have the same size, here 16 bytes for the colour
      // and 12 for the position. A field added to either type stops the build here until the
      // comparison covers it.
      EXPECT_EQ(std::bit_cast<Bits4>(x.Color()), std::bit_cast<Bits4>(y.Color()));
      EXPECT_EQ(x.Categoria(), y.Categoria());
      EXPECT_EQ(x.Rotado(), y.Rotado());
      EXPECT_EQ(std::bit_cast<Bits3>(x.Posicion()), std::bit_cast<Bits3>(y.Posicion()));
    }
  }
}

TEST(HelperRoundTrip, CharacterKeepsKindsOrderAndValues) {
  Personaje p = ExpectedRecord();
  auto back = Helper::Deserialize<Personaje>(*Helper::Serialize(p));
  ASSERT_TRUE(back) << back.error();
  ExpectSameCharacter(p, *back);
  // Asserted again because a fatal failure inside ExpectSameCharacter does not end this test, and
  // the next two lines index the list.
  ASSERT_EQ(back->ObjetosD()->size(), 2u);
  EXPECT_FALSE((*back->ObjetosD())[0]->EsLetra());
  EXPECT_TRUE((*back->ObjetosD())[1]->EsLetra());
}

// Null and empty are separate states for lists and for text, and a save followed by a load must
// not merge them. The first record leaves members unset, the second sets them to empty values.
TEST(HelperRoundTrip, NullListsStayNullAndEmptyListsStayEmpty) {
  Personaje nulls("a");
  auto r1 = Helper::Deserialize<Personaje>(*Helper::Serialize(nulls));
  ASSERT_TRUE(r1) << r1.error();
  EXPECT_FALSE(r1->ObjetosD().has_value());
  EXPECT_FALSE(r1->Elementos().has_value());
  EXPECT_FALSE(r1->Edad().has_value());

  Personaje empties("a");
  empties.SetObjetosD(Personaje::ListaObjetos{});
  empties.SetElementos(Personaje::ListaElementos{});
  empties.SetResumen("");
  auto r2 = Helper::Deserialize<Personaje>(*Helper::Serialize(empties));
  ASSERT_TRUE(r2) << r2.error();
  ASSERT_TRUE(r2->ObjetosD().has_value());
  EXPECT_TRUE(r2->ObjetosD()->empty());
  ASSERT_TRUE(r2->Elementos().has_value());
  EXPECT_TRUE(r2->Elementos()->empty());
  EXPECT_EQ(r2->Resumen(), std::optional<std::string>(""));
}

// The values include both infinities, negative zero and the smallest subnormals, which vanish if
// anything rounds them to zero. The last two are neighbouring floats, 67108864 apart, so text with
// too few digits would merge them.
TEST(HelperRoundTrip, FloatsComeBackBitExact) {
  const float values[] = {0.1f,
                          1.0f / 3,
                          255,
                          -1,
                          1e-5f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          -0.0f,
                          0.0001f,
                          9.9999997e-05f,
                          999999940000000.0f,
                          1e15f};
  // Each value passes through nine places: four colour components, three position components and
  // two sticker coordinates.
  for (float v : values) {
    Personaje p("f");
    p.SetElementos(Personaje::ListaElementos{Elemento("n", Color{v, v, v, v}, "c", false, Vector3{v, v, v})});
    p.SetObjetosD(Personaje::ListaObjetos{Sticker(v, v, "s")});
    auto back = Helper::Deserialize<Personaje>(*Helper::Serialize(p));
    ASSERT_TRUE(back) << back.error();
    ExpectSameCharacter(p, *back);
  }
  // NaN has many bit patterns, so it is kept out of the bitwise loop and needs only to come back
  // as some NaN.
  Personaje nan("nan");
  nan.SetObjetosD(Personaje::ListaObjetos{Sticker(std::numeric_limits<float>::quiet_NaN(), 0, "s")});
  auto back = Helper::Deserialize<Personaje>(*Helper::Serialize(nan));
  ASSERT_TRUE(back) << back.error();
  EXPECT_TRUE(std::isnan((*back->ObjetosD())[0]->X()));
}

TEST(HelperRoundTrip, AwkwardTextSurvivesInEveryStringMember) {
  const std::string texts[] = {"a & b",      "<tag>",         "\"quoted\" 'single'", "]]>",
                               "José Ñandú", "さくら 日本語", "🌸👩‍🎤",     "  padded  ",
                               "tab\there",  "line\nbreak",   "cr\rlf\r\n",          "&amp; literal",
                               "del \x7f",   "\xEF\xBF\xBD"};
  for (const std::string& t : texts) {
    Personaje p(t);
    p.SetEdad(t);
    p.SetResumen(t);
    p.SetObjetosD(Personaje::ListaObjetos{Label(0, 0, t.c_str(), t.c_str(), t.c_str(), 1)});
    p.SetElementos(Personaje::ListaElementos{Elemento(t, t, false)});
    auto back = Helper::Deserialize<Personaje>(*Helper::Serialize(p));
    ASSERT_TRUE(back) << back.error() << " for " << t;
    ExpectSameCharacter(p, *back);

    auto names = Helper::Deserialize<std::vector<std::string>>(*Helper::Serialize(std::vector<std::string>{t, t}));
    ASSERT_TRUE(names) << names.error();
    EXPECT_EQ(*names, (std::vector<std::string>{t, t}));
  }
}

TEST(HelperRoundTrip, CatalogueAndIntegerDocuments) {
  std::vector<ItemIndividual> items;
  // Prices run from -100 at index 0 to 243 at index 49, so negative ones are covered, and every
  // third item is available, starting with the first.
  for (int i = 0; i < 50; ++i)
    items.emplace_back(i, "alasCompra_" + std::to_string(i), "alas", i * 7 - 100, i % 3 == 0);
  auto back = Helper::Deserialize<std::vector<ItemIndividual>>(*Helper::Serialize(items));
  ASSERT_TRUE(back) << back.error();
  ASSERT_EQ(back->size(), items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ((*back)[i].Indice(), items[i].Indice());
    EXPECT_EQ((*back)[i].Nombre(), items[i].Nombre());
    EXPECT_EQ((*back)[i].Categoria(), items[i].Categoria());
    EXPECT_EQ((*back)[i].Precio(), items[i].Precio());
    EXPECT_EQ((*back)[i].Disponible(), items[i].Disponible());
  }
  // INT32_MIN has no positive counterpart in 32 bits, so a reader that parsed the digits first and
  // negated afterwards would overflow on it.
  for (int v : {0, 1, -1, INT32_MAX, INT32_MIN}) {
    auto n = Helper::Deserialize<int>(*Helper::Serialize(v));
    ASSERT_TRUE(n) << n.error();
    EXPECT_EQ(*n, v);
  }
}

TEST(HelperExtras, SizeTurnAndLabelColourAreWrittenOnlyWhenSetAndComeBack) {
  // A sticker sized and turned, a label with a colour of its own, and one of
  // each left at the defaults, which keep the plain form.
  auto sized = Sticker(10, 20, "broche_1");
  sized->SetEscala(2.5f);
  sized->SetRotacion(-33.25f);
  auto coloured = std::make_shared<ObjetoDragableLetra>(1, 2, "textoDrag1", "arial", "Hi", 30);
  coloured->SetColor(Color{0.25f, 0.5f, 1, 1});
  coloured->SetEscala(0.5f);
  Personaje p("A");
  p.SetObjetosD(
      Personaje::ListaObjetos{sized, coloured, Sticker(3, 4, "broche_2"), Label(5, 6, "textoDrag3", "pixel", "x", 20)});
  const std::string doc = *Helper::Serialize(p);
  EXPECT_NE(doc.find("<Name>broche_1</Name>\n      <Escala>2.5</Escala>\n      <Rotacion>-33.25</Rotacion>\n"),
            std::string::npos)
      << doc;
  EXPECT_NE(doc.find("<Tamano>30</Tamano>\n      <Color>\n        <r>0.25</r>"), std::string::npos) << doc;
  // Exactly one sticker turned, two sized and one label coloured.
  auto count = [&](const std::string& tag) {
    size_t n = 0;
    for (size_t at = doc.find(tag); at != std::string::npos; at = doc.find(tag, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("<Escala>"), 2u);
  EXPECT_EQ(count("<Rotacion>"), 1u);
  EXPECT_EQ(count("<Color>"), 1u);

  auto back = Helper::Deserialize<Personaje>(doc);
  ASSERT_TRUE(back) << back.error();
  const auto& o = *back->ObjetosD();
  ASSERT_EQ(o.size(), 4u);
  EXPECT_EQ(o[0]->Escala(), 2.5f);
  EXPECT_EQ(o[0]->Rotacion(), -33.25f);
  ASSERT_TRUE(o[1]->AsLetra());
  EXPECT_EQ(o[1]->AsLetra()->Color(), (Color{0.25f, 0.5f, 1, 1}));
  EXPECT_EQ(o[1]->Escala(), 0.5f);
  EXPECT_EQ(o[2]->Escala(), 1.0f);
  EXPECT_EQ(o[2]->Rotacion(), 0.0f);
  EXPECT_FALSE(o[3]->AsLetra()->Color().has_value());
  EXPECT_EQ(*Helper::Serialize(*back), doc);
}

TEST(HelperExtras, OutsideValuesAreKeptWithinTheLimits) {
  struct Case {
    const char* escala;
    const char* rotacion;
    float wantEscala, wantRotacion;
  } cases[] = {
      {"10", "540", 4, 180},      {"0.01", "-190", 0.25f, 170}, {"NaN", "INF", 1, 0},
      {"-INF", "NaN", 1, 0},      {"-3", "720.5", 0.25f, 0.5f}, {"3.4028235E+38", "-3.4028235E+38", 4, 0},
      {"1.5", "-180", 1.5f, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.escala) + " " + c.rotacion);
    const std::string doc =
        std::string(R"(<Personaje><ObjetosD><ObjetoDragable><X>0</X><Y>0</Y><Name>broche_1</Name><Escala>)") +
        c.escala + "</Escala><Rotacion>" + c.rotacion + "</Rotacion></ObjetoDragable></ObjetosD></Personaje>";
    auto p = Helper::Deserialize<Personaje>(doc);
    ASSERT_TRUE(p) << p.error();
    EXPECT_FLOAT_EQ((*p->ObjetosD())[0]->Escala(), c.wantEscala);
    EXPECT_NEAR((*p->ObjetosD())[0]->Rotacion(), c.wantRotacion, 1.0f);
  }
  // A label colour from outside: components within 0 to 1, a non-finite
  // alpha opaque.
  const std::string label =
      R"(<Personaje xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><ObjetosD><ObjetoDragable xsi:type="ObjetoDragableLetra"><Name>textoDrag1</Name><Color><r>2</r><g>-1</g><b>NaN</b><a>INF</a></Color></ObjetoDragable></ObjetosD></Personaje>)";
  auto p = Helper::Deserialize<Personaje>(label);
  ASSERT_TRUE(p) << p.error();
  EXPECT_EQ((*p->ObjetosD())[0]->AsLetra()->Color(), (Color{1, 0, 0, 1}));
}

TEST(HelperReadForeign, StandardSerializerLayoutWithCrLfAndOtherOrder) {
  auto r = Helper::Deserialize<Personaje>(Fixture("personaje_ajeno_crlf.xml"));
  ASSERT_TRUE(r) << r.error();
  const Personaje& p = *r;
  EXPECT_EQ(p.Name(), std::optional<std::string>("Bo & <Ana>"));
  EXPECT_FALSE(p.Edad().has_value());    // xsi:nil
  EXPECT_FALSE(p.Gustos().has_value());  // absent
  // XML readers turn a CR LF line end in the document into a single LF, so the break inside the
  // text is expected without its CR.
  EXPECT_EQ(p.Resumen(), std::optional<std::string>("Line one\nline two"));

  ASSERT_TRUE(p.ObjetosD().has_value());
  const auto& o = *p.ObjetosD();
  ASSERT_EQ(o.size(), 4u);  // the nil entry is skipped
  ASSERT_TRUE(o[0]->EsLetra()) << "xsi:type under another prefix bound to the same namespace";
  EXPECT_EQ(o[0]->X(), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(o[0]->Y(), 0.0f);
  EXPECT_EQ(o[0]->Name(), std::optional<std::string>("texto2"));
  EXPECT_FALSE(o[0]->AsLetra()->TipoLetra().has_value());
  EXPECT_EQ(o[0]->AsLetra()->Texto(), std::optional<std::string>("hi"));
  EXPECT_EQ(o[0]->AsLetra()->Tamano(), 7);
  EXPECT_FALSE(o[1]->EsLetra());
  // XML Schema spells infinity INF. The lower-case spelling inf is refused, as the cases of
  // HelperRefuse show.
  EXPECT_EQ(o[1]->X(), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(o[1]->Y()));
  EXPECT_FALSE(o[1]->Name().has_value());
  EXPECT_FALSE(o[2]->EsLetra()) << "a type attribute outside the schema-instance namespace";
  EXPECT_FALSE(o[3]->EsLetra()) << "the xsi prefix bound to another namespace";

  ASSERT_TRUE(p.Elementos().has_value());
  const auto& e = *p.Elementos();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Nombre(), std::optional<std::string>("piel_2"));
  EXPECT_EQ(e[0].Categoria(), std::optional<std::string>("piel"));
  EXPECT_TRUE(e[0].Rotado());
  EXPECT_EQ(e[0].Color(), (Color{1e-5f, 0.5f, 0, 1}));
  EXPECT_EQ(e[0].Posicion(), (Vector3{0, 0, 0}));
  EXPECT_EQ(e[1].Nombre(), std::optional<std::string>("mascara"));
  EXPECT_FALSE(e[1].Categoria().has_value());
  EXPECT_FALSE(e[1].Rotado());
  EXPECT_EQ(e[1].Color(), (Color{0, 0, 0, 0}));
  // Floats of this size are 8 apart, so a nearby integer such as 123456789 reads as 123456792.
  EXPECT_EQ(e[1].Posicion(), (Vector3{123456792.0f, 0, 3}));
}

// The flower lies outside the basic plane, so UTF-16 stores it as a surrogate pair, which has to
// be joined into one four-byte UTF-8 sequence in either byte order.
TEST(HelperReadForeign, Utf16FilesWithByteOrderMark) {
  for (const char* file : {"personaje_utf16le_bom.xml", "personaje_utf16be_bom.xml"}) {
    auto r = Helper::Deserialize<Personaje>(Fixture(file));
    ASSERT_TRUE(r) << file << ": " << r.error();
    EXPECT_EQ(r->Name(), std::optional<std::string>("さくら 🌸")) << file;
    ASSERT_EQ(r->Elementos()->size(), 1u);
    EXPECT_EQ((*r->Elementos())[0].Color(), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ((*r->Elementos())[0].Posicion(), (Vector3{0, 12.5f, 0}));
  }
}

TEST(HelperReadForeign, ListsAndIntegersInOtherForms) {
  auto names = Helper::Deserialize<std::vector<std::string>>(
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
      "<ArrayOfString xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><string>Ana</string><other>x</other>"
      "<string></string>\r\n\t<string> Bo </string></ArrayOfString>");
  ASSERT_TRUE(names) << names.error();
  EXPECT_EQ(*names, (std::vector<std::string>{"Ana", "", " Bo "}));

  auto items = Helper::Deserialize<std::vector<ItemIndividual>>(
      "<ArrayOfItemIndividual><ItemIndividual><Disponible>1</Disponible><Precio>+200</Precio>"
      "<Nombre>cejasCompra_2</Nombre><Extra/></ItemIndividual><ItemIndividual/></ArrayOfItemIndividual>");
  ASSERT_TRUE(items) << items.error();
  ASSERT_EQ(items->size(), 2u);
  EXPECT_EQ((*items)[0].Nombre(), std::optional<std::string>("cejasCompra_2"));
  EXPECT_EQ((*items)[0].Precio(), 200);
  EXPECT_TRUE((*items)[0].Disponible());
  EXPECT_EQ((*items)[0].Indice(), 0);
  EXPECT_FALSE((*items)[0].Categoria().has_value());
  EXPECT_FALSE((*items)[1].Nombre().has_value());

  struct {
    const char* doc;
    int value;
  } ints[] = {{"<int>7</int>", 7},
              {"<int> 7 </int>", 7},
              {"<int>+3</int>", 3},
              {"<int>-0</int>", 0},
              {"<?xml version=\"1.0\"?>\n<int>\n  -2147483648\n</int>\n", INT32_MIN}};
  for (const auto& c : ints) {
    auto n = Helper::Deserialize<int>(c.doc);
    ASSERT_TRUE(n) << c.doc << ": " << n.error();
    EXPECT_EQ(*n, c.value) << c.doc;
  }
}

TEST(HelperRefuse, BadDocumentsAreReportedWithAReason) {
  struct {
    const char* doc;
    const char* reason;
  } cases[] = {
      {"", "empty"},
      {"   ", "no root"},
      {"not xml at all", "text outside"},
      {"<Personaje><Name>x</Personaje>", "malformed"},
      {"<Personaje>", "malformed"},
      {"<ArrayOfString />", "expected a Personaje document, found ArrayOfString"},
      {"<int>3</int>", "found int"},
      {"<Personaje/><Personaje/>", "more than one root"},
      {"<Personaje/>trailing", "text outside"},
      {"<!DOCTYPE Personaje [<!ENTITY e \"x\">]><Personaje><Name>&e;</Name></Personaje>", "document type"},
      {"<Personaje><ObjetosD><ObjetoDragable><X>1,5</X></ObjetoDragable></ObjetosD></Personaje>",
       "bad float '1,5' in Personaje/ObjetosD/ObjetoDragable/X"},
      {"<Personaje><Elementos><Elemento><Rotado>yes</Rotado></Elemento></Elementos></Personaje>", "bad flag"},
      {"<Personaje><Elementos><Elemento><Color><r>inf</r></Color></Elemento></Elementos></Personaje>", "bad float"},
      {"<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><ObjetosD>"
       "<ObjetoDragable xsi:type=\"ObjetoDragableLetra\"><Tamano>99999999999</Tamano></ObjetoDragable>"
       "</ObjetosD></Personaje>",
       "bad integer"},
  };
  for (const auto& c : cases) {
    auto r = Helper::Deserialize<Personaje>(c.doc);
    ASSERT_FALSE(r) << c.doc;
    EXPECT_NE(r.error().find(c.reason), std::string::npos) << c.doc << " -> " << r.error();
  }
  EXPECT_FALSE(Helper::Deserialize<int>("<int></int>"));
  EXPECT_FALSE(Helper::Deserialize<int>("<int>1.5</int>"));
  EXPECT_FALSE(Helper::Deserialize<int>("<int>2147483648</int>"));
  EXPECT_FALSE(Helper::Deserialize<std::vector<std::string>>("<ArrayOfItemIndividual/>"));
  EXPECT_FALSE(Helper::Deserialize<std::vector<ItemIndividual>>("<ArrayOfString/>"));
}

// A sticker of a type this build does not know reads as a plain sticker,
// so the rest of the character still loads.
TEST(HelperRead, AStickerOfAnUnknownTypeReadsAsAPlainSticker) {
  auto r = Helper::Deserialize<Personaje>(
      "<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Name>Ana</Name><ObjetosD>"
      "<ObjetoDragable "
      "xsi:type=\"Pegatina\"><X>1.5</X><Y>-2</Y><Name>broche_4</Name><Texto>ignored</Texto></ObjetoDragable>"
      "<ObjetoDragable xsi:type=\"ObjetoDragableLetra\"><Name>textoDrag1</Name><Texto>hi</Texto></ObjetoDragable>"
      "</ObjetosD><Elementos><Elemento><Nombre>piel_2</Nombre><Categoria>piel</Categoria></Elemento></Elementos>"
      "</Personaje>");
  ASSERT_TRUE(r) << r.error();
  ASSERT_TRUE(r->ObjetosD());
  const auto& o = *r->ObjetosD();
  ASSERT_EQ(o.size(), 2u);
  EXPECT_FALSE(o[0]->EsLetra());
  EXPECT_EQ(o[0]->X(), 1.5f);
  EXPECT_EQ(o[0]->Y(), -2.0f);
  EXPECT_EQ(*o[0]->Name(), "broche_4");
  EXPECT_TRUE(o[1]->EsLetra());
  ASSERT_TRUE(r->Elementos());
  EXPECT_EQ(r->Elementos()->size(), 1u);
  EXPECT_EQ(*r->Name(), "Ana");
}

}  // namespace
