// Stickers and text labels on the editor scene: creating them from the
// sticker panel and the text-label panel, recording the layer into the
// working character, the XML round trip, and rebuilding it.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Helper.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "stickers/LugarLibre.h"
#include "stickers/StickersTestSupport.h"

namespace tav::test {
namespace {

// Creates stickers and labels through the editor's own buttons, fields and dropdowns, then follows
// them through recording, storage and rebuilding. A press appends a child to the layer,
// agregarObjetoDragrable copies the layer into the character's list and hides it, and
// colocarObjetoDragrable replaces the layer's children from such a list and shows it again. The
// creating helpers return the layer's last child, so they depend on new objects being appended at
// the end. Child order is also what ties a record to its object in the round trip.
class DragablesTest : public StickerSceneTest {
 protected:
  // Presses the sticker item button `name` ("broche_3", "brocheCompra_1")
  // of the sticker panel; a premium brooch the catalogue does not offer gets
  // a stand-in button bound the same way.
  GameObject* PressStickerButton(const std::string& name) {
    // The panel is built only when another category is open, so repeated presses reuse the same
    // buttons.
    if (ControlJuego::CategoriaAbierta() != "broche") cj_->ConstruirPanelCategoria("broche");
    GameObject* go = scene().Find(name);
    if (!go) {
      go = scene().CreateObject(name, scene().Find("Canvas"));
      auto& b = go->AddComponent<Button>();
      ControlJuego* cj = cj_;
      b.onClick.AddListener([cj] { cj->CrearDragables("broche"); });
    }
    EXPECT_TRUE(EventSystem::current()->PressObject(go)) << name;
    // The newest object is the last child. The result is nullptr only when the layer is empty, so
    // callers check the sprite or count as well.
    return capa_->childCount() ? capa_->child(capa_->childCount() - 1) : nullptr;
  }

  void ShowLabelPanel() { cj_->ConstruirPanelCategoria("letras"); }
  // Types the text, picks the two options and presses the add button.
  GameObject* AddLabel(const std::string& text, int font, int size) {
    ShowLabelPanel();
    auto* es = EventSystem::current();
    EXPECT_TRUE(es->SetText(*scene().Find("InputDragText")->GetComponent<InputField>(), text));
    auto* fonts = scene().Find("Dropfont")->GetComponent<Dropdown>();
    auto* sizes = scene().Find("DropSize")->GetComponent<Dropdown>();
    // Options beyond the scene's three stand for "any other" value.
    while (static_cast<int>(fonts->options.size()) <= font) fonts->AddOptions({"more"});
    while (static_cast<int>(sizes->options.size()) <= size) sizes->AddOptions({"more"});
    // The padding above makes sure the index exists: for font 3 the list grows from two entries to
    // four before the value is set.
    fonts->SetValue(font);
    sizes->SetValue(size);
    EXPECT_TRUE(es->PressObject(scene().Find("btnAgregarTexto")));
    return capa_->child(capa_->childCount() - 1);
  }
  static Text* TextOf(GameObject* label) { return label->GetComponentInChildren<Text>(true); }
  // Returns "none" when there is no renderer or no sprite, so a comparison fails with a readable
  // value and no null is followed.
  static std::string SpriteOf(GameObject* go) {
    auto* sr = go->GetComponent<SpriteRenderer>();
    return sr && sr->sprite ? sr->sprite->name : "none";
  }
};

TEST_F(DragablesTest, TheTextLabelPanelHasTheFontAndSizeChoices) {
  // No panel has been opened in this test, so the lookups must include inactive objects.
  GameObject* panel = scene().FindIncludingInactive("ScrollRectOpcionesletras");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel, cj_->panelLetras.get());
  auto* fonts = scene().FindIncludingInactive("Dropfont")->GetComponent<Dropdown>();
  auto* sizes = scene().FindIncludingInactive("DropSize")->GetComponent<Dropdown>();
  // Readable names, each listed in its own font (option 0 is "pixel", 1 "arial").
  EXPECT_EQ(fonts->options, (std::vector<std::string>{"Pixel", "Sans"}));
  // Runs parallel to options: entry i is the font that option i is drawn with and must stay in the
  // same order.
  EXPECT_EQ(fonts->optionFonts, (std::vector<std::string>{"fuentes/pixel", "fuentes/arial"}));
  EXPECT_EQ(sizes->options, (std::vector<std::string>{"20", "30", "40"}));
  ASSERT_NE(scene().FindIncludingInactive("InputDragText")->GetComponent<InputField>(), nullptr);
}

TEST_F(DragablesTest, TheOpenFontListMarksTheCurrentFont) {
  ShowLabelPanel();
  auto* fonts = scene().Find("Dropfont")->GetComponent<Dropdown>();
  for (int actual : {1, 0}) {
    SCOPED_TRACE(actual);
    fonts->SetValue(actual);
    ASSERT_TRUE(EventSystem::current()->PressObject(scene().Find("Dropfont")));
    ASSERT_TRUE(fonts->isExpanded());
    GameObject* list = fonts->list();
    for (int i = 0; i < 2; ++i) {
      GameObject* item = list->FindChild("Item " + std::to_string(i) + ": " + fonts->options[static_cast<size_t>(i)]);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(item->FindChild("Item Mark") != nullptr, i == actual) << "item " << i;
      EXPECT_EQ(item->FindChild("Item Label")->GetComponent<Text>()->bold, i == actual) << "item " << i;
    }
    fonts->Hide();
    Frames(1);
  }
}

TEST_F(DragablesTest, LabelTakesFontAndSizeFromTheSelectedOptions) {
  struct Case {
    int font, size;
    const char* fontPath;
    int fontSize;
  } cases[] = {
      {0, 0, "fuentes/pixel", 20}, {1, 1, "fuentes/arial", 30}, {2, 2, "fuentes/pixel", 40},
      {3, 3, "fuentes/arial", 30}, {0, 4, "fuentes/pixel", 30},
  };
  // Size options 0, 1 and 2 give 20, 30 and 40, and a later one falls back to 30. Fonts have no
  // single fallback: option 2 gives pixel again, while option 3 gives arial.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "font option " << c.font << ", size option " << c.size);
    GameObject* label = AddLabel("Hola", c.font, c.size);
    ASSERT_NE(TextOf(label), nullptr);
    EXPECT_EQ(TextOf(label)->fontPath, c.fontPath);
    EXPECT_EQ(TextOf(label)->fontSize, c.fontSize);
    EXPECT_EQ(TextOf(label)->text, "Hola");
  }
}

TEST_F(DragablesTest, NewLabelIsNamedByTheCountOfDragablesAndSitsInFrontOfTheCharacter) {
  PressStickerButton("broche_2");
  GameObject* label = AddLabel("", 0, 0);
  EXPECT_EQ(label->name(), "textoDrag2");  // the sticker and the label itself
  EXPECT_EQ(label->parent(), capa_);
  EXPECT_EQ(label->tag(), "dragable");
  EXPECT_EQ(label->transform().localPosition().z, -1);
  EXPECT_EQ(label->transform().localScale(), Vec3(1, 1, 1));
  EXPECT_EQ(TextOf(label)->text, "");  // an empty field gives an empty label
}

TEST_F(DragablesTest, StickerShowsThePressedItemsSpriteWithALargerCollider) {
  struct Case {
    const char* button;
    const char* sprite;
  } cases[] = {{"broche_3", "broche_3"}, {"broche_17", "broche_17"}, {"brocheCompra_1", "brocheCompra_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    GameObject* st = PressStickerButton(c.button);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(SpriteOf(st), c.sprite);
    EXPECT_EQ(st->tag(), "dragable");
    EXPECT_EQ(st->transform().localPosition().z, -1);
    auto* sr = st->GetComponent<SpriteRenderer>();
    auto* col = st->GetComponent<BoxCollider2D>();
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->size, sr->boundsSize() * 1.5f);
  }
}

TEST_F(DragablesTest, NewOnesLandInFreeSpaceOffTheFaceAndClearOfTheOthers) {
  // Eight stickers and two labels in a row: each lands inside the field,
  // clear of the face, of every one placed before it and of the labels'
  // delete switch over the field (shown once there is a label).
  const stickers::Caja campo{{540 - 512, 1250 - 512}, {540 + 512, 1250 + 512}};
  const stickers::Caja cara{{540 - 130, 1250 - 50}, {540 + 130, 1250 + 240}};
  GameObject* interruptor = scene().FindIncludingInactive("tgDelete");
  ASSERT_NE(interruptor, nullptr);
  const stickers::Caja borrar = stickers::CajaDe(*interruptor);
  std::vector<GameObject*> puestos;
  auto comprobar = [&](GameObject* nuevo) {
    ASSERT_NE(nuevo, nullptr);
    const stickers::Caja k = stickers::CajaDe(*nuevo);
    EXPECT_TRUE(k.min.x >= campo.min.x && k.max.x <= campo.max.x && k.min.y >= campo.min.y && k.max.y <= campo.max.y)
        << nuevo->name() << " leaves the field";
    EXPECT_EQ(k.Solape(cara), 0) << nuevo->name() << " covers the face";
    EXPECT_EQ(k.Solape(borrar), 0) << nuevo->name() << " lies under the delete switch";
    for (GameObject* otro : puestos)
      EXPECT_EQ(k.Solape(stickers::CajaDe(*otro)), 0) << nuevo->name() << " covers another";
    puestos.push_back(nuevo);
  };
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    comprobar(PressStickerButton("broche_" + std::to_string(i + 1)));
  }
  comprobar(AddLabel("Hi", 0, 1));
  Frames(1);  // the switch shows
  comprobar(AddLabel("Hello there", 1, 2));
}

TEST_F(DragablesTest, TheLabelsDeleteSwitchHidesWhileTheLabelsAreHidden) {
  // The save question hides the stickers and labels: a "Delete text" switch
  // left over the field would act on nothing the user can see.
  GameObject* interruptor = scene().FindIncludingInactive("tgDelete");
  ASSERT_NE(interruptor, nullptr);
  AddLabel("Hi", 0, 1);
  Frames(1);
  EXPECT_TRUE(interruptor->activeSelf());
  auto* es = EventSystem::current();
  ASSERT_TRUE(es->PressObject(scene().Find("btnMenu")));
  Frames(1);
  ASSERT_TRUE(es->PressObject(scene().Find("btnMenuSave")));
  Frames(1);
  ASSERT_FALSE(capa_->activeSelf());
  EXPECT_FALSE(interruptor->activeSelf());
  capa_->SetActive(true);
  Frames(1);
  EXPECT_TRUE(interruptor->activeSelf());
}

TEST_F(DragablesTest, ANewStickerGoesOverTheOthersOnlyWhenNoSpotIsFree) {
  // With every spot taken, the next one still lands, on the spot covering
  // the least of the others, and never on the face.
  const size_t spots = stickers::LugaresSticker().size();
  for (size_t i = 0; i < spots; ++i) PressStickerButton("broche_1");
  GameObject* extra = PressStickerButton("broche_2");
  ASSERT_NE(extra, nullptr);
  const stickers::Caja cara{{540 - 130, 1250 - 50}, {540 + 130, 1250 + 240}};
  EXPECT_EQ(stickers::CajaDe(*extra).Solape(cara), 0);
}

TEST_F(DragablesTest, RecordingThenRebuildingKeepsEveryStickerAndLabel) {
  struct Placed {
    std::string button;  // sticker item button, or "" for a label
    std::string text;
    int font, size;
    Vec2 at;
  } placed[] = {
      {"broche_4", "", 0, 0, {200, 1400}},       {"", "Kawaii!", 1, 2, {700, 1500}},
      {"brocheCompra_2", "", 0, 0, {850, 1000}}, {"broche_0", "", 0, 0, {300, 900}},
      {"", "mi chica", 2, 0, {540, 1200}},
  };
  for (const Placed& p : placed) {
    GameObject* go = p.button.empty() ? AddLabel(p.text, p.font, p.size) : PressStickerButton(p.button);
    ASSERT_NE(go, nullptr);
    // World z is set to 0 here, away from the usual local -1, so the later check shows that
    // rebuilding restores the depth and does not copy it.
    go->transform().SetPosition({p.at.x, p.at.y, 0});
  }

  cj_->agregarObjetoDragrable();
  EXPECT_FALSE(capa_->activeSelf());  // the save leaves the layer hidden
  const auto& rec = cj_->personaje->ObjetosD();
  ASSERT_TRUE(rec.has_value());
  ASSERT_EQ(rec->size(), 5u);
  // Label numbers follow the count at creation: the second object is textoDrag2 and the fifth is
  // textoDrag5, with the stickers between them counted too.
  const char* names[] = {"broche_4", "textoDrag2", "brocheCompra_2", "broche_0", "textoDrag5"};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(names[i]);
    const auto& o = *(*rec)[i];
    EXPECT_EQ(o.Name(), names[i]);
    EXPECT_FLOAT_EQ(o.X(), placed[i].at.x);
    EXPECT_FLOAT_EQ(o.Y(), placed[i].at.y);
    // An empty button marks a label in the table, so the record's kind must agree with it.
    EXPECT_EQ(o.EsLetra(), placed[i].button.empty());
  }
  const auto* l1 = (*rec)[1]->AsLetra();
  const auto* l2 = (*rec)[4]->AsLetra();
  ASSERT_TRUE(l1 && l2);
  // The record keeps the short font name, not the "fuentes/arial" path that the scene's Text
  // carries.
  EXPECT_EQ(l1->TipoLetra(), "arial");
  EXPECT_EQ(l1->Texto(), "Kawaii!");
  EXPECT_EQ(l1->Tamano(), 40);
  EXPECT_EQ(l2->TipoLetra(), "pixel");
  EXPECT_EQ(l2->Texto(), "mi chica");
  // Font option 2 and size option 0 were chosen, hence pixel and 20.
  EXPECT_EQ(l2->Tamano(), 20);

  // Through the stored form and back into the scene.
  auto read = Helper::Deserialize<Personaje>(*Helper::Serialize(*cj_->personaje));
  ASSERT_TRUE(read) << read.error();
  ASSERT_TRUE(read->ObjetosD().has_value());
  cj_->colocarObjetoDragrable(*read->ObjetosD());
  Frames(1);

  ASSERT_TRUE(capa_->activeSelf());
  // Still five and not ten: the originals were on the layer when the rebuild ran, and it replaced
  // them.
  ASSERT_EQ(capa_->childCount(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    GameObject* go = capa_->child(i);
    SCOPED_TRACE(names[i]);
    EXPECT_FLOAT_EQ(go->transform().position().x, placed[i].at.x);
    EXPECT_FLOAT_EQ(go->transform().position().y, placed[i].at.y);
    EXPECT_FLOAT_EQ(go->transform().localPosition().z, -1);
    EXPECT_EQ(go->tag(), "dragable");
    if (placed[i].button.empty()) {
      // A rebuilt label takes the template clone's name, not the recorded textoDrag2 or
      // textoDrag5. Code that tells labels from stickers must accept this form too.
      EXPECT_EQ(go->name(), "textoDrag(Clone)");
      EXPECT_EQ(TextOf(go)->text, placed[i].text);
    } else {
      EXPECT_EQ(SpriteOf(go), placed[i].button);
    }
  }
  EXPECT_EQ(TextOf(capa_->child(1))->fontPath, "fuentes/arial");
  EXPECT_EQ(TextOf(capa_->child(1))->fontSize, 40);
  EXPECT_EQ(TextOf(capa_->child(4))->fontPath, "fuentes/pixel");
  EXPECT_EQ(TextOf(capa_->child(4))->fontSize, 20);

  // Recorded again, the rebuilt layer gives the same records (labels now
  // share the template's name and are still labels).
  cj_->agregarObjetoDragrable();
  // The list is fetched again after recording; rec refers to the earlier state and should not be
  // relied on here.
  const auto& again = *cj_->personaje->ObjetosD();
  ASSERT_EQ(again.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(again[i]->EsLetra(), placed[i].button.empty()) << i;
    EXPECT_FLOAT_EQ(again[i]->X(), placed[i].at.x) << i;
  }
}

TEST_F(DragablesTest, RecordingAnEmptyLayerGivesAnEmptyListAndRebuildingItClearsTheLayer) {
  cj_->agregarObjetoDragrable();
  // A recorded empty layer is a list that is present but has no entries, which is different from
  // having no list at all.
  ASSERT_TRUE(cj_->personaje->ObjetosD().has_value());
  EXPECT_TRUE(cj_->personaje->ObjetosD()->empty());

  // Recording has just hidden the layer, so it is switched on again before anything is added.
  capa_->SetActive(true);
  PressStickerButton("broche_1");
  AddLabel("bye", 0, 0);
  ASSERT_EQ(Dragables().size(), 2u);
  cj_->colocarObjetoDragrable({});
  EXPECT_TRUE(Dragables().empty());
  // Checked without running a frame: the old children must leave the layer during the call itself,
  // or new ones would be appended behind them.
  EXPECT_EQ(capa_->childCount(), 0u);
  EXPECT_TRUE(capa_->activeSelf());
}

TEST_F(DragablesTest, RecordsOutsideTheFormsAreSkippedAndTheOthersRebuilt) {
  Personaje::ListaObjetos lista = {
      std::make_shared<ObjetoDragable>(100.0f, 1000.0f, "broche_5"),
      std::make_shared<ObjetoDragable>(110.0f, 1010.0f, "gorro_3"),      // another folder
      std::make_shared<ObjetoDragable>(120.0f, 1020.0f, "textoDrag4"),   // a label name on a sticker
      std::make_shared<ObjetoDragable>(130.0f, 1030.0f, "broche_x"),     // no index
      std::make_shared<ObjetoDragable>(140.0f, 1040.0f, "broche_9999"),  // no such sprite
      std::make_shared<ObjetoDragable>(150.0f, 1050.0f, std::nullopt),   // no name
      std::make_shared<ObjetoDragableLetra>(160.0f, 1060.0f, "textoDrag(Clone)", "arial", "ok", 30),
  };
  cj_->colocarObjetoDragrable(lista);
  ASSERT_EQ(capa_->childCount(), 2u);
  EXPECT_EQ(SpriteOf(capa_->child(0)), "broche_5");
  EXPECT_EQ(TextOf(capa_->child(1))->text, "ok");
  for (const char* skipped : {"gorro_3", "textoDrag4", "broche_x", "broche_9999"})
    EXPECT_TRUE(Log::Contains(std::string("skipped ") + skipped)) << skipped;
}

TEST_F(DragablesTest, PremiumStickerIsRebuiltFromThePremiumSheet) {
  // This sprite exists only because the fixture adds a premium set to the brooch manifest; with
  // the plain resource folder the record would be skipped.
  cj_->colocarObjetoDragrable({std::make_shared<ObjetoDragable>(640.0f, 1300.0f, "brocheCompra_2")});
  ASSERT_EQ(capa_->childCount(), 1u);
  GameObject* st = capa_->child(0);
  EXPECT_EQ(SpriteOf(st), "brocheCompra_2");
  // z is compared with itself, so this line tests x and y only; the depth is checked next as a
  // local value.
  EXPECT_EQ(st->transform().position(), Vec3(640, 1300, st->transform().position().z));
  EXPECT_FLOAT_EQ(st->transform().localPosition().z, -1);
}

}  // namespace
}  // namespace tav::test
