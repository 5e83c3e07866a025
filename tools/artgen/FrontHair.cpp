// cabelloFrente: the front hair (crown, bangs, locks framing the face). Each
// style is complete on its own so a character without back hair still looks
// finished; back hair and pigtails add length.
//
// A style is a fringe kind (what covers the forehead) and a side kind (the
// locks beside the face); no two members of a set share both, so each reads
// as its own cut at thumbnail size. Above the skull top (figure y 66) a style
// only ever has the crown dome, the crown spikes and the antenna curls: the
// hats are drawn to cover exactly that, so no new shape may reach up there.
#include <cmath>

#include "Figure.h"
#include "FrontHairParts.h"
#include "HairKit.h"
#include "Library.h"

namespace artgen {
namespace {

using namespace fig;
using namespace hair;
using namespace fringe;

// Free styles. Index 0 is the editor's default character, 35 the capture's.
const Front kFree[36] = {
    {kSwept, kChin, 1, 1, 0},     {kBlunt, kHime, 0, 1, 0},        {kMiddle, kShoulder, 0, 1, 0},
    {kSpiky, kCrop, 1, 1, 0},     {kCurtain, kChin, 0, 1, 0},      {kPixie, kCrop, 0, -1, 0},
    {kWavy, kFlick, 0, 1, 0},     {kOverEye, kEar, 0, 1, 0},       {kBack, kEar, 0, 1, 0},
    {kBraid, kChin, 0, 1, 0},     {kWispy, kEar, 1, 1, 0},         {kPoints, kChin, 0, 1, 0},
    {kBowl, kEar, 0, 1, 0},       {kChoppy, kFlick, 0, 1, 0},      {kRoll, kChin, 0, 1, 0},
    {kSwoop, kAsym, 0, 1, 0},     {kBlunt, kShoulder, 0, 1, 0},    {kSwept, kCrop, 2, -1, 0},
    {kMiddle, kFlick, 0, 1, 0},   {kCurtain, kWavyLong, 0, 1, 0},  {kSpiky, kEar, 0, -1, 0},
    {kPixie, kEar, 1, 1, 0},      {kWavy, kChin, 1, 1, 0},         {kOverEye, kShoulder, 0, -1, 0},
    {kBack, kShoulder, 0, -1, 0}, {kBraid, kCrop, 0, -1, 0},       {kWispy, kHime, 0, 1, 0},
    {kPoints, kEar, 1, 1, 0},     {kBowl, kChin, 0, 1, 0},         {kChoppy, kCrop, 1, -1, 0},
    {kRoll, kEar, 0, -1, 0},      {kSwoop, kChin, 0, -1, 0},       {kBlunt, kCrop, 1, 1, 0},
    {kMiddle, kEar, 2, 1, 0},     {kCurtain, kShoulder, 0, -1, 0}, {kSwept, kWavyLong, 1, -1, 0},
};

// Premium styles: the cuts the free set lacks, each with a decoration.
const Front kPremium[24] = {
    {kBraid, kShoulder, 0, 1, kBraidBand},
    {kSwoop, kShoulder, 0, 1, kOmbre},
    {kBlunt, kWavyLong, 0, 1, kClips},
    {kWavy, kWavyLong, 0, 1, kCurls},
    {kPixie, kChin, 0, 1, kBow},
    {kPoints, kHime, 0, 1, kHeadband},
    {kCurtain, kEar, 0, 1, kClips},
    {kSpiky, kChin, 2, 1, kOmbre},
    {kOverEye, kChin, 0, 1, kBow},
    {kRoll, kShoulder, 0, 1, kHeadband},
    {kMiddle, kHime, 0, 1, kBraidBand},
    {kChoppy, kShoulder, 0, 1, kCurls},
    {kBowl, kCrop, 0, 1, kBow},
    {kWispy, kShoulder, 0, -1, kOmbre},
    {kSwept, kHime, 0, 1, kHeadband},
    {kBack, kWavyLong, 0, 1, kClips},
    {kSpiky, kShoulder, 1, -1, kCurls},
    {kWavy, kEar, 0, 1, kBraidBand},
    {kBraid, kWavyLong, 0, -1, kBow},
    {kBlunt, kFlick, 1, 1, kOmbre},
    {kCurtain, kAsym, 0, -1, kHeadband},
    {kOverEye, kWavyLong, 0, -1, kCurls},
    {kRoll, kFlick, 1, -1, kClips},
    {kPoints, kShoulder, 0, -1, kBraidBand},
};

}  // namespace

void AddFrontHair(Library& lib) {
  lib.AddSet("Sprites/cabelloFrente", "cabelloFrente", 36, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawFront(cr, kFree[i]); });
  lib.AddSet("Sprites/cabelloFrente", "cabelloFrenteCompra", 24, kFrame, kFrame,
             [](cairo_t* cr, int i) { DrawFront(cr, kPremium[i]); });
}

}  // namespace artgen
