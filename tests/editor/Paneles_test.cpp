// Category panels, the category bar's highlights and tools, and the
// position control, driven through the real buttons of the Editor scene.
#include <map>

#include "editor/BotonPanelPartes.h"
#include "editor/EditorFixture.h"
#include "platform/audio/AudioSource.h"

namespace tav::test {
namespace {

using PanelTest = EditorTest;

std::vector<std::shared_ptr<ItemIndividual>> Owned(ControlJuego* cj, const std::string& cat) {
  std::vector<std::shared_ptr<ItemIndividual>> out;
  for (auto& i : cj->itemsCompra)
    if (i->Categoria() == cat) out.push_back(i);
  return out;
}

TEST_F(PanelTest, PanelStartsWithTheNoneEntryOrTheFirstSpriteOrTheUpload) {
  struct Case {
    const char* key;
    const char* firstEntry;
    const char* firstButtonSprite;
  } cases[] = {
      {"piel", "panelpiel_0", "piel_0"},       {"ojos", "panelojos_0", "ojos_0"},
      {"extra", "panelextra_0", "extra_0"},    {"animal", "panelanimal_0", "animal_0"},
      {"fondo", "fondo_none", "subirFondo"},   {"cejas", "cejas_none", "mascara"},
      {"sostener", "sostener_none", "mascara"},
  };
  for (const auto& c : cases) {
    Open(c.key);
    auto e = Entries(c.key);
    ASSERT_FALSE(e.empty()) << c.key;
    EXPECT_EQ(e.front(), c.firstEntry) << c.key;
    GameObject* entry = Scene::Current().Find("PANEL" + std::string(c.key))->child(0);
    ASSERT_EQ(entry->childCount(), 1u);
    GameObject* btn = entry->child(0);
    EXPECT_EQ(btn->name(), e.front() == c.firstEntry && std::string(c.firstEntry).find("none") != std::string::npos
                               ? std::string(c.firstEntry)
                               : std::string(c.firstEntry).substr(5))
        << c.key;
    EXPECT_EQ(Slot::SpriteName(btn), c.firstButtonSprite) << c.key;
  }
}

TEST_F(PanelTest, LargestPanelListsNoneFreeThenOwnedPremiumInCatalogueOrder) {
  Open("camiseta");
  auto owned = Owned(cj, "camiseta");
  ASSERT_FALSE(owned.empty());
  auto e = Entries("camiseta");
  ASSERT_EQ(e.size(), 1 + 20 + owned.size());
  EXPECT_EQ(e[0], "camiseta_none");
  for (int i = 0; i < 20; ++i) EXPECT_EQ(e[static_cast<size_t>(1 + i)], "panelcamiseta_" + std::to_string(i));
  for (size_t j = 0; j < owned.size(); ++j)
    EXPECT_EQ(e[21 + j], "panelcamisetaCompra_" + std::to_string(owned[j]->Indice()));
  // Locked items are never listed.
  for (auto& i : cj->itemNoComprados) {
    if (i->Categoria() != "camiseta") continue;
    EXPECT_EQ(Obj("panelcamisetaCompra_" + std::to_string(i->Indice())), nullptr);
  }
  // Only one panel exists at a time.
  Open("gorro");
  EXPECT_EQ(Scene::Current().FindGameObjectsWithTag("pnlElemento").size(), 1u);
  EXPECT_EQ(Scene::Current().Find("PANELcamiseta"), nullptr);
}

TEST_F(PanelTest, OwnedItemOutsideItsSheetIsLeftOutWithALogLine) {
  cj->itemsCompra.push_back(std::make_shared<ItemIndividual>(999, "gorroCompra_999", "gorro", 100, true));
  Open("gorro");
  EXPECT_EQ(Obj("panelgorroCompra_999"), nullptr);
  EXPECT_TRUE(Log::Contains("gorroCompra_999 has index 999 outside its sheet"));
  EXPECT_EQ(Entries("gorro").size(), 1 + 12 + Owned(cj, "gorro").size() - 1);
}

TEST_F(PanelTest, PressingTheOpenCategoryAgainLeavesThePanelAsItIs) {
  Open("cabelloFrente");
  GameObject* panel = Scene::Current().FindWithTag("pnlElemento");
  GameObject* content = Scene::Current().Find("PANELcabelloFrente");
  content->transform().SetLocalPosition(content->transform().localPosition() + Vec3{0, 300, 0});
  Vec3 scrolled = content->transform().localPosition();
  Frames(120);  // let the click sound end
  Press("BtncabelloFrente");
  EXPECT_EQ(Scene::Current().FindWithTag("pnlElemento"), panel);
  EXPECT_EQ(content->transform().localPosition(), scrolled);
  EXPECT_TRUE(Obj("ControlJuego")->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(PanelTest, TextLabelPanelReplacesTheCategoryPanelAndBack) {
  Open("cabelloFrente");
  Open("letras");
  EXPECT_EQ(Scene::Current().Find("PANELcabelloFrente"), nullptr);
  EXPECT_TRUE(Obj("ScrollRectOpcionesletras")->activeSelf());
  EXPECT_EQ(Scene::Current().FindWithTag("panel"), nullptr);
  Open("ojos");
  EXPECT_FALSE(Obj("ScrollRectOpcionesletras")->activeSelf());
  EXPECT_NE(Scene::Current().Find("PANELojos"), nullptr);
}

TEST_F(PanelTest, ToolsFollowTheOpenCategory) {
  struct Case {
    const char* key;
    bool position, colour;
  } cases[] = {
      {"cabelloFrente", true, true}, {"letras", false, false}, {"broche", false, false}, {"fondo", false, false},
      {"cola", true, true},          {"camiseta", true, false}, {"sostener", true, false}, {"ojos", true, true},
  };
  EXPECT_FALSE(Obj("btnGirar")->activeSelf());
  for (const auto& c : cases) {
    Open(c.key);
    EXPECT_EQ(Obj("pposicion")->activeSelf(), c.position) << c.key;
    EXPECT_EQ(Obj("btnColor")->activeSelf(), c.colour) << c.key;
    EXPECT_TRUE(Obj("btnGirar")->activeSelf()) << c.key << ": once shown the flip button stays";
  }
  // The second colour button keeps its state for colourable categories and
  // goes with btnColor for the others.
  Press("btnColor");
  EXPECT_TRUE(Obj("btnInfoColor")->activeSelf());
  Open("cejas");
  EXPECT_TRUE(Obj("btnInfoColor")->activeSelf());
  Open("boca");
  EXPECT_FALSE(Obj("btnInfoColor")->activeSelf());
  EXPECT_FALSE(Obj("btnColor")->activeSelf());
}

TEST_F(PanelTest, PressedCategoryButtonIsHighlightedAndThePreviousOneReset) {
  Open("cabelloFrente");
  EXPECT_EQ(SpriteOf("BtncabelloFrente"), "fondo_3");
  Open("ojos");
  EXPECT_EQ(SpriteOf("BtncabelloFrente"), "botones_53");
  EXPECT_EQ(SpriteOf("Btnojos"), "fondo_3");
  EXPECT_FALSE(Obj("ScrollRectOpcionescabelloFrente"));
  EXPECT_TRUE(Obj("ScrollRectOpcionesojos")->activeInHierarchy());
}

TEST_F(PanelTest, ShopAndConfirmButtonsAreNeverRememberedOrReset) {
  BotonPanelPartes* bp = BotonPanelPartes::Instance();
  ASSERT_NE(bp, nullptr);
  Open("ojos");
  auto select = [](const std::string& name) {
    GameObject* go = Scene::Current().CreateObject(name, Obj("Canvas"));
    go->AddComponent<Image>().sprite = Resources::LoadSprite("UI/boton");
    EventSystem::current()->SetSelectedGameObject(go);
    return go;
  };
  GameObject* comprar = select("btnComprar3");
  bp->MostrarPanel("ojos");
  EXPECT_FALSE(bp->nombreBotonAnterior.has_value());
  EXPECT_EQ(Slot::SpriteName(comprar), "boton");
  EXPECT_EQ(SpriteOf("Btnojos"), "botones_53") << "the previous highlight is reset";

  GameObject* confirmar = select("btnConfirmar");
  bp->MostrarPanel("ojos");
  EXPECT_EQ(bp->nombreBotonAnterior, "btnConfirmar");
  EXPECT_EQ(Slot::SpriteName(confirmar), "boton");
  Open("cejas");
  EXPECT_EQ(Slot::SpriteName(confirmar), "boton") << "a remembered btnConfirmar is not reset";
  EXPECT_EQ(SpriteOf("Btncejas"), "fondo_3");
}

TEST_F(PanelTest, PositionControlMovesTheOpenSlotOneUnitAndBackToItsStartHeight) {
  Open("cabelloFrente");
  const Vec3 start = PosOf("cabelloFrente");
  Press("btnArriba");
  Press("btnArriba");
  EXPECT_EQ(PosOf("cabelloFrente"), start + Vec3(0, 2, 0));
  Press("btnAbajo");
  EXPECT_EQ(PosOf("cabelloFrente"), start + Vec3(0, 1, 0));
  Obj("cabelloFrente")->transform().SetLocalPosition({5, start.y + 1, 3});
  Press("btnPosicionInicial");
  EXPECT_EQ(PosOf("cabelloFrente"), Vec3(5, start.y, 3)) << "only the height goes back";
  EXPECT_EQ(PosOf("cabelloAtras"), ControlJuego::pInicial().at("cabelloAtras"));

  // The held object has no start position: going back does nothing.
  Open("sostener");
  const Vec3 held = PosOf("sostener");
  Press("btnArriba");
  Press("btnPosicionInicial");
  EXPECT_EQ(PosOf("sostener"), held + Vec3(0, 1, 0));
  // No category open: nothing moves.
  Open("letras");
  cj->moverItem(1);
  EXPECT_EQ(PosOf("sostener"), held + Vec3(0, 1, 0));
}

TEST_F(PanelTest, MovingTheEyesMovesTheirWhitesAndPupilsWithThem) {
  const char* layers[] = {"ojos", "sclera", "pupila"};
  std::map<std::string, Vec3> start;
  for (const char* l : layers) start[l] = PosOf(l);
  Open("ojos");
  Press("btnArriba");
  Press("btnArriba");
  Press("btnAbajo");
  for (const char* l : layers) EXPECT_EQ(PosOf(l), start[l] + Vec3(0, 1, 0)) << l;
  Press("btnPosicionInicial");
  for (const char* l : layers) EXPECT_EQ(PosOf(l), start[l]) << l;
  // Other parts still move alone.
  Open("cejas");
  Press("btnArriba");
  EXPECT_EQ(PosOf("sclera"), start["sclera"]);
}

}  // namespace
}  // namespace tav::test
