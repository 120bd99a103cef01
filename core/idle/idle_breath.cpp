/*
 * Runs the breathing as a chain of scale tweens: each one's completion calls Breathe with the next
 * step, and running off the end of the table begins a new cycle. The level is held in level_ for
 * the whole cycle, so a flag changed half-way shows only from the next one.
 */
#include "core/idle/idle_breath.h"

#include <array>

#include "platform/engine.h"
#include "platform/objects/weak_call.h"

namespace idle {

namespace {
enum class Target { kPeak, kRest, kLow };
struct Step {
  Target target;
  float seconds;
};
// Each step starts when the one before has ended.
constexpr std::array<Step, 4> kCycle{{
    {Target::kPeak, 3.0f},
    {Target::kRest, 2.5f},
    {Target::kPeak, 3.0f},
    {Target::kLow, 4.0f},
}};
}  // namespace

// Lower levels win: with level1 and level4 both set the result is 1.025 and 0.98.
BreathLevel ChooseBreathLevel(bool level1, bool level2, bool level3, bool level4) {
  if (level1) return {1.025f, 0.98f};
  if (level2) return {1.05f, 0.95f};
  if (level3) return {1.1f, 0.9f};
  if (level4) return {1.2f, 0.8f};
  return {1.01f, 0.99f};
}

template <class Derived>
void IdleBreathing<Derived>::Breathe(int step) {
  // After step 3 the chain asks for step 4, which equals the table's size and wraps to 0.
  if (step <= 0 || step >= static_cast<int>(kCycle.size())) {
    step = 0;
    level_ = ChooseBreathLevel(is_level_1, is_level_2, is_level_3, is_level_4);
  }
  const Step& s = kCycle[static_cast<size_t>(step)];
  const float to = s.target == Target::kPeak   ? level_.peak
                   : s.target == Target::kRest ? 1.0f
                                               : level_.low;
  // Every step aims at z = 0, as the breathing was designed; flat pictures never show z.
  this->engine()
      .tweens()
      .Scale(this->gameObject(), engine::Vec3{to, to, 0}, s.seconds)
      .OnComplete(
          engine::WeakCall(static_cast<Derived&>(*this), &IdleBreathing::Breathe, step + 1));
}

// The body of Breathe is visible only here, so each class deriving from IdleBreathing needs its
// instantiation in this list to link.
template class IdleBreathing<My_IdleBreath>;
template class IdleBreathing<unicorn::My_IdleBreathUnicorn>;

}  // namespace idle
