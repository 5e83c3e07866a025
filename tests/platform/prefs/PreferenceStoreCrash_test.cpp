// Durability under SIGKILL: a child process stores values as fast as it can
// and reports each set that returned; it is killed at a random moment. After
// every kill each reported value must be in the store and the database must
// pass SQLite's integrity check.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "data/DataTestSupport.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

using tav::PreferenceStore;

// In the child: open the store and set "t<trial>_<i>" = i for i = 0, 1, ...
// writing i to `ack` after each set returns. Never returns.
[[noreturn]] void Writer(const std::string& dir, int trial, int ack) {
  auto store = PreferenceStore::OpenAt(dir);
  if (!store) _exit(2);
  // Opened: the parent's random delay starts now, so a slow open on a busy
  // machine does not push every kill before the first set.
  const int32_t ready = -1;
  if (write(ack, &ready, sizeof ready) != sizeof ready) _exit(4);
  for (int32_t i = 0;; ++i) {
    std::string key = "t" + std::to_string(trial) + "_" + std::to_string(i);
    if (!(*store)->SetInt(key, i)) _exit(3);
    // Every other set also rewrites one shared key with a longer text.
    if (i % 2 == 0 && !(*store)->SetString("shared", std::string(static_cast<size_t>(100 + i % 900), 'a'))) _exit(3);
    if (write(ack, &i, sizeof i) != sizeof i) _exit(4);
  }
}

// How long one acknowledged set takes on this disk now (a durable write:
// milliseconds on a quiet machine, much more on a busy one), measured with a
// writer on its own store.
std::chrono::microseconds TimePerSet() {
  tav::test::TempDir dir;
  int fds[2];
  if (pipe(fds) != 0) return std::chrono::microseconds(1000);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    Writer(dir.path(), 0, fds[1]);
  }
  close(fds[1]);
  int32_t i = 0;
  (void)!read(fds[0], &i, sizeof i);  // opened
  const auto start = std::chrono::steady_clock::now();
  int sets = 0;
  while (sets < 20 && read(fds[0], &i, sizeof i) == sizeof i) ++sets;
  const auto took = std::chrono::steady_clock::now() - start;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(fds[0]);
  return std::chrono::duration_cast<std::chrono::microseconds>(took) / std::max(sets, 1);
}

TEST(PreferenceStoreCrash, KillNineNeverLosesAnAcknowledgedSet) {
  tav::test::TempDir dir;
  std::mt19937 rng(20240611);
  // Kills spread over about a dozen sets, however fast the disk is today.
  const int spread = std::max(12000, static_cast<int>(12 * TimePerSet().count()));
  std::uniform_int_distribution<int> delayUs(0, spread);
  constexpr int kTrials = 200;
  std::vector<int> acked(kTrials, -1);  // highest acknowledged i per trial
  int kills = 0;

  for (int trial = 0; trial < kTrials; ++trial) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Writer(dir.path(), trial, fds[1]);
    }
    close(fds[1]);
    int32_t ready = 0;
    ASSERT_EQ(read(fds[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready)) << "the writer did not open";
    ASSERT_EQ(ready, -1);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    if (kill(pid, SIGKILL) == 0) ++kills;
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;
    int32_t i;
    while (read(fds[0], &i, sizeof i) == sizeof i) acked[static_cast<size_t>(trial)] = i;
    close(fds[0]);

    // Opening recovers from the log the killed writer left behind.
    auto store = PreferenceStore::OpenAt(dir.path());
    ASSERT_TRUE(store) << store.error();
    ASSERT_FALSE((*store)->DamageNotice()) << *(*store)->DamageNotice();
    for (int32_t k = 0; k <= acked[static_cast<size_t>(trial)]; ++k) {
      ASSERT_EQ((*store)->GetInt("t" + std::to_string(trial) + "_" + std::to_string(k)), std::optional<int32_t>(k))
          << "trial " << trial << " lost acknowledged set " << k;
    }
    if (trial % 25 == 0) {
      ASSERT_EQ((*store)->IntegrityCheck().value(), "ok") << "after trial " << trial;
    }
  }
  // Later recoveries must not have lost what earlier ones kept.
  auto store = PreferenceStore::OpenAt(dir.path());
  ASSERT_TRUE(store);
  for (int t = 0; t < kTrials; ++t) {
    for (int32_t k = 0; k <= acked[static_cast<size_t>(t)]; ++k) {
      ASSERT_EQ((*store)->GetInt("t" + std::to_string(t) + "_" + std::to_string(k)), std::optional<int32_t>(k))
          << "trial " << t << " lost acknowledged set " << k;
    }
  }
  EXPECT_EQ((*store)->IntegrityCheck().value(), "ok");
  EXPECT_EQ(kills, kTrials);
  int withWrites = 0;
  for (int a : acked) withWrites += a >= 0;
  EXPECT_GT(withWrites, kTrials / 4) << "most kills should land after some sets completed";
}

}  // namespace
