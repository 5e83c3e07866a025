#include "platform/time/Time.h"

#include <chrono>
#include <ctime>

namespace tav {
namespace {
struct TimeState {
  double sceneTime = 0;
  float delta = 0;
  float frameDelta = 0;
  float fixedDelta = 0.02f;
  uint64_t frames = 0;
  bool isVirtual = false;
  double virtualElapsed = 0;  // seconds of frame time since start
  double wallOffsetSeconds = 0;
  bool pinned = false;
  uint64_t pinnedTicks = 0;
  double pinnedAtElapsed = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
TimeState& T() {
  static TimeState t;
  return t;
}

double Elapsed() {
  auto& t = T();
  if (t.isVirtual) return t.virtualElapsed;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t.start).count();
}

int64_t DaysFromCivil(int y, int m, int d) {
  // Days since 0001-01-01 in the proleptic Gregorian calendar.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted by 399 to round down: year -1
  // falls in era -1 and yoe stays within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Years are counted from March, which puts the leap day last. For 0001-01-01, y has become 0 and
  // doy is (153 * 10 + 2) / 5 = 306, so the result is day 0.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const int64_t daysFrom0000_03_01 = era * 146097 + doe;
  // 0001-01-01 is 306 days after 0000-03-01.
  return daysFrom0000_03_01 - 306;
}
constexpr uint64_t kTicksPerSecond = 10000000ULL;
}  // namespace

double Time::time() { return T().sceneTime; }
float Time::deltaTime() { return T().delta; }
float Time::fixedDeltaTime() { return T().fixedDelta; }
void Time::SetFixedDeltaTime(float dt) { T().fixedDelta = dt; }
uint64_t Time::frameCount() { return T().frames; }

// Going through 64 bits makes the count wrap after 2^32 ms, about 49.7 days; converting a too
// large double straight to 32 bits would be undefined.
uint32_t Time::MillisSinceStart() { return static_cast<uint32_t>(static_cast<uint64_t>(Elapsed() * 1000.0)); }

uint64_t Time::TicksFromDate(int year, int month, int day, int hour, int minute, int second) {
  int64_t days = DaysFromCivil(year, month, day);
  int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
  return static_cast<uint64_t>(secs) * kTicksPerSecond;
}

uint64_t Time::NowTicks() {
  auto& t = T();
  double offset = t.wallOffsetSeconds;
  if (t.pinned) {
    double since = Elapsed() - t.pinnedAtElapsed + offset;
    return t.pinnedTicks + static_cast<uint64_t>(static_cast<int64_t>(since * static_cast<double>(kTicksPerSecond)));
  }
  auto now = std::chrono::system_clock::now();
  std::time_t tt = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&tt, &local);
  auto sub = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() % 1000000000LL;
  if (sub < 0) sub += 1000000000LL;
  uint64_t ticks =
      TicksFromDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
      static_cast<uint64_t>(sub / 100);
  return static_cast<uint64_t>(static_cast<int64_t>(ticks) +
                               static_cast<int64_t>(offset * static_cast<double>(kTicksPerSecond)));
}

void Time::AdvanceWallClock(double seconds) { T().wallOffsetSeconds += seconds; }

void Time::SetWallClockTicks(uint64_t ticks) {
  auto& t = T();
  t.pinned = true;
  t.pinnedTicks = ticks;
  t.pinnedAtElapsed = Elapsed();
  // Earlier offsets are dropped so the clock reads exactly the given ticks; later AdvanceWallClock
  // calls add to it.
  t.wallOffsetSeconds = 0;
}

void Time::BeginFrame(float dt) {
  auto& t = T();
  t.frameDelta = dt;
  t.delta = dt;
  t.sceneTime += dt;
  // Advances outside virtual mode too, so virtual time already holds the summed frame time when
  // the mode is switched on.
  t.virtualElapsed += dt;
  ++t.frames;
}

void Time::SetDeltaForFixedStep(bool inFixed) {
  auto& t = T();
  t.delta = inFixed ? t.fixedDelta : t.frameDelta;
}

void Time::ResetForTests() {
  auto& t = T();
  // The mode survives the reset; everything else, the start point included, begins anew.
  bool v = t.isVirtual;
  t = TimeState{};
  t.isVirtual = v;
}

void Time::SetVirtual(bool v) { T().isVirtual = v; }
bool Time::isVirtual() { return T().isVirtual; }

}  // namespace tav
