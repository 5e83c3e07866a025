#pragma once
// The building blocks of a front-hair style, shared by the fringe and the
// side-lock painters: pieces collect into one outlined mass (shapes) and the
// lines drawn inside it afterwards (detail).
#include <utility>
#include <vector>

#include "Figure.h"
#include "FrontHairParts.h"
#include "HairKit.h"

namespace artgen::fringe {

inline constexpr double kCy = fig::kSkullCy - 4, kR = 214;  // the crown dome

struct Build {
  std::vector<hair::Shape> shapes;
  std::vector<hair::Shape> detail;
};

struct L {
  Pt root, tip;
  double w, bend;
};

// A lock, with a strand line inside it.
void AddLock(cairo_t* cr, Build& b, L l);
// A rippling lock: a tapered band along a sine line from root to tip.
void AddWave(cairo_t* cr, Build& b, Pt root, Pt tip, double w, double amp, double waves);
// The crown cap, its lower edge a hairline from the temples to (partX, hairY).
void Crown(cairo_t* cr, Build& b, double partX, double hairY);
// Spikes round the crown, inside the height the hats cover.
void CrownSpikes(cairo_t* cr, Build& b);
void Strands(cairo_t* cr, Build& b, std::vector<std::pair<Pt, Pt>> lines, double bend);

// What covers the forehead, by f.fringe.
void AddFringe(cairo_t* cr, Build& b, const Front& f);

}  // namespace artgen::fringe
