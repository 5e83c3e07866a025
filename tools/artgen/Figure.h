#pragma once
// The common figure every character layer is drawn against: a chibi
// standing front-on in the 1024 x 1024 frame (head about 2.2 heads of the
// height, feet near the bottom edge). All anchors are frame pixels, y down.
// Layers only line up because every painter takes its positions from here.
#include <vector>

#include "Paint.h"

namespace artgen::fig {

// Placement. Painters draw in figure units: the anchors below, a figure whose
// skull top is at y = 66 and whose soles are at y = 964. Place() maps figure
// units into the frame, scaled by kPlaceScale about the centre line and the
// soles, so that the tallest hat, ears, horns and halo keep a margin below the
// frame's top edge and the feet one above its bottom edge. Every character
// layer is drawn through the same placement, so all of them still line up.
inline constexpr double kPlaceScale = 0.9;
inline constexpr double kSoleY = 964;        // soles, figure units
inline constexpr double kSoleFrameY = 1000;  // where the soles land in the frame
void Place(cairo_t* cr);
// Held objects pivot about the frame centre (see Props.cpp): they are scaled
// by the same factor about that centre instead, so they keep their pivot.
void PlaceHeld(cairo_t* cr);

inline constexpr double kCx = 512;
// Head: skull circle plus a soft jaw ending in the chin.
inline constexpr double kSkullCy = 262, kSkullR = 196;
inline constexpr double kChinY = 480;
inline constexpr double kFaceHalf = 192;  // half width of the face at cheek height
// Eyes: the opening of each eye is centred at (kCx -/+ kEyeDx, kEyeY).
inline constexpr double kEyeY = 344, kEyeDx = 90, kEyeRx = 58, kEyeRy = 64;
// Iris, a little below the opening centre; pupils live inside kPupilR.
inline constexpr double kIrisDy = 8, kIrisRx = 42, kIrisRy = 52, kPupilR = 26;
inline constexpr double kBrowY = 264;
inline constexpr double kNoseY = 404, kMouthY = 436;
inline constexpr double kCheekY = 404, kCheekDx = 120;
inline constexpr double kEarY = 338, kEarDx = 190;
inline constexpr double kFringeY = 250;  // lower edge of typical bangs
// Body.
inline constexpr double kNeckTop = 440, kNeckBottom = 532, kNeckHalf = 22;
inline constexpr double kShoulderY = 540, kShoulderHalf = 70;
inline constexpr double kWaistY = 648, kWaistHalf = 54;
inline constexpr double kHipY = 712, kHipHalf = 70;
inline constexpr double kCrotchY = 752;
inline constexpr double kKneeY = 840, kAnkleY = 922, kFootY = 946;
inline constexpr double kHandY = 724, kHandDx = 104;  // hand centres at kCx -/+ kHandDx

double EyeX(int side);  // side -1: viewer's left, +1: viewer's right
// Centre line of an arm (shoulder, elbow, wrist) and of a leg (hip, knee, ankle).
std::vector<Pt> ArmLine(int side);
std::vector<Pt> LegLine(int side);
// Full width of the bare limb at fraction t of its centre line: the arm
// rounds over the shoulder, tapers to the elbow, swells a little along the
// forearm and narrows to the wrist; the leg runs from a full thigh to the
// knee, swells at the calf and narrows to the ankle. Garments stay at least
// this wide wherever they cover the limb.
double ArmWidth(double t);
double LegWidth(double t);
// Point on a polyline at fraction t of its length.
Pt Along(const std::vector<Pt>& line, double t);
// Polyline cut to the fractions [t0, t1] of its length.
std::vector<Pt> Sub(const std::vector<Pt>& line, double t0, double t1);

// Paths (appended to the current path).
void HeadPath(cairo_t* cr, double grow = 0);
void TorsoPath(cairo_t* cr, double grow = 0, double bottomY = kCrotchY);
// A smooth closed limb-like shape around a centre line, width w0 -> w1,
// rounded at both ends.
void TaperPath(cairo_t* cr, const std::vector<Pt>& line, double w0, double w1, bool roundEnds = true);
// The bare limbs, `grow` pixels wider on each side than the body's.
void ArmPath(cairo_t* cr, int side, double grow = 0);
void LegPath(cairo_t* cr, int side, double grow = 0);
// One side edge of a bare limb from fraction t0 to t1 (inner: the edge
// facing the body's centre line), for the lines drawn inside the body mass.
std::vector<Pt> ArmEdge(int side, bool inner, double t0, double t1);
// A loosely closed hand hanging at the side: the back of the hand, the thumb
// folded in front on the side facing the body, the fingers curled under.
// Its palm is centred on (kCx -/+ kHandDx, kHandY), where held objects are
// gripped.
void HandPath(cairo_t* cr, int side, double grow = 0);
void ThumbPath(cairo_t* cr, int side, double grow = 0);  // the thumb alone
// A foot seen from the front: narrow at the ankle, a rounded toe box that
// turns a little outwards, flat on the ground. It stays inside the shoes'
// toe caps (an ellipse 34 x 20 about (kCx -/+ 38, kFootY + 2)).
void FootPath(cairo_t* cr, int side, double grow = 0);

// Draws the current path builder twice: once stroked wide in `line`, then
// filled with `fill` on top, so only the outer outline of overlapping shapes
// shows. `build` must append the path.
template <class Build>
void Outlined(cairo_t* cr, Build build, Rgb fill, Rgb line, double lw) {
  cairo_new_path(cr);
  build();
  StrokeColor(cr, line, lw * 2);
  cairo_new_path(cr);
  build();
  FillColor(cr, fill);
}

}  // namespace artgen::fig
