// The random character, with the random sources seeded under test control
// (every default source gets the same seed) or from the virtual clock.
#include <set>

#include "editor/EditorFixture.h"

namespace tav::test {
namespace {

using RandomTest = EditorTest;

// Presses the random button and compares the slots with the same draws made again by the test.
// Under a forced seed each default source starts alike, so a local RandomSource with that seed
// gives the roll's own numbers. The order of this list therefore matters: each category takes the
// next number of one source, and a changed order would pair chances with the wrong categories.
// Later tests roll from the clock, or check what a roll replaces and what it leaves alone.
const std::vector<std::string> kOptional = {"gorro", "lentes", "cuernos", "alas", "colitas", "cabelloAtras"};
// These slots share the one rolled colour, and get it even when the roll leaves them empty.
const std::vector<std::string> kHair = {"cabelloFrente", "cabelloAtras", "colitas", "cejas"};

TEST_F(RandomTest, RollFollowsTheChanceValuesTheIndexAndTheSharedTint) {
  const Color skin{0.9f, 0.8f, 0.7f, 1}, ears{0.1f, 0.2f, 0.3f, 1}, eyes{0.3f, 0.9f, 0.4f, 1};
  // Collects both outcomes for each optional category, so the forty seeds are shown to have tried
  // filled and empty.
  std::map<std::string, std::set<bool>> seen;
  bool backAndPigtailsDiffer = false;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Set again before each roll, so a change made under one seed cannot hide behind the next.
    Slot::SetSprite(Obj("broche"), Resources::LoadSprite("Sprites/broche/broche_3"));
    Slot::SetColor(Obj("piel"), skin);
    Slot::SetColor(Obj("orejas"), ears);
    Slot::SetColor(Obj("ojos"), eyes);
    RandomSource::OverrideDefaultSeed(true, seed);
    Press("btnRandom");

    // The draws the roll is made of: six chance values, then the colour from
    // one source; one index from each category's own source.
    RandomSource g(seed);
    std::map<std::string, int> chance;
    // These draws must come before the colour's, since all nine are taken in turn from g.
    for (const auto& k : kOptional) chance[k] = g.Range(1, 99);
    const float r = static_cast<float>(g.Range(0, 254)), gr = static_cast<float>(g.Range(0, 254)),
                b = static_cast<float>(g.Range(0, 254));
    // Each category's own source starts from the same seed, so its first draw is the same k for
    // them all.
    const int k = RandomSource(seed).Range(0, 4);

    for (const auto& cat : cj->categorias) {
      if (cat == "broche") continue;
      // manos is never filled, and a category without a chance value is filled each time. For the
      // others 50 still fills and 51 leaves the slot empty.
      bool filled = cat != "manos" && (!chance.count(cat) || chance[cat] <= 50);
      EXPECT_EQ(SpriteOf(cat), filled ? cat + "_" + std::to_string(k) : "mascara") << cat;
      if (chance.count(cat)) seen[cat].insert(filled);
    }
    // If one chance value served both, they could never differ and this would stay false.
    backAndPigtailsDiffer |= (chance["cabelloAtras"] <= 50) != (chance["colitas"] <= 50);
    EXPECT_EQ(SpriteOf("broche"), "broche_3");
    // The channels are drawn as whole numbers from 0 to 254 and divided by 255, so none reaches 1.
    for (const auto& h : kHair) EXPECT_EQ(TintOf(h), Color(r / 255, gr / 255, b / 255, 1)) << h;
    EXPECT_EQ(TintOf("piel"), skin);
    EXPECT_EQ(TintOf("orejas"), ears);
    EXPECT_EQ(TintOf("ojos"), eyes);
  }
  for (const auto& cat : kOptional) EXPECT_EQ(seen[cat].size(), 2u) << cat << " was seen both empty and filled";
  EXPECT_TRUE(backAndPigtailsDiffer);
}

TEST_F(RandomTest, ClockSeededRollUsesOneFreeIndexBelowFiveEverywhere) {
  for (int roll = 0; roll < 6; ++roll) {
    // Waits of 7, 20, 33 and so on frames, so each roll starts from another time.
    Frames(7 + roll * 13);  // the virtual clock moves on
    Press("btnRandom");
    std::set<std::string> indices;
    for (const auto& cat : cj->categorias) {
      const std::string s = SpriteOf(cat);
      if (cat == "broche" || s == "mascara") continue;
      ASSERT_EQ(s.find("Compra"), std::string::npos) << s;
      ASSERT_EQ(s.rfind(cat + "_", 0), 0u) << s;
      indices.insert(s.substr(cat.size() + 1));
    }
    // Also fails at 0, so a roll that filled nothing does not pass.
    ASSERT_EQ(indices.size(), 1u) << "the same millisecond gives the same index";
    EXPECT_LT(std::stoi(*indices.begin()), 5);
  }
}

TEST_F(RandomTest, GalleryBackgroundIsReplacedByABuiltInOne) {
  auto gallery = std::make_shared<Sprite>();
  gallery->name = "LoadedFondo";
  Slot::SetSprite(Obj("fondo"), gallery);
  RandomSource::OverrideDefaultSeed(true, 7);
  Press("btnRandom");
  EXPECT_EQ(SpriteOf("fondo"), "fondo_" + std::to_string(RandomSource(7).Range(0, 4)));
}

TEST_F(RandomTest, RollDoesNotTouchPositionsFlipsOrTheOpenPanel) {
  Open("gorro");
  Obj("boca")->transform().SetLocalPosition({0, 4, 0});
  Obj("gorro")->transform().SetLocalRotation(Slot::kGirado);
  Press("btnRandom");
  EXPECT_EQ(PosOf("boca"), Vec3(0, 4, 0));
  EXPECT_TRUE(Slot::Girado(Obj("gorro")));
  EXPECT_NE(Scene::Current().Find("PANELgorro"), nullptr);
}

// A resource folder in which "piel" has only two sprites: a drawn index
// above them shows the none sprite, with a log line.
TEST_F(RandomTest, DrawnSpriteThatDoesNotExistShowsTheNoneSprite) {
  const std::string root = Resources::Root();
  // The sheet is shortened in a copy, so the real resources stay as they are.
  TempDir res;
  std::filesystem::copy(root, res.path(), std::filesystem::copy_options::recursive);
  WriteFile(res / "Sprites/piel/sprites.manifest",
            "sprite piel_0 0 0 0 0 0 0 0 1024 1024\nsprite piel_1 0 0 0 0 0 0 0 1024 1024\n");
  Resources::SetRoot(res.path());
  // Sprites loaded earlier from the full set would otherwise still be found. For the same reason
  // the cache is cleared again after the root is put back.
  Resources::ClearCache();
  // The lowest seed that draws 2, 3 or 4, none of which the shortened sheet has.
  uint32_t seed = 0;
  while (RandomSource(seed).Range(0, 4) < 2) ++seed;
  RandomSource::OverrideDefaultSeed(true, seed);
  Press("btnRandom");
  EXPECT_EQ(SpriteOf("piel"), "mascara");
  EXPECT_TRUE(Log::Contains("no sprite piel_"));
  // boca kept its full sheet, so the same index still finds a sprite there.
  EXPECT_EQ(SpriteOf("boca").rfind("boca_", 0), 0u);
  Resources::SetRoot(root);
  Resources::ClearCache();
}

}  // namespace
}  // namespace tav::test
