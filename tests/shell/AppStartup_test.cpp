/*
 * Checks that a preference store folds in its log only when something was written, the pause is
 * long enough and no pointer is held. One store meets these conditions in turn, so a refusal must
 * leave the write count as it was.
 */
#include "shell/AppStartup.h"

#include <gtest/gtest.h>

#include <thread>

#include "data/DataTestSupport.h"
#include "platform/prefs/PreferenceStore.h"

namespace {

using tav::PreferenceStore;

TEST(IdleCheckpoint, FoldsTheLogOnlyAfterWritesAPauseAndNoHeldPointer) {
  tav::test::TempDir dir;
  auto opened = PreferenceStore::OpenAt(dir.path());
  ASSERT_TRUE(opened) << opened.error();
  PreferenceStore& store = **opened;

  EXPECT_FALSE(shell::CheckpointIfIdle(store, false, 0)) << "nothing written: nothing to fold in";
  ASSERT_TRUE(store.SetInt("Monedas", 7));
  EXPECT_FALSE(shell::CheckpointIfIdle(store, false, 60)) << "the user has not paused yet";
  // Outlasts the 0.01 pause asked for next, leaving the held pointer as the only reason to refuse.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(shell::CheckpointIfIdle(store, true, 0.01)) << "a finger is down";
  EXPECT_EQ(store.writesSinceCheckpoint(), 1);
  EXPECT_TRUE(shell::CheckpointIfIdle(store, false, 0.01));
  EXPECT_EQ(store.writesSinceCheckpoint(), 0);
  EXPECT_EQ(store.GetInt("Monedas"), 7);
}

}  // namespace
