#pragma once
// The pieces a front-hair style is built from: what covers the forehead, the
// locks beside the face, and a premium decoration. Drawn light and neutral
// like every hair layer, so the tint colours them.
#include <cairo.h>

namespace artgen::fringe {

enum Fringe {
  kBlunt,    // one straight-cut edge across the brows
  kSwept,    // locks sweeping from a side part across the forehead
  kMiddle,   // parted in the middle, the forehead open in a narrow V
  kCurtain,  // parted in the middle, long curtains curving out to the cheekbones
  kSpiky,    // a few wide pointed spikes, with spikes round the crown
  kWavy,     // a scalloped, rippling edge
  kOverEye,  // a short sweep with one long lock falling over an eye
  kPixie,    // short wisps high on the forehead
  kBack,     // no fringe: swept back off the forehead, two loose strands
  kBraid,    // a braid across the hairline, the forehead bare
  kWispy,    // thin see-through locks with the forehead between them
  kPoints,   // three bold points, the middle one longest
  kBowl,     // a smooth rounded mushroom edge
  kChoppy,   // uneven choppy lengths
  kRoll,     // a rolled curl across the forehead
  kSwoop,    // one smooth mass swooping low to one side
};

enum Side {
  kCrop,      // short sideburns
  kEar,       // to the ears
  kChin,      // to the chin
  kShoulder,  // to the shoulders
  kHime,      // straight-cut cheek-length blocks
  kFlick,     // chin length, the ends flicking out
  kWavyLong,  // long rippling locks
  kAsym,      // long on the side of the part, short on the other
};

enum Extra { kNoExtra, kBraidBand, kOmbre, kClips, kCurls, kBow, kHeadband };

struct Front {
  Fringe fringe;
  Side side;
  int ahoge;  // antenna curls on the crown: 0, 1 or 2
  int dir;    // +1 or -1: the side (viewer's right or left) an asymmetric cut sweeps to
  int extra;  // an Extra
};

void DrawFront(cairo_t* cr, const Front& f);

}  // namespace artgen::fringe
