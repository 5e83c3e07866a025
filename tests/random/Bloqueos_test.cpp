// Random with locks: locked categories come through every roll bit for bit,
// the one-category roll, the locks' ways in and their memory; "Surprise me"
// over many presses.
#include "random/Bloqueos.h"

#include <set>

#include "catalog/Categorias.h"
#include "editor/EditorFixture.h"
#include "history/EstadoEditor.h"
#include "platform/ui/Toggle.h"
#include "random/Sorpresa.h"

namespace tav::test {
namespace {

class BloqueosTest : public EditorTest {
 protected:
  Bloqueos* B() { return Bloqueos::Instance(); }
  // The lock is a toggle, pressed as a tap would.
  static void Bloquear() {
    ASSERT_TRUE(EventSystem::current()->PressObject(Obj("tgBloquear")));
    Frames(1);
  }
  historia::EstadoSlot SlotDe(const std::string& key) {
    for (auto& s : historia::Capturar(*cj).slots)
      if (s.key == key) return s;
    ADD_FAILURE() << "no slot " << key;
    return {};
  }
  void Reiniciar() {
    Scene::Current().Clear(true);
    ASSERT_TRUE(SceneManager::LoadScene("Editor").ok);
    Frames(2);
    cj = ControlJuego::Find();
  }
};

TEST_F(BloqueosTest, RollsLeaveLockedCategoriesExactlyAsTheyWere) {
  // Three categories dressed, tinted, flipped and moved, then locked.
  Open("cabelloFrente");
  Press("cabelloFrente_5");
  Press("btnColor");
  Press("swatch9");
  Press("btnGirar");
  Press("btnArriba");
  Bloquear();
  Open("ojos");
  Press("ojos_3");
  Bloquear();
  Open("gorro");
  Press("gorro_2");
  Bloquear();
  const std::vector<std::string> bloqueadas = {"cabelloFrente", "ojos", "sclera", "pupila", "gorro"};
  std::map<std::string, historia::EstadoSlot> antes;
  for (const auto& k : bloqueadas) antes[k] = SlotDe(k);

  bool algoCambio = false;
  for (uint32_t seed = 0; seed < 12; ++seed) {
    SCOPED_TRACE(seed);
    const std::string boca = SpriteOf("boca");
    RandomSource::OverrideDefaultSeed(true, seed);
    Press(seed % 2 ? "btnRandom" : "btnSorpresa");
    for (const auto& k : bloqueadas) EXPECT_TRUE(SlotDe(k) == antes[k]) << k;
    algoCambio = algoCambio || SpriteOf("boca") != boca;
  }
  EXPECT_TRUE(algoCambio) << "the unlocked categories were rolled";
}

TEST_F(BloqueosTest, LocksComeFromTheToggleALongPressAndARightClickAndOutliveARestart) {
  Open("cabelloFrente");
  auto* tg = Obj("tgBloquear")->GetComponent<Toggle>();
  EXPECT_FALSE(tg->isOn());
  Bloquear();
  EXPECT_TRUE(B()->Bloqueada("cabelloFrente"));
  ASSERT_NE(Obj("BtncabelloFrente")->FindChild("candado"), nullptr);

  // A right click on the eyebrows' button locks them without opening them.
  auto centro = [](const std::string& name) {
    const Vec3 p = Obj(name)->transform().position();
    return Screen::CanvasToScreen({p.x, p.y});
  };
  Input::BeginFrame();
  Input::AddSecondaryClick(centro("Btncejas"));
  Frames(1);
  EXPECT_TRUE(B()->Bloqueada("cejas"));

  // A long press on the mouth's button locks it, and no click follows.
  Input::BeginFrame();
  Input::TouchEvent(0, TouchPhase::Began, centro("Btnboca"));
  Frames(1);
  for (int i = 0; i < 45; ++i) {
    Input::BeginFrame();
    Frames(1);
  }
  Input::BeginFrame();
  Input::TouchEvent(0, TouchPhase::Ended, centro("Btnboca"));
  Frames(2);
  EXPECT_TRUE(B()->Bloqueada("boca"));
  EXPECT_EQ(ControlJuego::CategoriaAbierta(), "cabelloFrente") << "the long press did not open the mouth";

  // The toggle shows the open category's lock; pressing it again unlocks.
  Open("cejas");
  EXPECT_TRUE(Obj("tgBloquear")->GetComponent<Toggle>()->isOn());
  Bloquear();
  EXPECT_FALSE(B()->Bloqueada("cejas"));

  Reiniciar();
  EXPECT_TRUE(B()->Bloqueada("cabelloFrente"));
  EXPECT_TRUE(B()->Bloqueada("boca"));
  EXPECT_FALSE(B()->Bloqueada("cejas"));
  EXPECT_NE(Obj("Btnboca")->FindChild("candado"), nullptr);
}

TEST_F(BloqueosTest, OneCategoryRollChangesThatCategoryAloneAndNeverToALockedItem) {
  Open("gorro");
  const std::vector<std::string> disponibles = Bloqueos::ItemsDisponibles(*cj, "gorro");
  const std::set<std::string> permitidos(disponibles.begin(), disponibles.end());
  ASSERT_GT(permitidos.size(), 3u);
  const historia::EstadoEditor antes = historia::Capturar(*cj);
  std::set<std::string> vistos;
  for (int i = 0; i < 30; ++i) {
    Press("btnRandomCategoria");
    vistos.insert(SpriteOf("gorro"));
    EXPECT_TRUE(permitidos.count(SpriteOf("gorro"))) << SpriteOf("gorro");
  }
  EXPECT_GT(vistos.size(), 3u);
  for (const auto& s : historia::Capturar(*cj).slots)
    if (s.key != "gorro")
      for (const auto& a : antes.slots)
        if (a.key == s.key) {
          EXPECT_TRUE(a == s) << s.key;
        }
}

TEST_F(BloqueosTest, SurpriseMeVariesEveryCategoryKeepsLocksAndStaysSensible) {
  Open("lentes");
  Press("lentes_1");
  Bloquear();
  const historia::EstadoSlot lentes = SlotDe("lentes");
  std::set<std::string> owned;
  for (const auto& item : cj->itemsCompra)
    owned.insert(Categorias::NombreSprite(item->Categoria().value_or(""), true, item->Indice()));

  std::map<std::string, std::set<std::string>> vistos;
  std::set<std::string> pelos;
  for (int i = 0; i < 200; ++i) {
    Press("btnSorpresa");
    for (const auto& s : historia::Capturar(*cj).slots) {
      const std::string n = s.sprite ? s.sprite->name : "";
      vistos[std::string(s.key)].insert(n);
      if (n.find("Compra") != std::string::npos) {
        EXPECT_TRUE(owned.count(n)) << "a locked premium item: " << n;
      }
    }
    EXPECT_TRUE(SlotDe("lentes") == lentes);
    auto lleva = [&](const char* k) { return SpriteOf(k) != "mascara"; };
    EXPECT_FALSE(lleva("vestido") && (lleva("camiseta") || lleva("pantalones"))) << "a dress over a top";
    EXPECT_TRUE(lleva("vestido") || (lleva("camiseta") && lleva("pantalones"))) << "dressed";
    EXPECT_LE(int(lleva("gorro")) + int(lleva("cuernos")) + int(lleva("orejas")), 1) << "one thing on the head";
    const Color c = TintOf("cabelloFrente");
    pelos.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
  }
  for (const char* k :
       {"piel",     "ojos",       "cejas",    "boca",   "nariz",   "cabelloFrente", "fondo",  "cabelloAtras", "colitas",
        "camiseta", "pantalones", "vestido",  "sueter", "zapatos", "calcetines",    "gorro",  "cuernos",      "orejas",
        "alas",     "cola",       "sostener", "animal", "extra",   "collar",        "adorno", "guantes"})
    EXPECT_GE(vistos[k].size(), 3u) << k << " hardly varies";
  EXPECT_GE(pelos.size(), 8u) << "hair colours vary";
}

}  // namespace
}  // namespace tav::test
