#pragma once
// Frame time and the wall clock. One injectable clock drives both: real time
// in a window, virtual time in headless runs and tests.
#include <cstdint>

namespace tav {

class Time {
 public:
  // Seconds since the scene started running frames (scene time).
  static double time();
  // Duration of the current frame; inside FixedUpdate the fixed step.
  static float deltaTime();
  static float fixedDeltaTime();  // 0.02 s unless changed
  static void SetFixedDeltaTime(float dt);
  static uint64_t frameCount();

  // Milliseconds since start (the "tick count" random sources are seeded from).
  // Follows the virtual clock when it is in use.
  static uint32_t MillisSinceStart();

  // Local wall-clock date and time as 100 ns ticks since 0001-01-01 00:00.
  static uint64_t NowTicks();
  // Moves the wall clock by an offset (tests, scenarios).
  static void AdvanceWallClock(double seconds);
  // Pins the wall clock at a tick count; it then moves with frame time.
  static void SetWallClockTicks(uint64_t ticks);
  // Local date and time -> ticks (proleptic Gregorian calendar).
  static uint64_t TicksFromDate(int year, int month, int day, int hour, int minute, int second);

  // Engine side: the scene loop reports each frame here.
  static void BeginFrame(float dt);
  static void SetDeltaForFixedStep(bool inFixed);
  static void ResetForTests();
  // Virtual mode: MillisSinceStart and the wall clock advance with frame time
  // only, never with real time.
  static void SetVirtual(bool v);
  static bool isVirtual();
};

}  // namespace tav
