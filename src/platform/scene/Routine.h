#pragma once
// Routines spread over frames, written as C++20 coroutines:
//
//   Routine Capture() {
//     co_await WaitForEndOfFrame{};   // resumes after this frame's updates and GUI pass
//     co_await WaitForSeconds{2};     // resumes on the first frame at or after +2 s
//     co_await NextFrame{};           // resumes in the next frame's routine phase
//     co_await WaitUntil{[&] { return done; }};  // polled once per frame
//   }
//
// A routine is started with Component::StartCoroutine, runs at once up to its
// first wait, and belongs to that component. Main thread only.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tav {

struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, EndOfFrame, Until };
  Kind kind = Kind::None;
  double until = 0;  // scene time for Seconds
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  // Runs to the next wait. Returns false when finished.
  bool Resume() {
    if (done()) return false;
    h_.promise().wait = {};
    h_.resume();
    return !h_.done();
  }
  const RoutineWait& wait() const { return h_.promise().wait; }

 private:
  Handle h_;
};

namespace routine_detail {
double SceneTimeNow();
}

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct NextFrame : WaitBase {
  void await_suspend(Routine::Handle h) const { h.promise().wait.kind = RoutineWait::Kind::NextFrame; }
};
struct WaitForEndOfFrame : WaitBase {
  void await_suspend(Routine::Handle h) const { h.promise().wait.kind = RoutineWait::Kind::EndOfFrame; }
};
struct WaitForSeconds : WaitBase {
  double seconds = 0;
  explicit WaitForSeconds(double s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const {
    h.promise().wait.kind = RoutineWait::Kind::Seconds;
    h.promise().wait.until = routine_detail::SceneTimeNow() + seconds;
  }
};
struct WaitUntil : WaitBase {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait.kind = RoutineWait::Kind::Until;
    h.promise().wait.predicate = predicate;
  }
};

}  // namespace tav
