// Documents read exactly as a standard XML reader reads them: what it
// refuses is refused (with the byte offset where there is one), what it
// accepts reads the same, repeated members read as the standard serializer
// reads them, and the writer never writes what a reader refuses.
#include <gtest/gtest.h>

#include <chrono>

#include "data/DataTestSupport.h"
#include "data/Helper.h"

namespace {

using tav::test::Fixture;

const std::string kXsi = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";

// "<Personaje><Name>" is 17 bytes: a fault in the name sits at byte 17.
std::string Named(const std::string& name) { return "<Personaje><Name>" + name + "</Name></Personaje>"; }

TEST(HelperStrict, RefusesWhatAStandardReaderRefuses) {
  struct {
    std::string doc;
    const char* reason;
  } cases[] = {
      {Named("\xFF"), "invalid UTF-8 at byte 17"},
      {Named("a\xC0\xAF"), "invalid UTF-8 at byte 18"},         // overlong '/'
      {Named("\xED\xA0\x80"), "invalid UTF-8 at byte 17"},      // an encoded surrogate
      {Named("\xF4\x90\x80\x80"), "invalid UTF-8 at byte 17"},  // past U+10FFFF
      {Named("\xE3\x81"), "invalid UTF-8 at byte 17"},          // cut short
      {Named("\x80"), "invalid UTF-8 at byte 17"},              // a stray continuation byte
      {Named("\x01"), "control character U+0001 at byte 17"},
      {Named(std::string(1, '\0')), "control character U+0000 at byte 17"},
      {Named("\xEF\xBF\xBE"), "U+FFFE at byte 17"},
      {Named("&#x0;"), "'&#x0;' at byte 17 names U+0000"},
      {Named("&#1;"), "names U+0001"},
      {Named("&#xD800;"), "names U+D800"},
      {Named("&#xFFFF;"), "names U+FFFF"},
      {Named("&#x110000;"), "names no character"},
      {Named("&#99999999999999;"), "names no character"},
      {Named("&#X41;"), "malformed character reference"},
      {Named("&#;"), "malformed character reference"},
      {Named("&nbsp;"), "undefined entity '&nbsp;' at byte 17"},
      {Named("a & b"), "at byte 19: '&' that starts no reference"},
      {"<Personaje a=\"&copy;\"/>", "undefined entity '&copy;'"},
      {"<Personaje><!-- \x02 --></Personaje>", "control character U+0002"},
      {"<Personaje><![CDATA[\xFF]]></Personaje>", "invalid UTF-8"},
      {"<!DOCTYPE Personaje><Personaje/>", "document type"},
      // A label whose xsi prefix is bound nowhere (it would read as a plain sticker).
      {"<Personaje><ObjetosD><ObjetoDragable xsi:type=\"ObjetoDragableLetra\"><Texto>hi</Texto>"
       "</ObjetoDragable></ObjetosD></Personaje>",
       "the prefix 'xsi' of xsi:type in Personaje/ObjetosD/ObjetoDragable is not bound"},
      {"<Personaje><p:Name>x</p:Name></Personaje>", "the prefix 'p' of p:Name"},
      {"<Personaje" + kXsi + "><ObjetosD><ObjetoDragable xsi:type=\"q:ObjetoDragableLetra\"/></ObjetosD></Personaje>",
       "uses the prefix 'q', which is not bound"},
      // Declared on a sibling only: out of scope where it is used.
      {"<Personaje><A xmlns:p=\"urn:x\"/><B p:c=\"1\"/></Personaje>", "the prefix 'p' of p:c in Personaje/B"},
      {"<Personaje xmlns:p=\"\"><p:A/></Personaje>", "empty namespace"},
  };
  for (const auto& c : cases) {
    auto r = Helper::Deserialize<Personaje>(c.doc);
    ASSERT_FALSE(r) << c.doc;
    EXPECT_NE(r.error().find(c.reason), std::string::npos) << c.doc << "\n -> " << r.error();
  }
  // The other document types go through the same checks.
  EXPECT_NE(Helper::Deserialize<std::vector<std::string>>("<ArrayOfString><string>&#x0;</string></ArrayOfString>")
                .error()
                .find("U+0000"),
            std::string::npos);
  EXPECT_FALSE(Helper::Deserialize<int>("<int>&#x31;&nbsp;</int>"));
  // "<?" inside an attribute value, which the parser lets through, must not
  // hide what follows from the checks (found by fuzzing).
  for (const char* doc : {"<ArrayOfString a=\"<?x\"><string>&#2;</string></ArrayOfString>",
                          "<ArrayOfString a=\"<!--\"><string>&#2;</string><!-- x --></ArrayOfString>"}) {
    auto hidden = Helper::Deserialize<std::vector<std::string>>(doc);
    ASSERT_FALSE(hidden) << doc;
    EXPECT_NE(hidden.error().find("'<' in the value of a"), std::string::npos) << hidden.error();
  }
  EXPECT_FALSE(
      Helper::Deserialize<std::vector<ItemIndividual>>("<ArrayOfItemIndividual>\xC0\xAF</ArrayOfItemIndividual>"));
  // UTF-16: an unpaired surrogate.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("<int>1</int>")) utf16 += std::string{c, '\0'};
  EXPECT_TRUE(Helper::Deserialize<int>(utf16));
  utf16.insert(utf16.size() - 12, std::string("\x00\xD8", 2));
  auto bad16 = Helper::Deserialize<int>(utf16);
  ASSERT_FALSE(bad16);
  EXPECT_NE(bad16.error().find("unpaired surrogate in UTF-16 at byte 14"), std::string::npos) << bad16.error();
}

TEST(HelperStrict, AcceptsWhatAStandardReaderAccepts) {
  struct {
    std::string doc;
    const char* name;
  } cases[] = {
      {Named("&amp;&lt;&gt;&quot;&apos;"), "&<>\"'"},
      {Named("a&#x9;b&#10;c&#xD;d&#233;&#x10FFFF;"), "a\tb\nc\rd\xC3\xA9\xF4\x8F\xBF\xBF"},
      {Named("\xEF\xBF\xBD \xF0\x9F\x8C\xB8 \x7F"), "\xEF\xBF\xBD \xF0\x9F\x8C\xB8 \x7F"},
      {Named("<![CDATA[&nbsp; & <b>]]>"), "&nbsp; & <b>"},
      {"<?pi a & b?><!-- &nbsp; & --><Personaje><Name>x</Name></Personaje>", "x"},
      {"<Personaje xml:lang=\"es\"><Name>x</Name></Personaje>", "x"},
      // Prefixes declared where they are used, not on the root.
      {"<Personaje><Name xmlns:p=\"urn:x\" p:a=\"1\">x</Name><p:Other xmlns:p=\"urn:y\"/></Personaje>", "x"},
      {"<Personaje><Name>Hora: 5 a:b=c</Name></Personaje>", "Hora: 5 a:b=c"},
  };
  for (const auto& c : cases) {
    auto r = Helper::Deserialize<Personaje>(c.doc);
    ASSERT_TRUE(r) << c.doc << "\n -> " << r.error();
    EXPECT_EQ(r->Name(), std::optional<std::string>(c.name)) << c.doc;
  }
  // A label under another prefix bound to the schema-instance namespace.
  auto label = Helper::Deserialize<Personaje>(
      "<Personaje xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:t=\"urn:t\"><ObjetosD>"
      "<ObjetoDragable i:type=\"t:ObjetoDragableLetra\"><Texto>hi</Texto></ObjetoDragable></ObjetosD></Personaje>");
  ASSERT_TRUE(label) << label.error();
  EXPECT_TRUE((*label->ObjetosD())[0]->EsLetra());
}

TEST(HelperStrict, RepeatedMembersReadAsTheStandardSerializerReadsThem) {
  // The first occurrence of a plain member counts; repeated lists gather
  // the items of every occurrence; a nil occurrence adds nothing.
  auto r = Helper::Deserialize<Personaje>(Fixture("personaje_repetidos.xml"));
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->Name(), std::optional<std::string>("first"));
  EXPECT_FALSE(r->Edad().has_value()) << "the first Edad is nil";
  ASSERT_TRUE(r->ObjetosD());
  const auto& o = *r->ObjetosD();
  ASSERT_EQ(o.size(), 2u);
  EXPECT_FALSE(o[0]->EsLetra());
  EXPECT_EQ(o[0]->X(), 1.0f);
  EXPECT_EQ(o[0]->Name(), std::optional<std::string>("broche_1"));
  ASSERT_TRUE(o[1]->EsLetra());
  EXPECT_EQ(o[1]->AsLetra()->Texto(), std::optional<std::string>("hola"));
  EXPECT_EQ(o[1]->AsLetra()->Tamano(), 12);
  ASSERT_TRUE(r->Elementos());
  const auto& e = *r->Elementos();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Color(), (Color{0.5f, 0, 0, 0})) << "the second Color and the second r are ignored";
  EXPECT_TRUE(e[0].Rotado());
  EXPECT_EQ(e[1].Nombre(), std::optional<std::string>("ojos_2"));
}

TEST(HelperStrict, WriterRefusesTextXmlCannotCarry) {
  const std::string bad[] = {"\x01",         "a\x1F",   std::string("nul\0", 4), "\xFF", "\xED\xA0\x80",
                             "\xEF\xBF\xBF", "\xC0\xAF"};
  for (const std::string& t : bad) {
    SCOPED_TRACE(testing::PrintToString(t));
    Personaje named(t);
    Personaje bio("Ana");
    bio.SetGustos("té " + t);
    Personaje label("Ana");
    label.SetObjetosD(Personaje::ListaObjetos{std::make_shared<ObjetoDragableLetra>(0, 0, "texto1", "pixel", t, 9)});
    Personaje part("Ana");
    part.SetElementos(Personaje::ListaElementos{Elemento(t)});
    struct {
      tav::Result<std::string> written;
      const char* member;
    } cases[] = {{Helper::Serialize(named), "Name"},
                 {Helper::Serialize(bio), "Gustos"},
                 {Helper::Serialize(label), "Texto"},
                 {Helper::Serialize(part), "Nombre"},
                 {Helper::Serialize(std::vector<std::string>{"Ana", t}), "string"},
                 {Helper::Serialize(std::vector<ItemIndividual>{ItemIndividual(0, t, "ojos", 1, false)}), "Nombre"}};
    for (const auto& c : cases) {
      ASSERT_FALSE(c.written) << c.member;
      EXPECT_NE(c.written.error().find(std::string("cannot write ") + c.member + ": the text "), std::string::npos)
          << c.written.error();
    }
  }
  // What XML can carry is written and reads back as it was.
  for (const std::string t : {"tab\there", "cr\rlf\r\n", "del \x7F", "\xEF\xBF\xBD"}) {
    auto written = Helper::Serialize(std::vector<std::string>{t});
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(*Helper::Deserialize<std::vector<std::string>>(*written), std::vector<std::string>{t});
  }
}

TEST(HelperStrict, SizeLimitsAreRefusedBeforeParsingWithTheLimitNamed) {
  // A generated 5 MB document: refused from its size alone.
  std::string big = "<Personaje><Name>" + std::string(5u << 20, 'a') + "</Name></Personaje>";
  auto t0 = std::chrono::steady_clock::now();
  auto r = Helper::Deserialize<Personaje>(big);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("the document is 5.0 MB; documents over 4.0 MB are not accepted"), std::string::npos)
      << r.error();
  EXPECT_LT(ms, 5.0) << "refusing must not read the document";
  // The writer will not make a document the reader would refuse.
  auto w = Helper::Serialize(Personaje(std::string(5u << 20, 'a')));
  ASSERT_FALSE(w);
  EXPECT_NE(w.error().find("over 4.0 MB"), std::string::npos) << w.error();

  auto stickers = [](size_t n) {
    std::string doc = "<Personaje><ObjetosD>";
    for (size_t i = 0; i < n; ++i) doc += "<ObjetoDragable/>";
    return doc + "</ObjetosD></Personaje>";
  };
  EXPECT_TRUE(Helper::Deserialize<Personaje>(stickers(10000)));
  auto many = Helper::Deserialize<Personaje>(stickers(10001));
  ASSERT_FALSE(many);
  EXPECT_NE(many.error().find("more than 10,000 stickers"), std::string::npos) << many.error();
  // Counted across repeated lists too.
  std::string halves = "<Personaje>";
  for (int k = 0; k < 2; ++k) {
    halves += "<Elementos>";
    for (int i = 0; i < 5001; ++i) halves += "<Elemento/>";
    halves += "</Elementos>";
  }
  auto split = Helper::Deserialize<Personaje>(halves + "</Personaje>");
  ASSERT_FALSE(split);
  EXPECT_NE(split.error().find("more than 10,000 parts"), std::string::npos) << split.error();

  Personaje p("Ana");
  p.SetElementos(Personaje::ListaElementos(10001, Elemento("piel_1")));
  auto tooMany = Helper::Serialize(p);
  ASSERT_FALSE(tooMany);
  EXPECT_NE(tooMany.error().find("at most 10,000"), std::string::npos) << tooMany.error();
}

}  // namespace
