/*
 * Turns the scene players' choices into finger input on the headless host and keeps the record of
 * the current scene visit. SceneLoaded has to run after each scene change, once the engine gives
 * the new name, since it restarts the clock, the step count and the set of tapped paths. Taps go
 * through Reachable and then Step, while Carry leaves the reach check to its caller.
 */
#include "app/sim/autoplay/player.h"

#include <algorithm>
#include <cmath>

#include "core/scene_names.h"
#include "platform/input/input.h"

namespace sim::autoplay {

double Player::sceneSeconds() const {
  return host_.engine().time().time - sceneStart_;
}

void Player::SceneLoaded() {
  const std::string& scene = host_.engine().sceneName();
  if (scene == scene_names::kPizzaSelection) ++pizzaRoundsEntered_;
  if (scene == scene_names::kCakeSelection) ++cakeRoundsEntered_;
  sceneStart_ = host_.engine().time().time;
  lastStepAt_ = sceneStart_;
  done_.clear();
  steps_ = 0;
}

int Player::round() const {
  // The first entry makes the count 1 and the round 0; before that, max turns -1 into 0.
  return std::max(0, (wantsCake_ ? cakeRoundsEntered_ : pizzaRoundsEntered_) - 1);
}

bool Player::Reachable(const engine::GameObject& object) const {
  if (!object.activeInHierarchy()) return false;
  const engine::GameObject* hit =
      engine::Input::HitTest(host_.engine(), host_.ScreenPointOf(object));
  return hit && hit->IsChildOf(object);
}

bool Player::TapOnce(std::string_view path, double minSeconds) {
  // The epsilon accepts a clock that rounding has left just short of minSeconds.
  if (done_.contains(path) || sceneSeconds() + engine::Time::kEpsilon < minSeconds) return false;
  engine::GameObject* object = host_.engine().Find(path);
  if (!object || !Reachable(*object)) return false;
  // Recorded only after the checks pass, so a missing or covered object can be tried again later.
  done_.emplace(path);
  Step(*object, path);
  return true;
}

bool Player::TapAgain(std::string_view path) {
  engine::GameObject* object = host_.engine().Find(path);
  if (!object || !Reachable(*object)) return false;
  Step(*object, path);
  return true;
}

double Player::secondsSinceLastStep() const {
  return host_.engine().time().time - lastStepAt_;
}

void Player::Step(engine::GameObject& object, std::string_view path) {
  ++steps_;
  lastStep_ = "tap " + std::string(path);
  host_.Tap(object);
  // The look before the next step starts once the finger is off the glass.
  lastStepAt_ = host_.engine().time().time;
}

void Player::Carry(const engine::GameObject& item, const engine::GameObject& onto) {
  constexpr double kCarrySeconds = 0.6;
  constexpr int kPauseFrames = 4;
  const engine::Vec2 from = host_.ScreenPointOf(item);
  const engine::Vec2 to = host_.ScreenPointOf(onto);
  host_.PressAt(from);
  host_.Frame();
  // At 60 frames per second this is 36 moves; the minimum of 1 keeps the division below from being
  // by zero.
  const int steps =
      std::max(1, static_cast<int>(std::lround(kCarrySeconds * host_.framesPerSecond())));
  for (int i = 1; i <= steps; ++i) {
    host_.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    host_.Frame();
  }
  host_.Frames(kPauseFrames);
  host_.ReleaseAt(to);
  host_.Frame();
}

}  // namespace sim::autoplay
