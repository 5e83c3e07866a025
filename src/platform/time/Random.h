#pragma once
// Uniform pseudo-random integers. A source is seeded explicitly or, by
// default, from the millisecond tick count at the moment it is created.
#include <cstdint>
#include <random>

namespace tav {

class RandomSource {
 public:
  RandomSource();  // seeded from Time::MillisSinceStart()
  explicit RandomSource(uint32_t seed) : engine_(seed) {}
  // Uniform integer in [a, b], both inclusive. a > b is treated as [b, a].
  int Range(int a, int b);
  float Value01();
  void Seed(uint32_t seed) { engine_.seed(seed); }

  // Tests can make every default-constructed source use a fixed seed.
  static void OverrideDefaultSeed(bool on, uint32_t seed = 0);
  static bool DefaultSeedOverridden();

 private:
  std::mt19937 engine_;
};

// The process-wide source used where no particular one is asked for.
RandomSource& GlobalRandom();

}  // namespace tav
