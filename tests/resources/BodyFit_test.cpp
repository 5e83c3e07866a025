// Clothes fit the body they are drawn for: wherever a garment covers an arm
// or a leg it covers the limb's full width (no skin beside a sleeve, no leg
// beside a trouser leg), shoes and socks hold the whole foot, tops cover the
// belly; and held objects are gripped: the hand is in front of the grip, in
// the editor's normal and mirrored pose alike.
#ifdef TAVRELO_ARTGEN_CORE
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "resources/ArtFrames.h"

namespace {

using artgen::Pt;
using tav::test::AlphaAt;
using tav::test::ArtFrames;
using tav::test::ToFrame;
namespace fig = artgen::fig;

constexpr int kSkinSeen = 128;  // a body pixel that shows
constexpr int kCovered = 200;   // a garment pixel that hides what is under it

std::vector<std::string> Members(std::initializer_list<const char*> sets) {
  std::vector<std::string> out;
  for (const char* s : sets)
    for (std::string& n : ArtFrames::Get().Set(s)) out.push_back(std::move(n));
  return out;
}

struct Limb {
  const char* what;
  std::vector<Pt> line;
  double (*width)(double);
};

std::vector<Limb> Limbs() {
  return {{"viewer's left arm", fig::ArmLine(-1), fig::ArmWidth},
          {"viewer's right arm", fig::ArmLine(1), fig::ArmWidth},
          {"viewer's left leg", fig::LegLine(-1), fig::LegWidth},
          {"viewer's right leg", fig::LegLine(1), fig::LegWidth}};
}

// Where the garment covers the limb's centre line over a stretch, the first
// place in that stretch (hems aside) where the limb shows beside it; empty
// when it fits or does not cover the limb at all.
std::string LeakAlong(cairo_surface_t* garment, cairo_surface_t* skin, const Limb& limb) {
  constexpr int kSteps = 100;
  int best0 = 0, best1 = -1;
  for (int i = 0; i <= kSteps;) {
    if (AlphaAt(garment, ToFrame(fig::Along(limb.line, i / 100.0)).x, ToFrame(fig::Along(limb.line, i / 100.0)).y) <
        kCovered) {
      ++i;
      continue;
    }
    int j = i;
    while (j + 1 <= kSteps) {
      const Pt c = ToFrame(fig::Along(limb.line, (j + 1) / 100.0));
      if (AlphaAt(garment, c.x, c.y) < kCovered) break;
      ++j;
    }
    if (j - i > best1 - best0) best0 = i, best1 = j;
    i = j + 1;
  }
  // A bodice's armhole crossing the top of a bare arm is no sleeve: a
  // garment on a limb runs along a fifth of it at least. Its ends are hems,
  // rounded or cut at a slant, so half the limb's width is left out at each.
  if (best1 - best0 < 20) return {};
  double length = 0;
  for (size_t k = 1; k < limb.line.size(); ++k)
    length += std::hypot(limb.line[k].x - limb.line[k - 1].x, limb.line[k].y - limb.line[k - 1].y);
  const int hem0 = static_cast<int>(std::ceil(limb.width(best0 / 100.0) / 2 / length * 100));
  const int hem1 = static_cast<int>(std::ceil(limb.width(best1 / 100.0) / 2 / length * 100));
  for (int i = best0 + hem0; i <= best1 - hem1; ++i) {
    const double t = i / 100.0;
    const Pt a = fig::Along(limb.line, std::max(0.0, t - 0.02)), b = fig::Along(limb.line, std::min(1.0, t + 0.02));
    const double l = std::hypot(b.x - a.x, b.y - a.y), nx = -(b.y - a.y) / l, ny = (b.x - a.x) / l;
    const Pt c = fig::Along(limb.line, t);
    const double reach = limb.width(t) / 2 + 4;
    for (double off = -reach; off <= reach; off += 1) {
      const Pt p = ToFrame({c.x + nx * off, c.y + ny * off});
      if (AlphaAt(skin, p.x, p.y) >= kSkinSeen && AlphaAt(garment, p.x, p.y) < kCovered)
        return std::string(limb.what) + " shows at " + std::to_string(static_cast<int>(t * 100)) + "% of its length (" +
               std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
    }
  }
  return {};
}

TEST(BodyFit, GarmentsCoverTheFullWidthOfTheLimbsTheyCover) {
  // Every free and premium skin has the same outline, so one is enough.
  cairo_surface_t* skin = ArtFrames::Get().Frame("piel_0");
  ASSERT_TRUE(skin);
  const std::vector<std::string> garments =
      Members({"camiseta", "camisetaCompra", "sueter", "vestido", "pantalones", "calcetines", "zapatos", "guantes"});
  ASSERT_GT(garments.size(), 140u);
  for (const std::string& name : garments) {
    if (name == "calcetines_3") continue;  // fishnet: the leg shows through it by design
    cairo_surface_t* g = ArtFrames::Get().Frame(name);
    for (const Limb& limb : Limbs()) {
      const std::string leak = LeakAlong(g, skin, limb);
      EXPECT_TRUE(leak.empty()) << name << ": " << leak;
    }
  }
}

TEST(BodyFit, ShoesAndSocksHoldTheWholeFoot) {
  // Below the ankle every foot pixel is under the shoe or the sock, and a
  // sock also covers the ankle itself, where its leg meets its foot (they
  // once cancelled into a hole there); the sandals (their straps leave the
  // foot open), the fishnets and the footless leg warmers are the intended
  // exceptions.
  cairo_surface_t* skin = ArtFrames::Get().Frame("piel_0");
  for (const std::string& name : Members({"zapatos", "calcetines"})) {
    if (name == "zapatos_3" || name == "calcetines_3" || name == "calcetines_4") continue;
    cairo_surface_t* g = ArtFrames::Get().Frame(name);
    const bool sock = name.rfind("calcetines", 0) == 0;
    int open = 0, foot = 0, ankle = 0;
    for (int side = -1; side <= 1; side += 2)
      for (double y = sock ? fig::kAnkleY - 30 : fig::kAnkleY + 10; y <= fig::kSoleY + 6; y += 1)
        for (double x = -44; x <= 44; x += 1) {
          const Pt p = ToFrame({fig::kCx + side * 34 + x, y});
          if (AlphaAt(skin, p.x, p.y) < kSkinSeen || AlphaAt(g, p.x, p.y) >= kCovered) {
            if (y > fig::kAnkleY + 10 && AlphaAt(skin, p.x, p.y) >= kSkinSeen) ++foot;
            continue;
          }
          if (y > fig::kAnkleY + 10) {
            ++foot;
            ++open;
          } else {
            ++ankle;
          }
        }
    ASSERT_GT(foot, 1000) << "no feet found";
    EXPECT_EQ(open, 0) << name << " leaves " << open << " of " << foot << " foot pixels in sight";
    // At the ankle a few pixels of the leg's antialiased outline may show
    // beside the sock's; a hole is hundreds.
    EXPECT_LE(ankle, 8) << name << " leaves " << ankle << " pixels of the ankle in sight";
  }
}

TEST(BodyFit, NoSockShowsBesideABootsShaft) {
  // Boots are drawn over socks: from a little below the shaft's rim down to
  // the sole, no sock pokes out beside the boot (a lace frill once did).
  for (const char* boot : {"zapatos_1", "zapatos_4", "zapatos_5"}) {
    cairo_surface_t* b = ArtFrames::Get().Frame(boot);
    for (const std::string& sock : Members({"calcetines"})) {
      cairo_surface_t* g = ArtFrames::Get().Frame(sock);
      int beside = 0;
      for (int side = -1; side <= 1; side += 2) {
        // The shaft's rim: the first row the boot covers all across (above
        // it a fur cuff's puffs may leave the sock in sight between them).
        auto across = [&](double y) {
          for (double x = -30; x <= 30; x += 2) {
            const Pt p = ToFrame({fig::kCx + side * 34 + x, y});
            if (AlphaAt(b, p.x, p.y) < kCovered) return false;
          }
          return true;
        };
        double rim = fig::kKneeY - 40;
        while (rim < fig::kFootY && !across(rim)) rim += 1;
        for (double y = rim + 6; y <= fig::kFootY; y += 1)
          for (double x = -50; x <= 50; x += 1) {
            const Pt p = ToFrame({fig::kCx + side * 34 + x, y});
            if (AlphaAt(g, p.x, p.y) >= kSkinSeen && AlphaAt(b, p.x, p.y) < kSkinSeen) ++beside;
          }
      }
      EXPECT_LE(beside, 4) << sock << " shows " << beside << " pixels beside " << boot;
    }
  }
}

TEST(BodyFit, TopsAndDressesCoverTheBelly) {
  cairo_surface_t* skin = ArtFrames::Get().Frame("piel_0");
  for (const std::string& name : Members({"camiseta", "camisetaCompra", "sueter", "vestido"})) {
    if (name == "sueter_2" || name == "sueter_5") continue;  // cardigans, open down the front
    cairo_surface_t* g = ArtFrames::Get().Frame(name);
    int open = 0;
    for (double y = 600; y <= 690; y += 2)
      for (double x = -48; x <= 48; x += 2) {
        const Pt p = ToFrame({fig::kCx + x, y});
        if (AlphaAt(skin, p.x, p.y) >= kSkinSeen && AlphaAt(g, p.x, p.y) < kCovered) ++open;
      }
    EXPECT_EQ(open, 0) << name << " shows the belly";
  }
}

// Frame point of item-frame point (x, y) of a held object resting as the
// editor puts it: its frame centre on the hand, turned counter-clockwise on
// the screen by `degrees` (120 on the viewer's left hand, 240 mirrored on the
// right one).
Pt Posed(Pt hand, double degrees, double x, double y) {
  const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const double dx = x - 512, dy = y - 512;
  return {hand.x + dx * c + dy * s, hand.y - dx * s + dy * c};
}

TEST(BodyFit, HeldObjectsAreGrippedBehindTheFingersInBothPoses) {
  // The palm centres of the two hands, where the editor rests the grip.
  const Pt hands[2] = {ToFrame({fig::kCx - fig::kHandDx, fig::kHandY}),
                       ToFrame({fig::kCx + fig::kHandDx, fig::kHandY})};
  const double degrees[2] = {120, 240};
  cairo_surface_t* skin = ArtFrames::Get().Frame("piel_0");
  const std::vector<std::string> items = ArtFrames::Get().Set("sostener");
  ASSERT_EQ(items.size(), 8u);
  for (const std::string& name : items) {
    cairo_surface_t* item = ArtFrames::Get().Frame(name);
    for (int pose = 0; pose < 2; ++pose) {
      SCOPED_TRACE(name + (pose ? " mirrored" : " normal"));
      // Where the item shows within each distance of the palm centre: inside
      // the hand nothing (the fingers are in front of the grip), just past
      // its edge the item coming out of the fist.
      int inHand = 0, handPixels = 0, atEdge = 0;
      for (int y = 0; y < 1024; y += 2)
        for (int x = 0; x < 1024; x += 2) {
          const int a = AlphaAt(item, x, y);
          const Pt p = Posed(hands[pose], degrees[pose], x, y);
          const double r = std::hypot(p.x - hands[pose].x, p.y - hands[pose].y);
          if (r <= 11) {
            ++handPixels;
            EXPECT_GE(AlphaAt(skin, p.x, p.y), 250) << "the palm must be the hand's";
            if (a > 24) ++inHand;
          } else if (r >= 17 && r <= 30 && a > 200) {
            ++atEdge;
          }
        }
      ASSERT_GT(handPixels, 50);
      EXPECT_EQ(inHand, 0) << "drawn over the hand";
      EXPECT_GT(atEdge, 10) << "does not come out of the hand";
    }
  }
}

}  // namespace
#endif  // TAVRELO_ARTGEN_CORE
