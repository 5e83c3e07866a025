#pragma once
// The real editor scene with the shared screen check (tests/support/
// ScreenCheck.h) to draw it on, for tests that judge what the user sees pixel
// by pixel. One frame has run when a test starts.
#include <memory>

#include "editor/EditorFixture.h"
#include "support/ScreenCheck.h"

namespace tav::test {

class EditorCheckTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    screen_ = std::make_unique<ScreenCheck>();
    ASSERT_TRUE(screen_->ok());
    Frames(1);
  }
  void TearDown() override {
    screen_.reset();
    EditorTest::TearDown();
  }

  std::unique_ptr<ScreenCheck> screen_;
};

}  // namespace tav::test
