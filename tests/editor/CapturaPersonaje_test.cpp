// Capture, rebuild and reset of the character record against the real
// editor scene.
#include "editor/CapturaPersonaje.h"

#include "catalog/Categorias.h"
#include "editor/EditorFixture.h"
#include "media/PNGUploader.h"
#include "platform/files/AppFolders.h"

namespace tav::test {
namespace {

class CapturaTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    files::SetDataFolder(dir_.path());
  }
  static size_t Dragables() { return Scene::Current().FindGameObjectsWithTag("dragable").size(); }
  static Personaje::ListaObjetos UnSticker() { return {std::make_shared<ObjetoDragable>(300.0f, 900.0f, "broche_2")}; }
  // Every slot's sprite, tint, flip and position, by key.
  struct Estado {
    std::string sprite;
    Color tint;
    bool girado;
    Vec3 pos;
    float tilt;
    bool operator==(const Estado&) const = default;
  };
  static std::map<std::string, Estado> Escena() {
    std::map<std::string, Estado> m;
    auto add = [&](std::string_view k) {
      GameObject* g = Obj(std::string(k));
      m[std::string(k)] = {Slot::SpriteName(g), Slot::Color(g), Slot::Girado(g), g->transform().localPosition(),
                           g->transform().localEulerAngles().z};
    };
    for (auto k : Categorias::kSlots) add(k);
    for (auto k : Categorias::kOtrosSlots) add(k);
    return m;
  }
  static Elemento Entrada(const std::string& cat, const std::string& nombre, ::Color c = {}, bool rotado = false,
                          Vector3 pos = {}) {
    return Elemento(nombre, c, cat, rotado, pos);
  }
  void Colocar(Personaje::ListaElementos lista) {
    Personaje p("Ana");
    p.SetElementos(std::move(lista));
    cj->colocarPersonaje(p);
  }
};

TEST_F(CapturaTest, ResetAppliesTheDefaultCharacterAndCaptureRecordsItInOrder) {
  const auto inicio = Escena();
  ASSERT_NE(inicio.at("zapatos").sprite, "mascara") << "the editor starts with shoes on";
  cj->ponerItem("zapatos", "mascara");
  cj->rotarObjetoActivo("cabelloFrente");
  Obj("boca")->transform().SetLocalPosition({3, 9, 0});
  Slot::SetColor(Obj("cejas"), Color(0.2f, 0.3f, 0.4f, 1));
  cj->ponerItem("vestido", "vestido_3");
  Obj("zapatos")->transform().SetLocalPosition({0, -4, 0});
  cj->ponerItem("adorno", "adorno_1");
  const std::string adorno = SpriteOf("adorno");
  cj->colocarObjetoDragrable(UnSticker());
  Frames(1);
  ASSERT_EQ(Dragables(), 1u);
  Personaje& p = cj->personajeRef();
  p.SetName("Ana");
  p.SetEdad("16");
  p.SetGustos("tea");
  p.SetDisgustos("rain");
  p.SetResumen("hi");

  Press("btnReset");

  const std::map<std::string, std::string> defecto = {
      {"pupila", "pupila_0"},      {"cejas", "cejas_15"},
      {"nariz", "nariz_7"},        {"cuernos", "mascara"},
      {"ojos", "ojos_0"},          {"sclera", "sclera_0"},
      {"boca", "boca_29"},         {"piel", "piel_0"},
      {"cabelloAtras", "mascara"}, {"cabelloFrente", "cabelloFrente_35"},
      {"cachetes", "mascara"},     {"camiseta", "camiseta_0"},
      {"manos", "mascara"},        {"colitas", "mascara"},
      {"orejas", "mascara"},       {"gorro", "mascara"},
      {"lentes", "mascara"},       {"collar", "mascara"},
      {"alas", "mascara"},         {"fondo", "fondo_0"}};
  for (const auto& [slot, sprite] : defecto) EXPECT_EQ(SpriteOf(slot), sprite) << slot;
  EXPECT_EQ(SpriteOf("adorno"), adorno) << "the reset leaves the ornament alone";
  for (auto k : Categorias::kOtrosSlots)
    EXPECT_EQ(SpriteOf(std::string(k)), inicio.at(std::string(k)).sprite) << k << ": the look the editor starts with";
  EXPECT_EQ(PosOf("boca"), ControlJuego::pInicial().at("boca"));
  EXPECT_EQ(PosOf("zapatos"), Vec3(0, 0, 0));
  EXPECT_TRUE(Slot::Girado(Obj("cabelloFrente"))) << "a reset never unflips";
  Frames(1);
  EXPECT_EQ(Dragables(), 0u);
  EXPECT_FALSE(p.Name() || p.Edad() || p.Gustos() || p.Disgustos() || p.Resumen());
  ASSERT_TRUE(p.Elementos());
  EXPECT_TRUE(p.Elementos()->empty());

  p.SetName("Ana");
  cj->construirPersonaje();
  const auto& el = *p.Elementos();
  std::vector<std::string> orden;
  for (auto k : Categorias::kSlots)
    if (k != "broche") orden.emplace_back(k);
  for (auto k : Categorias::kOtrosSlots) orden.emplace_back(k);
  ASSERT_EQ(el.size(), orden.size());
  for (size_t i = 0; i < el.size(); ++i) {
    const std::string& key = orden[i];
    SCOPED_TRACE(key);
    EXPECT_EQ(el[i].Categoria(), key);
    EXPECT_EQ(el[i].Nombre(), SpriteOf(key));
    if (key != "fondo") {
      EXPECT_EQ(el[i].Color(), (::Color{255, 255, 255, 1}));
    }
    EXPECT_EQ(el[i].Rotado(), key == "cabelloFrente");
  }
  EXPECT_EQ(el[12].Categoria(), "fondo");
  EXPECT_EQ(el[12].Color(), (::Color{1, 1, 1, 1})) << "the background keeps its tint";
}

TEST_F(CapturaTest, CaptureThenRebuildReproducesADressedCharacter) {
  Open("cabelloFrente");
  Press("cabelloFrente_5");
  Press("btnGirar");
  Press("btnArriba");
  Slot::SetColor(Obj("cabelloFrente"), Color(0.1f, 0.6f, 0.9f, 1));
  cj->ponerItem("ojos", "ojosCompra_4");
  cj->ponerItem("vestido", "vestido_2");
  cj->ponerItem("zapatos", "zapatos_5");
  cj->ponerItem("animal", "animal_3");
  cj->ponerItem("cola", "cola_1");
  Slot::SetColor(Obj("cola"), Color(0.9f, 0.2f, 0.2f, 1));
  cj->ponerItem("sostener", "sostener_1");
  Open("sostener");
  Press("btnGirar");
  Obj("animal")->transform().SetLocalPosition({20, -30, 0});
  cj->colocarObjetoDragrable(UnSticker());
  Frames(1);
  const auto antes = Escena();
  cj->personajeRef().SetName("Ana");
  cj->construirPersonaje();
  cj->agregarObjetoDragrable();
  Personaje guardado = cj->personajeRef().Clone();

  Press("btnReset");
  Press("btnRandom");
  for (auto k : {"cabelloFrente", "animal"}) {
    Obj(k)->transform().SetLocalPosition({7, 7, 0});
    Obj(k)->transform().SetLocalRotation(Quat(0, 0, 0, 1));
  }
  cj->SetPersonaje(std::make_shared<Personaje>(guardado));
  cj->colocarPersonaje(guardado);
  Frames(1);

  const auto despues = Escena();
  for (const auto& [key, e] : antes) {
    SCOPED_TRACE(key);
    const Estado& d = despues.at(key);
    EXPECT_EQ(d.sprite, e.sprite);
    EXPECT_EQ(d.tint, e.tint);
    EXPECT_EQ(d.girado, e.girado);
    EXPECT_EQ(d.pos, e.pos) << "a slot at its start comes back to its start";
    EXPECT_NEAR(d.tilt, e.tilt, 1e-3);
  }
  EXPECT_EQ(Dragables(), 1u);
}

// Every slot of the scene starts at (0, 0, 0), so a part saved unmoved is
// recorded as zero: loading it puts the part back at its start instead of
// keeping where the previous character had moved it.
TEST_F(CapturaTest, LoadingAnUnmovedCharacterPutsMovedPartsBackAtTheirStart) {
  cj->personajeRef().SetName("Base");
  cj->construirPersonaje();
  Personaje base = cj->personajeRef().Clone();
  Open("cabelloFrente");
  Press("btnArriba");
  Press("btnArriba");
  Obj("zapatos")->transform().SetLocalPosition({0, -4, 0});
  ASSERT_NE(PosOf("cabelloFrente"), ControlJuego::pInicial().at("cabelloFrente"));
  cj->SetPersonaje(std::make_shared<Personaje>(base));
  cj->colocarPersonaje(base);
  EXPECT_EQ(PosOf("cabelloFrente"), ControlJuego::pInicial().at("cabelloFrente"));
  EXPECT_EQ(PosOf("zapatos"), Vec3(0, 0, 0)) << "the further wearables too";
}

TEST_F(CapturaTest, RebuildEdgeCases) {
  const Color tinte(0.3f, 0.4f, 0.5f, 1);
  Slot::SetColor(Obj("boca"), tinte);
  Slot::SetColor(Obj("cejas"), tinte);
  cj->rotarObjetoActivo("nariz");
  Obj("gorro")->transform().SetLocalPosition({1, 2, 0});
  Log::Clear();
  Colocar({Entrada("boca", "boca_3"), Entrada("cejas", "cejas_2"), Entrada("nariz", "nariz_1", {}, false),
           Entrada("noExiste", "noExiste_1"), Entrada("gorro", "gorro_2", {}, true, {})});
  EXPECT_EQ(TintOf("boca"), tinte) << "an all-zero colour leaves a plain slot's tint";
  EXPECT_EQ(TintOf("cejas"), Color(0, 0, 0, 0)) << "a colourable slot takes the recorded colour as it is";
  EXPECT_TRUE(Slot::Girado(Obj("nariz"))) << "a false flag never unflips";
  EXPECT_TRUE(Log::Contains("noExiste")) << "a slot missing from the scene is logged";
  EXPECT_EQ(SpriteOf("gorro"), "gorro_2") << "entries after a missing slot still apply";
  EXPECT_TRUE(Slot::Girado(Obj("gorro")));
  EXPECT_EQ(PosOf("gorro"), ControlJuego::pInicial().at("gorro")) << "a zero position is the slot's start";

  // Records without a pupil entry take the eyes' free pupil.
  struct {
    const char* ojos;
    const char* pupila;
  } casos[] = {{"ojos_0", "pupila_0"},
               {"ojos_5", "pupila_5"},
               {"ojosCompra_3", "pupila_3"},
               {"ojosCompra_9", "pupila_0"},
               {"ojos_x", "pupila_0"}};
  for (const auto& c : casos) {
    cj->ponerItem("pupila", "pupila_7");
    Colocar({Entrada("ojos", c.ojos)});
    EXPECT_EQ(SpriteOf("pupila"), c.pupila) << c.ojos;
  }
  // An old record of only the slot list leaves the further wearables alone.
  cj->ponerItem("vestido", "vestido_1");
  Colocar({Entrada("piel", "piel_1")});
  EXPECT_EQ(SpriteOf("vestido"), "vestido_1");
}

// Follows a picked picture from the slot to a file at capture, back into the slot on load, and
// then through a load whose file is gone.
TEST_F(CapturaTest, PickedBackgroundIsStoredUnderTheNameAndComesBackOnLoad) {
  // A 40 × 20 picture in the background slot, as a pick leaves it.
  imaging::RgbaImage img;
  img.width = 40;
  img.height = 20;
  img.rgba.assign(40 * 20 * 4, 0);
  // Four bytes per pixel: red becomes 200 and alpha 255, while green and blue stay 0, giving an
  // opaque dark red picture.
  for (size_t i = 0; i < img.rgba.size(); i += 4) {
    img.rgba[i] = 200;
    img.rgba[i + 3] = 255;
  }
  Slot::SetSprite(Obj("fondo"), PNGUploader::SpriteFondo(img, 1.0f));
  ASSERT_EQ(SpriteOf("fondo"), "LoadedFondo");
  // The slash and dots would point outside the folder if used as they are. In the file name the
  // slash becomes %2F and each dot %2E.
  cj->personajeRef().SetName("Ana/..");
  cj->construirPersonaje();
  const std::string archivo = dir_ / "Ana%2F%2E%2E_LoadedFondo.JPG";
  ASSERT_TRUE(std::filesystem::exists(archivo)) << "the name goes through the safe file stem";

  Personaje guardado = cj->personajeRef().Clone();
  // Another background goes on first, so finding LoadedFondo afterwards proves that it was loaded
  // from the file.
  cj->ponerItem("fondo", "fondo_2");
  cj->colocarPersonaje(guardado);
  tav::SpritePtr sp = Slot::Sprite(Obj("fondo"));
  ASSERT_NE(sp, nullptr);
  EXPECT_EQ(sp->name, "LoadedFondo");
  // The square's side is the shorter edge, 20, and it starts at (40 - 20) / 2 = 10. Only the
  // rectangle is cropped; the texture keeps its full width of 40.
  EXPECT_EQ(sp->rect, (RectI{10, 0, 20, 20})) << "the centred square of the 40 × 20 picture covers the field";
  const auto* tex = TextureStore::Get(sp->texture);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width, 40);
  // JPEG is lossy, so the red value may come back a little off 200.
  EXPECT_NEAR(tex->rgba[0], 200, 8);

  // Without its file the background stays as it is.
  std::filesystem::remove(archivo);
  // The record still names LoadedFondo, but with the file removed the load must keep fondo_2 and
  // not empty the slot.
  cj->ponerItem("fondo", "fondo_2");
  cj->colocarPersonaje(guardado);
  EXPECT_EQ(SpriteOf("fondo"), "fondo_2");
}

}  // namespace
}  // namespace tav::test
