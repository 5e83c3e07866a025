// A character record rebuilt into the scene (a load from the store, an
// opened file or code) reaches only the character: its entries name slots
// under the character field and nothing else of the scene, its labels use
// the app's fonts, and positions that are no numbers or lie far away end up
// inside the field and draw like any other.
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "data/LimitesPersonaje.h"
#include "editor/EditorScreenFixture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "stickers/VolverAlCampo.h"

namespace tav::test {
namespace {

class RegistrosAjenosTest : public EditorScreenTest {
 protected:
  std::vector<GameObject*> Dragables() {
    std::vector<GameObject*> v;
    for (auto& ch : Obj("ObjetosDrag")->children())
      if (!ch->destroyed()) v.push_back(ch.get());
    return v;
  }
};

TEST_F(RegistrosAjenosTest, EntriesReachOnlyTheSlotsUnderTheCharacter) {
  struct Antes {
    const char* nombre;
    Vec3 pos;
    Quat rot;
  };
  std::vector<Antes> antes;
  for (const char* n : {"btnMenu", "btnSorpresa", "PanelPrincipal", "campoPersonaje"})
    antes.push_back({n, Obj(n)->transform().localPosition(), Obj(n)->transform().localRotation()});
  Personaje p;
  Personaje::ListaElementos partes;
  for (const Antes& a : antes)
    partes.emplace_back(std::string("mascara"), ::Color{0, 0, 0, 1}, std::string(a.nombre), true,
                        ::Vector3{4000, -4000, 0});
  partes.emplace_back(std::string("cabelloFrente_5"), ::Color{1, 1, 1, 1}, std::string("cabelloFrente"), false,
                      ::Vector3{});
  p.SetElementos(std::move(partes));
  cj->colocarPersonaje(p);
  Frames(1);
  for (const Antes& a : antes) {
    SCOPED_TRACE(a.nombre);
    EXPECT_EQ(Obj(a.nombre)->transform().localPosition(), a.pos);
    EXPECT_EQ(Obj(a.nombre)->transform().localRotation(), a.rot);
    EXPECT_TRUE(Obj(a.nombre)->activeSelf());
  }
  EXPECT_EQ(SpriteOf("cabelloFrente"), "cabelloFrente_5") << "the character's own entries still apply";
}

TEST_F(RegistrosAjenosTest, ALabelUsesOnlyTheAppsFonts) {
  Personaje p;
  p.SetObjetosD(
      Personaje::ListaObjetos{std::make_shared<ObjetoDragableLetra>(
                                  0.0f, 0.0f, "textoDrag1", "../../../../../../usr/share/fonts/truetype/x", "a", 30),
                              std::make_shared<ObjetoDragableLetra>(0.0f, 0.0f, "textoDrag2", "/etc/passwd", "b", 30),
                              std::make_shared<ObjetoDragableLetra>(0.0f, 0.0f, "textoDrag3", "arial", "c", 30)});
  cj->colocarPersonaje(p);
  const auto d = Dragables();
  ASSERT_EQ(d.size(), 3u);
  const char* esperado[] = {"fuentes/pixel", "fuentes/pixel", "fuentes/arial"};
  for (size_t i = 0; i < d.size(); ++i) {
    Text* t = d[i]->GetComponentInChildren<Text>(true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->fontPath, esperado[i]);
  }
}

TEST_F(RegistrosAjenosTest, PositionsThatAreNoNumbersOrFarAwayEndInsideTheFieldAndDraw) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  Personaje p;
  p.SetObjetosD(
      Personaje::ListaObjetos{std::make_shared<ObjetoDragable>(nan, inf, "broche_1"),
                              std::make_shared<ObjetoDragable>(1e30f, -1e30f, "broche_2"),
                              std::make_shared<ObjetoDragableLetra>(-inf, nan, "textoDrag1", "pixel", "x", 30)});
  p.SetElementos(Personaje::ListaElementos{
      Elemento(std::string("piel_1"), ::Color{nan, 1, 1, 1}, std::string("piel"), false, ::Vector3{nan, inf, 0}),
      Elemento(std::string("nariz_1"), ::Color{1, 1, 1, 1}, std::string("nariz"), false, ::Vector3{1e30f, 0, 0})});
  cj->colocarPersonaje(p);
  Frames(1);
  const auto d = Dragables();
  ASSERT_EQ(d.size(), 3u);
  for (GameObject* g : d) {
    SCOPED_TRACE(g->name());
    const Vec3 w = g->transform().position();
    EXPECT_TRUE(std::isfinite(w.x) && std::isfinite(w.y));
    EXPECT_FALSE(stickers::VolverAlCampo(g->transform())) << "already inside the field";
  }
  for (const char* slot : {"piel", "nariz"}) {
    const Vec3 l = PosOf(slot);
    EXPECT_TRUE(std::isfinite(l.x) && std::isfinite(l.y) && std::abs(l.x) <= 1024) << slot;
  }
  const Color c = TintOf("piel");
  EXPECT_TRUE(std::isfinite(c.r));
  // Drawn; under the sanitizers this is where a position that is no number
  // used to overflow.
  renderer_->Present();
  // The renderer takes a position it is handed directly, too.
  Obj("nariz")->transform().SetLocalPosition({nan, inf, 0});
  Obj("broche")->transform().SetLocalPosition({1e30f, -1e30f, 0});
  Frames(1);
  renderer_->Present();
  std::vector<uint8_t> rgb;
  EXPECT_TRUE(renderer_->ReadPixels(0, 0, kAncho, kAlto, rgb));
}

// A record from outside is held to what the editor's own fields take: the
// limits are those of the Editor scene's input fields.
TEST_F(RegistrosAjenosTest, TheRecordLimitsAreTheEditorsFieldLimits) {
  namespace L = LimitesPersonaje;
  const struct {
    const char* campo;
    size_t limite;
  } campos[] = {{"InputDragText", L::kMaxTextoEtiqueta},
                {"InputAge", L::kMaxEdad},
                {"InputLikes", L::kMaxGustos},
                {"InputDislikes", L::kMaxDisgustos},
                {"InputSummary", L::kMaxResumen}};
  for (const auto& c : campos) {
    SCOPED_TRACE(c.campo);
    GameObject* go = Obj(c.campo);
    ASSERT_NE(go, nullptr);
    InputField* f = go->GetComponent<InputField>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(static_cast<size_t>(f->characterLimit), c.limite);
  }
  EXPECT_LE(static_cast<size_t>(Obj("InputName")->GetComponent<InputField>()->characterLimit), L::kMaxNombre);
}

// The editor places no more stickers and labels than a record may carry,
// so whatever it saves opens again whole.
TEST_F(RegistrosAjenosTest, TheEditorPlacesNoMoreStickersThanARecordCarries) {
  Personaje::ListaObjetos muchos;
  for (size_t i = 0; i < LimitesPersonaje::kMaxObjetos; ++i)
    muchos.push_back(std::make_shared<ObjetoDragable>(0.0f, 0.0f, "broche_1"));
  cj->colocarObjetoDragrable(muchos);
  ASSERT_EQ(Dragables().size(), LimitesPersonaje::kMaxObjetos);
  Open("letras");
  Press("btnAgregarTexto");
  EXPECT_EQ(Dragables().size(), LimitesPersonaje::kMaxObjetos);
  bool dice = false;
  Scene::Current().Walk([&](GameObject* g) {
    Text* t = g->GetComponent<Text>();
    if (t && g->activeInHierarchy() && t->text.find("at most 500") != std::string::npos) dice = true;
    return !dice;
  });
  EXPECT_TRUE(dice) << "the user is told why nothing was added";
}

// Whatever a text holds, drawing it takes a bounded time: a label given
// thousands of lines (past every limit on records) draws in a moment.
TEST_F(RegistrosAjenosTest, DrawingAnyTextTakesABoundedTime) {
  cj->colocarObjetoDragrable(
      Personaje::ListaObjetos{std::make_shared<ObjetoDragableLetra>(0.0f, 0.0f, "textoDrag1", "pixel", "x", 30)});
  const auto d = Dragables();
  ASSERT_EQ(d.size(), 1u);
  Text* t = d[0]->GetComponentInChildren<Text>(true);
  ASSERT_NE(t, nullptr);
  std::string lineas;
  for (int i = 0; i < 5000; ++i) lineas += "line " + std::to_string(i) + "\n";
  t->text = lineas + std::string(100000, 'w');
  const auto inicio = std::chrono::steady_clock::now();
  Frames(1);  // the label measures its text
  renderer_->Present();
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
}

}  // namespace
}  // namespace tav::test
