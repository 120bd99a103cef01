#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/routine/coroutine_compat.h"

namespace engine {

struct Time;

// Identifies a started routine so it can be stopped; empty when the routine could not start.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class Routine;

// What a suspended routine waits for. One per started routine, shared by the routines it awaits.
struct RoutineWait {
  enum class Kind { kNone, kGameTime, kRealTime, kNextFrame, kCondition };
  Kind kind = Kind::kNone;
  double until = 0;
  int64_t suspendedOnFrame = 0;
  std::function<bool()> condition;
};

struct RoutineState {
  const Time* time = nullptr;
  RoutineWait wait;
  coro::coroutine_handle<> leaf;  // innermost routine to resume
};

// A timed sequence written as a coroutine:
//   engine::Routine Blink() { co_await engine::Wait(0.5); Hide(); co_await engine::NextFrame(); }
// It runs synchronously until its first wait once started with Component::StartRoutine. A
// routine may co_await another Routine, which runs to its end before the caller continues.
class Routine {
 public:
  struct promise_type;
  using Handle = coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    coro::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  void Reset();

  // Awaiting a child routine runs it inside the caller's routine.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
  };
  ChildAwaiter operator co_await() const& noexcept { return {handle_}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// --- Waits -------------------------------------------------------------------------------------

struct WaitAwaiter {
  RoutineWait wait;
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline WaitAwaiter MakeWait(RoutineWait::Kind kind, double seconds) {
  WaitAwaiter awaiter;
  awaiter.wait.kind = kind;
  awaiter.seconds = seconds;
  return awaiter;
}

// Resumes on the first frame at which this many seconds of game time have passed (never the
// same frame, even for zero).
inline WaitAwaiter Wait(double seconds) {
  return MakeWait(RoutineWait::Kind::kGameTime, seconds);
}
// The same in real time, unaffected by the time scale.
inline WaitAwaiter WaitRealtime(double seconds) {
  return MakeWait(RoutineWait::Kind::kRealTime, seconds);
}
// Resumes on the next frame.
inline WaitAwaiter NextFrame() {
  return MakeWait(RoutineWait::Kind::kNextFrame, 0);
}
// Resumes on the first later frame at which the condition holds.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  WaitAwaiter awaiter = MakeWait(RoutineWait::Kind::kCondition, 0);
  awaiter.wait.condition = std::move(condition);
  return awaiter;
}

}  // namespace engine
