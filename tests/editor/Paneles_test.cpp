// Category panels, the category bar's highlights and tools, and the
// position control, driven through the real buttons of the Editor scene.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "editor/BotonPanelPartes.h"
#include "editor/EditorFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/SpritePack.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tav::test {
namespace {

using PanelTest = EditorTest;

// Opens categories through the bar and reads the result back from the scene: entry names, sprites,
// tints, positions and which objects are active. Owned gives the premium items a panel should
// list, in the order of itemsCompra, which the tests also expect of the entries. DrawnOver and
// EntradasDe, further down, answer what covers an object and what an open panel holds.
std::vector<std::shared_ptr<ItemIndividual>> Owned(ControlJuego* cj, const std::string& cat) {
  std::vector<std::shared_ptr<ItemIndividual>> out;
  for (auto& i : cj->itemsCompra)
    if (i->Categoria() == cat) out.push_back(i);
  return out;
}

// Names of the shown pictures drawn after `o` (later in scene order) whose
// rectangles overlap o's: what covers it on screen.
std::vector<std::string> DrawnOver(GameObject* o) {
  std::vector<GameObject*> order;
  // Depth first, a parent before its children and the roots in turn, so a place in the list is a
  // place in the drawing order.
  std::function<void(GameObject*)> walk = [&](GameObject* g) {
    order.push_back(g);
    for (const auto& c : g->children()) walk(c.get());
  };
  for (const auto& r : Scene::Current().roots()) walk(r.get());
  auto overlap = [](GameObject* a, GameObject* b) {
    const Vec3 pa = a->transform().position(), pb = b->transform().position();
    const Vec2 sa = a->transform().size(), sb = b->transform().size();
    // Positions are taken as centres. Widths of 100 and 60 with centres 70 apart overlap, since
    // 140 < 160; at 80 apart 160 < 160 fails, so edges that just touch do not count. Both axes
    // must overlap.
    return std::fabs(pa.x - pb.x) * 2 < sa.x + sb.x && std::fabs(pa.y - pb.y) * 2 < sa.y + sb.y;
  };
  std::vector<std::string> out;
  bool after = false;
  for (GameObject* g : order) {
    if (g == o) {
      after = true;
      continue;
    }
    // Children of o are part of it and cannot cover it. Objects without an Image are not counted,
    // whatever else they draw.
    if (after && g->activeInHierarchy() && g->GetComponent<Image>() && !g->IsDescendantOf(o) && overlap(g, o))
      out.push_back(g->name());
  }
  return out;
}

TEST_F(PanelTest, PanelStartsWithTheNoneEntryOrTheFirstSpriteOrTheUpload) {
  struct Case {
    const char* key;
    const char* firstEntry;
    const char* firstButtonSprite;
  } cases[] = {
      {"piel", "panelpiel_0", "piel_0"},        {"ojos", "panelojos_0", "ojos_0"},
      {"extra", "panelextra_0", "extra_0"},     {"animal", "panelanimal_0", "animal_0"},
      {"fondo", "fondo_none", "subirFondo"},    {"cejas", "cejas_none", "mascara"},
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
  // One none entry at 0 and twenty free sprites at 1 to 20, so the owned premium items start at
  // 21.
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
  // One none entry, 12 free hats and the owned ones, less the item pushed above: Owned counts it,
  // the panel does not.
  EXPECT_EQ(Entries("gorro").size(), 1 + 12 + Owned(cj, "gorro").size() - 1);
}

TEST_F(PanelTest, PressingTheOpenCategoryAgainLeavesThePanelAsItIs) {
  Open("cabelloFrente");
  GameObject* panel = Scene::Current().FindWithTag("pnlElemento");
  GameObject* content = Scene::Current().Find("PANELcabelloFrente");
  // Scrolls the content away from where it was, so that a panel built afresh or put back to its
  // start would be noticed.
  content->transform().SetLocalPosition(content->transform().localPosition() + Vec3{0, 300, 0});
  Vec3 scrolled = content->transform().localPosition();
  Frames(120);  // let the click sound end
  Press("BtncabelloFrente");
  EXPECT_EQ(Scene::Current().FindWithTag("pnlElemento"), panel);
  EXPECT_EQ(content->transform().localPosition(), scrolled);
  // The first click has died away by now, so the sound comes from the second press: it leaves the
  // panel alone but still clicks.
  EXPECT_TRUE(Obj("ControlJuego")->GetComponent<AudioSource>()->isPlaying());
}

// The two kinds of panel are put away differently. The text-label panel stays in the scene and is
// switched on and off, so it is checked with activeSelf; a category's content is gone once another
// opens, so it is looked up and must be missing.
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
      {"cabelloFrente", true, true}, {"letras", false, true},   {"broche", false, false},  {"fondo", false, false},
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
  // fondo_3 is the picture of a highlighted bar button and botones_53 that of one at rest.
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
  // MostrarPanel learns which button was pressed from the event system's selection, so a
  // stand-alone object with the right name is enough to play that button. It gets a picture of its
  // own to show whether the highlight touches it.
  auto select = [](const std::string& name) {
    GameObject* go = Scene::Current().CreateObject(name, Obj("Canvas"));
    go->AddComponent<Image>().sprite = Resources::LoadSprite("UI/boton");
    EventSystem::current()->SetSelectedGameObject(go);
    return go;
  };
  GameObject* comprar = select("btnComprar3");
  bp->MostrarPanel("ojos");
  // After btnComprar3 no button is remembered, so the next call has none to reset. The earlier
  // Btnojos still loses its highlight in this call.
  EXPECT_FALSE(bp->nombreBotonAnterior.has_value());
  EXPECT_EQ(Slot::SpriteName(comprar), "boton");
  EXPECT_EQ(SpriteOf("Btnojos"), "botones_53") << "the previous highlight is reset";

  GameObject* confirmar = select("btnConfirmar");
  bp->MostrarPanel("ojos");
  // Unlike btnComprar3, this name is remembered, yet the button keeps its own picture. That makes
  // it the previous button when cejas opens next, where it must be passed over.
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
  // The arrows change only the height, so x = 5 and z = 3 can come from nowhere else; if they
  // survive, going back left them alone.
  Obj("cabelloFrente")->transform().SetLocalPosition({5, start.y + 1, 3});
  Press("btnPosicionInicial");
  EXPECT_EQ(PosOf("cabelloFrente"), Vec3(5, start.y, 3)) << "only the height goes back";
  // The back hair was not the open category, so it must still stand at its own start position.
  EXPECT_EQ(PosOf("cabelloAtras"), ControlJuego::pInicial().at("cabelloAtras"));

  // The held object has no start position: going back does nothing.
  Open("sostener");
  const Vec3 held = PosOf("sostener");
  Press("btnArriba");
  Press("btnPosicionInicial");
  EXPECT_EQ(PosOf("sostener"), held + Vec3(0, 1, 0));
  // No category open: nothing moves.
  Open("letras");
  // The position tool is hidden for letras, so the move is asked of the controller directly. The
  // held object was open just before and must not receive it.
  cj->moverItem(1);
  EXPECT_EQ(PosOf("sostener"), held + Vec3(0, 1, 0));
}

TEST_F(PanelTest, MovingTheEyesMovesTheirWhitesAndPupilsWithThem) {
  const char* layers[] = {"ojos", "sclera", "pupila"};
  std::map<std::string, Vec3> start;
  // Each layer is compared with its own start, not with the eyes, because the three need not begin
  // at the same place.
  for (const char* l : layers) start[l] = PosOf(l);
  Open("ojos");
  Press("btnArriba");
  Press("btnArriba");
  Press("btnAbajo");
  // Two up and one down leave one unit up, for the whites and pupils as much as for the eyes.
  for (const char* l : layers) EXPECT_EQ(PosOf(l), start[l] + Vec3(0, 1, 0)) << l;
  Press("btnPosicionInicial");
  for (const char* l : layers) EXPECT_EQ(PosOf(l), start[l]) << l;
  // Other parts still move alone.
  Open("cejas");
  Press("btnArriba");
  EXPECT_EQ(PosOf("sclera"), start["sclera"]);
}

// The entries of the open panel as (entry frame sprite, button) pairs.
struct Entrada {
  std::string marco;
  GameObject* boton;
};
// Gives an empty list when the panel is not open. Entries already destroyed but still listed as
// children are skipped, so a rebuilt panel is not counted twice. marco is empty when an entry has
// no frame picture, and boton is null when it has no button. The button pointers belong to the
// scene, so ask again after a press instead of keeping them.
std::vector<Entrada> EntradasDe(const std::string& key) {
  std::vector<Entrada> out;
  GameObject* content = Scene::Current().Find("PANEL" + key);
  if (!content) return out;
  for (auto& e : content->children()) {
    if (e->destroyed()) continue;
    auto* frame = e->GetComponent<Image>();
    GameObject* btn = nullptr;
    for (auto& ch : e->children())
      if (ch->GetComponent<Button>()) btn = ch.get();
    out.push_back({frame && frame->sprite ? frame->sprite->name : "", btn});
  }
  return out;
}

TEST_F(PanelTest, ColourablePartsShowInAColourAndTheWornItemIsFramed) {
  for (const char* key : {"cabelloFrente", "cabelloAtras", "colitas", "cola", "orejas", "cejas"}) {
    SCOPED_TRACE(key);
    Open(key);
    for (const Entrada& e : EntradasDe(key)) {
      ASSERT_NE(e.boton, nullptr);
      // The none entry shows its own picture and not a part, so it carries no tint to check.
      if (e.boton->name().find("none") != std::string::npos) continue;
      const Color c = e.boton->GetComponent<Image>()->color;
      // In a grey the three channels are equal and the spread is 0, whatever the brightness. A
      // spread above 0.15 means a visible colour without tying the test to a hue; the tint set
      // below, for example, has 0.9 - 0.2 = 0.7.
      const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
      EXPECT_GT(hi - lo, 0.15f) << e.boton->name() << " is drawn untinted grey";
      EXPECT_EQ(c.a, 1.0f);
    }
  }
  // The thumbnails follow a new tint of the part while its panel is open.
  Open("cabelloFrente");
  Slot::SetColor(Obj("cabelloFrente"), {0.9f, 0.2f, 0.3f, 1});
  // The tint is set on the slot behind the panel's back, so the open panel needs a frame to take
  // it over.
  Frames(1);
  EXPECT_EQ(Obj("cabelloFrente_3")->GetComponent<Image>()->color, Color(0.9f, 0.2f, 0.3f, 1));

  // Exactly the worn entry has the worn frame, and it moves with a pick; the
  // none entry shows its own picture, framed while nothing is worn.
  auto framed = [](const std::string& key) {
    std::vector<std::string> out;
    for (const Entrada& e : EntradasDe(key))
      if (e.marco.find("Puesto") != std::string::npos) out.push_back(e.boton->name());
    return out;
  };
  // Item buttons are named after their sprites, so the name of the worn sprite is also the name of
  // the button to be framed.
  EXPECT_EQ(framed("cabelloFrente"), std::vector<std::string>{SpriteOf("cabelloFrente")});
  Press("cabelloFrente_5");
  EXPECT_EQ(framed("cabelloFrente"), std::vector<std::string>{"cabelloFrente_5"});
  Press("cabelloFrente_none");
  EXPECT_EQ(framed("cabelloFrente"), std::vector<std::string>{"cabelloFrente_none"});
  // The none entry is at place 0 and has its own pair of frames: marcoNingunoPuesto while nothing
  // is worn, marcoNinguno once something is.
  EXPECT_EQ(EntradasDe("cabelloFrente").at(0).marco, "marcoNingunoPuesto");
  Press("cabelloFrente_2");
  EXPECT_EQ(EntradasDe("cabelloFrente").at(0).marco, "marcoNinguno");
}

TEST_F(PanelTest, SmallPartsShareOneFrameSoTheyKeepOneScale) {
  for (const char* key : {"nariz", "boca", "ojos"}) {
    SCOPED_TRACE(key);
    Open(key);
    RectI frame{};
    for (const Entrada& e : EntradasDe(key)) {
      if (e.boton->name().find("none") != std::string::npos) continue;
      const SpritePtr sp = e.boton->GetComponent<Image>()->sprite;
      ASSERT_TRUE(sp);
      // Width 0 means no picture was seen yet: the first one sets the frame size that the rest of
      // this panel must match. It starts afresh for each key, so two panels may use different
      // frames.
      if (frame.w == 0) frame = {0, 0, sp->frame.w, sp->frame.h};
      EXPECT_EQ(sp->frame.w, frame.w) << sp->name;
      EXPECT_EQ(sp->frame.h, frame.h) << sp->name;
      // Smaller than the character's frame (not a speck), and the picture
      // lies wholly inside it.
      EXPECT_LT(sp->frame.w, 512) << sp->name;
      EXPECT_GE(sp->frame.x, 0);
      EXPECT_GE(sp->frame.y, 0);
      // frame.x and frame.y are the picture's offset inside its frame. A picture 100 wide at
      // offset 20 needs a frame at least 120 wide.
      EXPECT_LE(sp->frame.x + sp->rect.w, sp->frame.w);
      EXPECT_LE(sp->frame.y + sp->rect.h, sp->frame.h);
    }
  }
}

TEST_F(PanelTest, HandWearShowsOneHandLargeAndTallThumbnailsKeepAirAboveAndBelow) {
  // Worn at both wrists (or cheeks), hand wear and blush framed whole would
  // be two specks: the shared frame holds one side, narrower than the two
  // sides of a piece.
  for (const char* key : {"manos", "guantes", "cachetes"}) {
    SCOPED_TRACE(key);
    const SpritePtr whole = Resources::LoadSprite(std::string("Sprites/") + key + "/" + key + "_0");
    ASSERT_TRUE(whole && whole->rect.w > 0);
    Open(key);
    for (const Entrada& e : EntradasDe(key)) {
      if (e.boton->name().find("none") != std::string::npos) continue;
      const SpritePtr sp = e.boton->GetComponent<Image>()->sprite;
      ASSERT_TRUE(sp);
      EXPECT_LT(sp->frame.w, whole->rect.w) << sp->name;
      EXPECT_GE(sp->frame.x, 0);
      EXPECT_LE(sp->frame.x + sp->rect.w, sp->frame.w) << sp->name;
    }
  }
  // A hat about as tall as wide or taller (the hood, bunny ears) would touch
  // the frame's rounded corners; wide ones keep filling their width.
  Open("gorro");
  int tall = 0;
  for (const Entrada& e : EntradasDe("gorro")) {
    if (e.boton->name().find("none") != std::string::npos) continue;
    const SpritePtr sp = e.boton->GetComponent<Image>()->sprite;
    ASSERT_TRUE(sp && sp->rect.h > 0);
    if (10 * sp->rect.h >= 9 * sp->rect.w) {
      ++tall;
      EXPECT_GE(sp->frame.y * 20, sp->rect.h) << sp->name << ": no air above";
      EXPECT_GE((sp->frame.h - sp->frame.y - sp->rect.h) * 20, sp->rect.h) << sp->name << ": no air below";
    } else {
      EXPECT_EQ(sp->frame, (RectI{0, 0, sp->rect.w, sp->rect.h})) << sp->name;
    }
  }
  EXPECT_GT(tall, 0) << "the hat set has tall hats";
}

// Drawn (alpha > 0) or not, for each pixel of `sp`'s picture, rows top to
// bottom; empty when its pixels cannot be read.
std::vector<std::vector<bool>> Dibujado(const Sprite& sp) {
  const TextureStore::Entry* e = TextureStore::Get(sp.texture);
  if (!e || e->bytes == 0) return {};
  std::vector<uint32_t> px(static_cast<size_t>(e->width) * static_cast<size_t>(e->height));
  std::string error;
  if (!DecodePackChunk({e->file, e->offset, e->bytes, e->width, e->height}, px.data(), e->width * 4, error)) return {};
  std::vector<std::vector<bool>> out(static_cast<size_t>(sp.rect.h), std::vector<bool>(static_cast<size_t>(sp.rect.w)));
  for (int y = 0; y < sp.rect.h; ++y)
    for (int x = 0; x < sp.rect.w; ++x)
      out[static_cast<size_t>(y)][static_cast<size_t>(x)] =
          (px[static_cast<size_t>((sp.rect.y + y) * e->width + sp.rect.x + x)] >> 24) != 0;
  return out;
}

TEST_F(PanelTest, ScatteredExtrasShowTheirDensestPartAtOneLargerScale) {
  // Bubbles, petals, confetti and a trail of stars spread over the whole
  // frame: framed whole they are specks. Each shows a window of its picture,
  // all windows of one side, smaller than the picture (so magnified), laid
  // where the pieces are (at least as dense as the whole), never on a gap.
  Open("extra");
  std::map<int, int> lados;  // frame side -> magnified pictures shown at it
  int enteros = 0;
  for (const Entrada& e : EntradasDe("extra")) {
    if (e.boton->name().find("none") != std::string::npos) continue;
    const SpritePtr sp = e.boton->GetComponent<Image>()->sprite;
    const SpritePtr arte = Resources::LoadSprite("Sprites/extra/" + e.boton->name());
    ASSERT_TRUE(sp && arte && arte->rect.w > 0) << e.boton->name();
    SCOPED_TRACE(sp->name);
    // The window is part of the picture and lies inside its square frame.
    EXPECT_EQ(sp->frame.w, sp->frame.h);
    EXPECT_GE(sp->rect.x, arte->rect.x);
    EXPECT_GE(sp->rect.y, arte->rect.y);
    EXPECT_LE(sp->rect.x + sp->rect.w, arte->rect.x + arte->rect.w);
    EXPECT_LE(sp->rect.y + sp->rect.h, arte->rect.y + arte->rect.h);
    EXPECT_GE(sp->frame.x, 0);
    EXPECT_LE(sp->frame.x + sp->rect.w, sp->frame.w);
    EXPECT_GE(sp->frame.y, 0);
    EXPECT_LE(sp->frame.y + sp->rect.h, sp->frame.h);
    if (sp->rect == arte->rect) {
      ++enteros;  // a picture small or compact enough is shown whole
      continue;
    }
    auto drawn = [](const Sprite& s) {
      size_t n = 0;
      for (const auto& row : Dibujado(s)) n += static_cast<size_t>(std::count(row.begin(), row.end(), true));
      return static_cast<double>(n) / (static_cast<double>(s.rect.w) * s.rect.h);
    };
    EXPECT_GE(drawn(*sp), drawn(*arte)) << "the window is laid over a gap";
    EXPECT_LT(sp->frame.w * 10, std::max(arte->rect.w, arte->rect.h) * 7) << "hardly larger than framed whole";
    ++lados[sp->frame.w];
  }
  ASSERT_EQ(lados.size(), 1u) << "the scattered extras are shown at more than one scale";
  EXPECT_GE(lados.begin()->second, 3);
  EXPECT_GT(enteros, 0) << "one-piece extras (balloons, rug) are shown whole";
}

TEST_F(PanelTest, EveryHeldThumbnailStandsUprightWithItsHeadAtTheTop) {
  // A held object's grip is its frame's centre; its head (star, flower,
  // blade, furled canopy, scoops, heart) is the far end from it. Upright, the
  // grip shows near the bottom of the thumbnail, whichever way up the
  // picture is drawn for the hand.
  Open("sostener");
  int vistos = 0, girados = 0;
  for (const Entrada& e : EntradasDe("sostener")) {
    if (e.boton->name().find("none") != std::string::npos) continue;
    const SpritePtr sp = e.boton->GetComponent<Image>()->sprite;
    ASSERT_TRUE(sp && sp->rect.h > 0);
    const SpritePtr arte = Resources::LoadSprite("Sprites/sostener/" + sp->name);
    ASSERT_TRUE(arte && arte->rect.h == sp->rect.h) << sp->name;
    const float giro = e.boton->transform().localEulerAngles().z;
    const bool volteado = std::fabs(std::remainder(giro - 180.0f, 360.0f)) < 1;
    ASSERT_TRUE(volteado || std::fabs(std::remainder(giro, 360.0f)) < 1) << sp->name << " turned " << giro;
    girados += volteado;
    const int agarre = arte->frame.h / 2 - arte->frame.y;  // row of the picture, from its top
    const int mostrado = volteado ? sp->rect.h - agarre : agarre;
    EXPECT_GT(4 * mostrado, 3 * sp->rect.h) << sp->name << ": the grip shows at " << mostrado << " of " << sp->rect.h
                                            << " rows, so the head is not at the top";
    ++vistos;
  }
  EXPECT_EQ(vistos, 8);
  // Both kinds are in the set: shown off in the hand (drawn head down) and
  // carried at the side (drawn head up).
  EXPECT_GT(girados, 0);
  EXPECT_LT(girados, vistos);
}

TEST_F(PanelTest, FirstScreenOffersTheFirstStepsUntilAPanelIsShown) {
  ASSERT_TRUE(Obj("primerosPasos")->activeInHierarchy());
  // A shortcut opens its category exactly as the bar's button does.
  Press("pasoPelo");
  EXPECT_NE(Scene::Current().Find("PANELcabelloFrente"), nullptr);
  EXPECT_EQ(BotonPanelPartes::Instance()->nombreBotonAnterior, "BtncabelloFrente");
  EXPECT_TRUE(Obj("btnGirar")->activeSelf());
  // The first steps need not vanish within the press itself, so a frame is run before looking.
  Frames(1);
  EXPECT_FALSE(Obj("primerosPasos")->activeSelf());
  // The text-label panel counts as shown as well.
  Open("letras");
  Frames(1);
  EXPECT_FALSE(Obj("primerosPasos")->activeSelf());
}

TEST_F(PanelTest, TheOpenPanelIsTitledWithItsCategorysName) {
  struct Case {
    const char* key;
    const char* title;
  } cases[] = {{"cabelloFrente", "Front hair"}, {"nariz", "Nose"}, {"sostener", "Held item"}, {"fondo", "Background"}};
  for (const Case& c : cases) {
    Open(c.key);
    GameObject* panel = Scene::Current().Find(std::string("ScrollRectOpciones") + c.key);
    ASSERT_NE(panel, nullptr) << c.key;
    // The title is looked for inside this category's own panel, so one left elsewhere in the scene
    // does not count.
    GameObject* title = panel->FindChild("tituloPanel");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<Text>()->text, c.title);
  }
}

// (The web build downloads most pictures after the first frame.)
TEST_F(PanelTest, APanelWhosePicturesAreStillComingSaysSoAndIsDressedOnceTheyArrive) {
  // Hand wear is cut from its pixels: once they have arrived the panel is
  // dressed as it is with them at hand.
  auto dressed = [] {
    std::map<std::string, std::pair<RectI, RectI>> out;
    for (const Entrada& e : EntradasDe("manos"))
      if (const SpritePtr sp = e.boton->GetComponent<Image>()->sprite) out[e.boton->name()] = {sp->rect, sp->frame};
    return out;
  };
  auto title = [] {
    return Scene::Current().Find("ScrollRectOpcionesmanos")->FindChild("tituloPanel")->GetComponent<Text>()->text;
  };
  Open("manos");
  const auto reference = dressed();
  ASSERT_FALSE(reference.empty());
  const std::string name = title();

  Open("nariz");
  for (const SpritePtr& sp : Resources::LoadSpriteSet("Sprites/manos/manos")) TextureStore::NoteMissing(sp->texture);
  Open("manos");
  Frames(2);
  EXPECT_EQ(title(), name + " \u2014 Loading...");

  TextureStore::FilesArrived();
  Frames(1);
  EXPECT_EQ(title(), name);
  EXPECT_EQ(dressed(), reference);
}

TEST_F(PanelTest, AMouseRestingOnACategoryButtonShowsItsNameAFingerDoesNot) {
  auto centre = [](const char* name) {
    Vec3 w = Obj(name)->transform().position();
    // Transforms are in canvas units and pointer input is in screen points, so the centre has to
    // be converted.
    return Screen::CanvasToScreen({w.x, w.y});
  };
  auto hover = [](Vec2 at) {
    Input::BeginFrame();
    Input::HoverPointer(at);
    Frames(1);
  };
  GameObject* hint = Obj("pistaCategoria");
  const Vec2 eyes = centre("Btnojos");
  // Two points on the same button make a real mouse movement over it. The tap at the end of the
  // test stays on one point, and that difference is what it checks.
  hover(eyes + Vec2(3, 0));
  hover(eyes);
  ASSERT_TRUE(hint->activeSelf());
  EXPECT_EQ(hint->FindChild("texto")->GetComponent<Text>()->text, "Eyes");
  // The hint is centred over its button, to within half a unit.
  EXPECT_NEAR(hint->transform().position().x, Obj("Btnojos")->transform().position().x, 0.5f);
  // Over a button at the bar's right end the hint lies over the foot of the
  // character field, where the label delete switch sits: nothing covers it.
  const Vec2 mouth = centre("Btnboca");
  hover(mouth + Vec2(3, 0));
  hover(mouth);
  ASSERT_TRUE(hint->activeSelf());
  EXPECT_EQ(hint->FindChild("texto")->GetComponent<Text>()->text, "Mouth");
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // the names of what covers the hint.
  EXPECT_EQ(DrawnOver(hint), std::vector<std::string>{});
  // Off the bar: gone.
  hover(centre("btnRandom"));
  EXPECT_FALSE(hint->activeSelf());
  // A tap on a category button, then nothing moves: no hint.
  for (TouchPhase ph : {TouchPhase::Began, TouchPhase::Ended}) {
    // Press and release come in separate input frames at the same point, as a finger's tap would.
    Input::BeginFrame();
    Input::TouchEvent(0, ph, eyes);
    Frames(1);
  }
  Input::BeginFrame();
  // Three more frames without input give a late hint time to appear.
  Frames(3);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(PanelTest, TheCategoryBarMovesOneTileAWheelNotchAndAFlingStopsWithinTwoTiles) {
  GameObject* content = Obj("contenidoCategorias");
  const float tile = 116 + 10;  // button and spacing
  const Vec3 eyes = Obj("Btnojos")->transform().position();
  const Vec2 at = Screen::CanvasToScreen({eyes.x, eyes.y});
  auto x = [&] { return content->transform().localPosition().x; };
  // The wheel over the bar: one notch, one tile.
  const float start = x();
  Input::BeginFrame();
  Input::HoverPointer(at);
  Input::AddScroll(1);
  Frames(1);
  // The distance alone is checked, so the direction the wheel scrolls is left open.
  EXPECT_NEAR(std::fabs(x() - start), tile, 0.5f);
  // A quick fling: 600 units in a tenth of a second, then let go.
  Input::BeginFrame();
  Input::TouchEvent(0, TouchPhase::Began, at);
  Frames(1);
  for (int k = 1; k <= 6; ++k) {
    Input::BeginFrame();
    // Six steps of 50 screen points, one a frame, reach 300. The release below is at that same
    // 300, so letting go adds no jump of its own.
    Input::TouchEvent(0, TouchPhase::Moved, at - Vec2(static_cast<float>(k) * 50, 0));
    Frames(1);
  }
  Input::BeginFrame();
  Input::TouchEvent(0, TouchPhase::Ended, at - Vec2(300, 0));
  Frames(1);
  // Taken after the release so that the drag itself is left out. What is measured is the coasting,
  // at most 2 * 126 = 252 units.
  const float released = x();
  Input::BeginFrame();
  Frames(120);
  EXPECT_LE(std::fabs(x() - released), 2 * tile) << "coasts on for at most two tiles";
  // The arrows at the ends: three tiles a press, each way.
  const float before = x();
  // The fling has taken the bar away from its left end, which leaves room to go back. The left
  // arrow raises the content's x by 3 * 126 = 378 and the right arrow takes the same amount off
  // again.
  Press("btnCategoriasIzq");
  EXPECT_NEAR(x(), before + 3 * tile, 0.5f);
  Press("btnCategoriasDer");
  EXPECT_NEAR(x(), before, 0.5f);
}

TEST_F(PanelTest, TheLabelTextFieldTellsItsLimit) {
  Open("letras");
  auto* field = Obj("InputDragText")->GetComponent<InputField>();
  auto count = [] { return Obj("InputDragTextCuenta")->GetComponent<Text>()->text; };
  Frames(1);
  EXPECT_EQ(count(), "0 / 24");
  ASSERT_TRUE(EventSystem::current()->SetText(*field, "Mika かわいい"));
  Frames(1);
  // Characters are counted, not bytes: four letters, a space and four kana make 9, although each
  // kana takes three bytes in UTF-8.
  EXPECT_EQ(count(), "9 / 24");
  ASSERT_TRUE(EventSystem::current()->SetText(*field, std::string(30, 'a')));
  Frames(1);
  // A text that is too long is not refused: SetText still succeeds with thirty letters, and the
  // count stands at its limit.
  EXPECT_EQ(count(), "24 / 24");
}

}  // namespace
}  // namespace tav::test
