/*
 * Passes control between routines that await one another and records what a suspended one waits
 * for. ChildAwaiter hands control down to the child and FinalAwaiter hands it back to the parent;
 * both keep state->leaf on the innermost routine, the handle the scheduler resumes.
 */
#include "platform/routine/routine.h"

#include "platform/time/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Reset();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

void Routine::Reset() {
  if (handle_) handle_.destroy();
  handle_ = {};
}

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  auto& promise = finished.promise();
  if (promise.continuation) {
    if (promise.state) promise.state->leaf = promise.continuation;
    return promise.continuation;
  }
  // A root routine has no parent, so control returns to whoever called resume.
  return coro::noop_coroutine();
}

coro::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  auto& promise = child.promise();
  // The child needs the state before it runs, since its own waits look for it in their routine's
  // promise.
  promise.state = parent.promise().state;
  promise.continuation = parent;
  if (promise.state) promise.state->leaf = child;
  return child;
}

void Routine::ChildAwaiter::await_resume() const {
  // An exception that ended the child surfaces in the parent, at its co_await.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* state = h.promise().state;
  // Only the scheduler gives routines a state; a routine resumed by hand just stays suspended.
  if (!state) return;
  const Time& time = *state->time;
  state->wait = std::move(wait);
  // Set after the move above, which replaces the whole wait. The scheduler compares it with the
  // current frame.
  state->wait.suspendedOnFrame = time.frameCount;
  if (state->wait.kind == RoutineWait::Kind::kGameTime) state->wait.until = time.time + seconds;
  if (state->wait.kind == RoutineWait::Kind::kRealTime) {
    state->wait.until = time.unscaledTime + seconds;
  }
  state->leaf = h;
}

}  // namespace engine
