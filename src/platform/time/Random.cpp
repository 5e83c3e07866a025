/*
 * Draws uniform numbers from a seeded engine.
 */
#include "platform/time/Random.h"

#include "platform/time/Time.h"

namespace tav {
namespace {
bool gOverride = false;
uint32_t gSeed = 0;
}  // namespace

// The override is read only at construction, so set it before the source is made, and for
// GlobalRandom before its first call.
RandomSource::RandomSource() : engine_(gOverride ? gSeed : Time::MillisSinceStart()) {}

int RandomSource::Range(int a, int b) {
  // The distribution requires a <= b.
  if (a > b) std::swap(a, b);
  std::uniform_int_distribution<int> d(a, b);
  return d(engine_);
}

float RandomSource::Value01() {
  std::uniform_real_distribution<float> d(0.0f, 1.0f);
  return d(engine_);
}

void RandomSource::OverrideDefaultSeed(bool on, uint32_t seed) {
  gOverride = on;
  gSeed = seed;
}

bool RandomSource::DefaultSeedOverridden() { return gOverride; }

RandomSource& GlobalRandom() {
  static RandomSource r;
  return r;
}

}  // namespace tav
