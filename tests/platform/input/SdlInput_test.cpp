#include "platform/input/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/draw/Screen.h"
#include "platform/input/core/Input.h"

namespace tav::test {
namespace {

class SdlInputTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The dummy driver needs no display. SDL reads the variable during initialisation, so it must
    // be set first; the 1 replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  void SetUp() override {
    Input::Reset();
    // Finger positions are scaled by this size: (0.5, 0.25) becomes (540, 480), which the tests
    // below rely on.
    Screen::SetSize(1080, 1920);
  }
  void TearDown() override { Input::Reset(); }

  // SDL_Event is a union, so only the member that belongs to the type is filled. For a motion
  // event the button argument is ignored and merely has to be passed to reach `which`.
  static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    return e;
  }
  // x and y are fractions of the window from 0 to 1, as SDL reports fingers, not pixels as for the
  // mouse.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event KeyDown(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return e;
  }
  // Returns nullptr when no touch has this id. The tests look the touch up again for each check
  // instead of keeping the pointer, since frames and events change the list.
  const Touch* TouchWithId(int id) {
    for (const Touch& t : Input::touches())
      if (t.fingerId == id) return &t;
    return nullptr;
  }
  // gtest builds a new fixture for each test, so no held button or finger is carried over from the
  // test before.
  SdlInput in_{nullptr, nullptr};
};

TEST_F(SdlInputTest, TheLeftMouseButtonIsTouchZeroWithItsPhases) {
  Input::BeginFrame();
  in_.HandleEvent(Mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is no touch
  EXPECT_EQ(Input::touchCount(), 0);
  in_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  ASSERT_NE(TouchWithId(0), nullptr);
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Began);
  EXPECT_TRUE(Input::pointerDown());
  EXPECT_EQ(Input::pointerPosition(), Vec2(100, 200));

  // With no event at all, the new frame alone turns Began into Stationary.
  Input::BeginFrame();
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Stationary);
  in_.HandleEvent(Mouse(SDL_MOUSEMOTION, 130, 260));
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Moved);
  // The movement is measured from the press: (130, 260) - (100, 200).
  EXPECT_EQ(TouchWithId(0)->deltaPosition, Vec2(30, 60));
  EXPECT_TRUE(Input::pointerHeld());

  Input::BeginFrame();
  in_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT));
  in_.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_RIGHT));
  in_.HandleEvent(Mouse(SDL_MOUSEMOTION, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // synthesised from a finger
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Stationary) << "other buttons and touch-made mouse events are ignored";
  in_.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 140, 270));
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::pointerUp());
  EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(SdlInputTest, AHoveringMouseMovesThePointerThatTheWheelScrollsButNotAHeldOne) {
  Input::BeginFrame();
  // Press and release fall in one frame. The ended touch is dropped by the next BeginFrame, so the
  // motion after it is plain hovering.
  in_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
  in_.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 100, 200));
  Input::BeginFrame();
  in_.HandleEvent(Mouse(SDL_MOUSEMOTION, 400, 900));
  EXPECT_EQ(Input::pointerPosition(), Vec2(400, 900)) << "the wheel must reach what is under the mouse now";
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::pointerHeld());

  Input::BeginFrame();
  in_.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.25f));
  in_.HandleEvent(Mouse(SDL_MOUSEMOTION, 10, 10));
  EXPECT_EQ(Input::pointerPosition(), Vec2(540, 480)) << "a held finger keeps the pointer";
}

TEST_F(SdlInputTest, FingersTakeTheLowestFreeTouchIdAndScaleToScreenPixels) {
  Input::BeginFrame();
  // SDL's finger ids are arbitrary numbers. 77 and 91 become touches 0 and 1 in order of arrival.
  in_.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
  in_.HandleEvent(Finger(SDL_FINGERDOWN, 91, 0.1f, 0.1f));
  ASSERT_NE(TouchWithId(0), nullptr);
  ASSERT_NE(TouchWithId(1), nullptr);
  EXPECT_EQ(TouchWithId(0)->position, Vec2(540, 480));
  EXPECT_TRUE(Input::pointerDown()) << "the first finger is the primary pointer";

  Input::BeginFrame();
  in_.HandleEvent(Finger(SDL_FINGERMOTION, 91, 0.2f, 0.1f));
  EXPECT_EQ(TouchWithId(1)->phase, TouchPhase::Moved);
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Stationary);
  // The lifted finger stays visible as Ended for the rest of this frame. Its id comes free only
  // with the next BeginFrame.
  in_.HandleEvent(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Ended);

  Input::BeginFrame();
  EXPECT_EQ(TouchWithId(0), nullptr);
  // The new finger fills the gap at 0 while finger 91 keeps id 1: ids of held touches do not move
  // up when another one ends.
  in_.HandleEvent(Finger(SDL_FINGERDOWN, 12, 0.9f, 0.9f));
  ASSERT_NE(TouchWithId(0), nullptr) << "id 0 is free again";
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Began);
  EXPECT_EQ(TouchWithId(1)->phase, TouchPhase::Stationary);
}

TEST_F(SdlInputTest, LosingTheFocusCancelsHeldTouches) {
  Input::BeginFrame();
  in_.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
  Input::BeginFrame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in_.HandleEvent(e);
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::pointerHeld());
  // The button may well be released after the focus has gone. That late event must not turn
  // Canceled into Ended, or an aborted press would look like a completed one.
  in_.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 10));
  EXPECT_EQ(TouchWithId(0)->phase, TouchPhase::Canceled) << "the release after a cancel is not an end";
}

TEST_F(SdlInputTest, KeysWheelAndTextBecomeInput) {
  struct Case {
    SDL_Keycode key;
    Key expected;
  } cases[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
               {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
               {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},        {SDLK_RETURN, Key::Enter},
               {SDLK_KP_ENTER, Key::Enter}};
  for (const auto& c : cases) {
    Input::BeginFrame();
    in_.HandleEvent(KeyDown(c.key));
    EXPECT_TRUE(Input::KeyPressed(c.expected)) << SDL_GetKeyName(c.key);
  }
  Input::BeginFrame();
  in_.HandleEvent(KeyDown(SDLK_v));
  EXPECT_FALSE(Input::KeyPressed(Key::Paste)) << "a plain v is text, not a paste";
  ASSERT_EQ(SDL_SetClipboardText("pegado"), 0) << SDL_GetError();
  in_.HandleEvent(KeyDown(SDLK_v, KMOD_LCTRL));
  EXPECT_TRUE(Input::KeyPressed(Key::Paste));
  EXPECT_EQ(Input::clipboard(), "pegado");

  // The wheel turned away from the user (SDL y > 0) shows what lies above:
  // the content moves down, a negative Input scroll; a flipped wheel (natural
  // scrolling) reports the opposite sign for the same finger movement.
  struct Wheel {
    float y;
    Uint32 direction;
    float expected;
  } wheels[] = {{1.5f, SDL_MOUSEWHEEL_NORMAL, -1.5f},
                {-2.0f, SDL_MOUSEWHEEL_NORMAL, 2.0f},
                {0.5f, SDL_MOUSEWHEEL_FLIPPED, 0.5f},
                {-1.0f, SDL_MOUSEWHEEL_FLIPPED, -1.0f}};
  for (const Wheel& c : wheels) {
    Input::BeginFrame();
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.preciseY = c.y;
    w.wheel.direction = c.direction;
    in_.HandleEvent(w);
    EXPECT_FLOAT_EQ(Input::scrollDelta(), c.expected) << "wheel y " << c.y << " direction " << c.direction;
  }
  Input::BeginFrame();

  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  std::strcpy(t.text.text, "ñ");
  in_.HandleEvent(t);
  std::strcpy(t.text.text, "a");
  in_.HandleEvent(t);
  EXPECT_EQ(Input::textInput(), "ña");
}

TEST_F(SdlInputTest, QuitRequestsAndTextEntryFollowTheApp) {
  SDL_Event q{};
  q.type = SDL_QUIT;
  // False from HandleEvent asks the app to stop. Both quitting and closing the window give it,
  // while an ordinary key gives true.
  EXPECT_FALSE(in_.HandleEvent(q));
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  EXPECT_FALSE(in_.HandleEvent(close));
  EXPECT_TRUE(in_.HandleEvent(KeyDown(SDLK_a)));

  // The wish alone is only stored in Input, and SDL follows at the SyncTextInput call. Switching
  // on and then off shows that it follows in both directions, whatever state SDL started in.
  Input::SetTextEntryWanted(true);
  in_.SyncTextInput();
  EXPECT_TRUE(SDL_IsTextInputActive());
  Input::SetTextEntryWanted(false);
  in_.SyncTextInput();
  EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace tav::test
