// Share codes and character files: round trips of a dressed character and
// the refusals of what is not one.
#include "data/CodigoPersonaje.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <pugixml.hpp>

#include "data/ArchivoPersonaje.h"
#include "data/Base64.h"
#include "data/Helper.h"

namespace {

Personaje Vestido() {
  Personaje p(std::string("Ana"));
  p.SetEdad(std::string("17"));
  p.SetGustos(std::string("tea & <cake>"));
  p.SetResumen(std::string("さくら 🌸"));
  p.SetElementos(Personaje::ListaElementos{
      Elemento(std::string("cabelloFrente_5"), ::Color{0.31f, 0.42f, 0.9f, 1}, std::string("cabelloFrente"), true,
               ::Vector3{0, 2, 0}),
      Elemento(std::string("ojosCompra_3"), ::Color{255, 255, 255, 1}, std::string("ojos"), false, ::Vector3{0, -1, 0}),
      Elemento(std::string("vestido_2"), ::Color{1, 1, 1, 1}, std::string("vestido"), false, ::Vector3{}),
      Elemento(std::string("LoadedFondo"), ::Color{1, 1, 1, 1}, std::string("fondo"), false, ::Vector3{})});
  p.SetObjetosD(
      Personaje::ListaObjetos{std::make_shared<ObjetoDragable>(12.5f, -40.25f, "broche_3"),
                              std::make_shared<ObjetoDragableLetra>(100.0f, 200.0f, "textoDrag2", "arial", "Hi!", 40)});
  return p;
}

// Records are compared through their serialized form, so a difference in any stored field shows.
std::string Doc(const Personaje& p) { return *Helper::Serialize(p); }

// Eight lower-case hex digits padded with zeros, as the tail of a code needs; the ninth char holds
// the terminator.
std::string Crc8(const std::vector<unsigned char>& b) {
  char s[9];
  std::snprintf(s, sizeof s, "%08x", static_cast<unsigned>(crc32(0L, b.data(), static_cast<uInt>(b.size()))));
  return s;
}

TEST(CodigoPersonajeTest, ACodeBringsBackTheSameRecordAndStaysShort) {
  const Personaje p = Vestido();
  auto code = CodigoPersonaje::Codificar(p);
  ASSERT_TRUE(code) << code.error();
  EXPECT_EQ(code->rfind("TV1-", 0), 0u);
  EXPECT_LT(code->size(), 600u);
  // Letters, digits, - and _ alone, so a code can stand in a link without escaping.
  for (char c : *code) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') << c;
  auto back = CodigoPersonaje::Decodificar(*code);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(Doc(*back), Doc(p));
  // Wrapped by a mail program, it still reads.
  std::string wrapped = *code;
  // Breaks the text after every 60 characters. The step is 61 because the inserted break takes a
  // place too: 60, 121, 182.
  for (size_t i = 60; i < wrapped.size(); i += 61) wrapped.insert(i, "\n");
  ASSERT_TRUE(CodigoPersonaje::Decodificar("  " + wrapped + "\n"));
  EXPECT_EQ(*CodigoPersonaje::Codificar(*back), *code) << "code -> record -> code is stable";
}

TEST(CodigoPersonajeTest, WhatIsNoGoodCodeIsRefusedWithItsReason) {
  const std::string code = *CodigoPersonaje::Codificar(Vestido());
  std::string altered = code;
  altered[10] = altered[10] == 'A' ? 'B' : 'A';
  // A payload that unpacks to far more than a character document.
  std::vector<unsigned char> bomb(deflateBound(nullptr, 6u << 20));
  {
    std::string zeros(6u << 20, 'a');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    z.next_out = bomb.data();
    z.avail_out = static_cast<uInt>(bomb.size());
    deflate(&z, Z_FINISH);
    bomb.resize(z.total_out);
    deflateEnd(&z);
  }
  const std::string bombCode =
      "TV1-" + Base64::Codificar(bomb.data(), bomb.size(), Base64::Alfabeto::Url) + "-" + Crc8(bomb);
  // Valid compressed bytes of something that is not a character.
  std::vector<unsigned char> notXml;
  {
    std::string text = "just some text";
    notXml.resize(64);
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(text.data());
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = notXml.data();
    z.avail_out = 64;
    deflate(&z, Z_FINISH);
    notXml.resize(z.total_out);
    deflateEnd(&z);
  }
  const std::string notXmlCode =
      "TV1-" + Base64::Codificar(notXml.data(), notXml.size(), Base64::Alfabeto::Url) + "-" + Crc8(notXml);
  // A good code's compressed stream with bytes after its end (checksum
  // made over all of them): what follows the stream is refused, not ignored.
  std::vector<unsigned char> trailing =
      *Base64::Decodificar(code.substr(4, code.size() - 4 - 9), Base64::Alfabeto::Url);
  trailing.insert(trailing.end(), {'e', 'x', 't', 'r', 'a'});
  const std::string trailingCode =
      "TV1-" + Base64::Codificar(trailing.data(), trailing.size(), Base64::Alfabeto::Url) + "-" + Crc8(trailing);
  struct {
    const char* what;
    std::string code;
    const char* says;
  } cases[] = {
      {"empty", "", "not a Tavrelo character code"},
      {"plain text", "hello there", "not a Tavrelo character code"},
      {"truncated", code.substr(0, code.size() / 2), "damaged or incomplete"},
      {"altered byte", altered, "damaged or incomplete"},
      {"bad checksum", code.substr(0, code.size() - 1) + (code.back() == '0' ? "1" : "0"), "damaged or incomplete"},
      {"newer version", "TV2" + code.substr(3), "newer version"},
      {"not base64", "TV1-abc$def-12345678", "damaged or incomplete"},
      {"bomb", bombCode, "more than any character needs"},
      {"not a document", notXmlCode, "does not hold a character"},
      {"data after the stream", trailingCode, "damaged or incomplete"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = CodigoPersonaje::Decodificar(c.code);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find(c.says), std::string::npos) << r.error();
  }
}

TEST(ArchivoPersonajeTest, FilesKeepTheDocumentAndThePictureAndStayWellFormed) {
  const Personaje p = Vestido();
  const std::string jpeg("\xFF\xD8\xFF\xE0 not really a picture \x00\x01\x02--", 31);
  for (bool conFondo : {false, true}) {
    SCOPED_TRACE(conFondo);
    auto file = ArchivoPersonaje::Escribir(p, conFondo ? std::optional<std::string>(jpeg) : std::nullopt);
    ASSERT_TRUE(file);
    pugi::xml_document xml;
    EXPECT_TRUE(xml.load_buffer(file->data(), file->size())) << "any XML reader opens it";
    // The file is UTF-8 and says so, so strict XML tools take it too; the
    // document is otherwise the stored one.
    const std::string utf16 = R"(<?xml version="1.0" encoding="utf-16"?>)";
    const std::string utf8 = R"(<?xml version="1.0" encoding="utf-8"?>)";
    ASSERT_EQ(file->rfind(utf8, 0), 0u) << file->substr(0, 60);
    EXPECT_EQ(utf16 + std::string(ArchivoPersonaje::SoloDocumento(*file)).substr(utf8.size()), Doc(p));
    auto back = ArchivoPersonaje::Leer(*file);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(Doc(back->personaje), Doc(p));
    EXPECT_EQ(back->fondoJpeg, conFondo ? std::optional<std::string>(jpeg) : std::nullopt);
  }
  // A plain character document (the old files' form) is a file without a
  // picture.
  auto plain = ArchivoPersonaje::Leer(Doc(p));
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->fondoJpeg);
}

TEST(ArchivoPersonajeTest, FilesThatAreNoCharacterAreRefused) {
  const std::string doc = Doc(Vestido());
  // The oversized case is a good document followed by 5 MiB of spaces, so size alone rules it out.
  // The damaged picture also follows a good document, but % is no Base64 character. The last case
  // declares entities, b made of six copies of a, and must be refused rather than read as a
  // record.
  struct {
    const char* what;
    std::string file;
    const char* says;
  } cases[] = {
      {"not XML", "hello", "not a character"},
      {"another document", "<?xml version=\"1.0\"?><Gato/>", "not a character"},
      {"truncated", doc.substr(0, doc.size() / 2), "not a character"},
      {"oversized", doc + std::string(5u << 20, ' '), "too large"},
      {"damaged picture", doc + "\n<!--tavrelo-fondo:%%%%-->\n", "picture is damaged"},
      {"entity bomb",
       "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY a \"aaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;\">]>"
       "<Personaje>&b;</Personaje>",
       "not a character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = ArchivoPersonaje::Leer(c.file);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find(c.says), std::string::npos) << r.error();
  }
}

}  // namespace
