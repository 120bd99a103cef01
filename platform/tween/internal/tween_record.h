#pragma once

#include "platform/internal_guard.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"
#include "platform/tween/tween_shake.h"

// Internal to the tween manager: how one tween is stored. Records live by value in one vector,
// in creation order, so a frame's update is a linear walk with no allocation.

namespace engine {

enum class TweenKind : uint8_t {
  kScale,          // local scale
  kMove,           // world position
  kMoveAxis,       // one axis of the world position
  kLocalMove,      // local position
  kLocalMoveAxis,  // one axis of the local position
  kJump,           // world position along arcs
  kRotate,         // world Euler angles
  kLocalRotate,    // local Euler angles
  kFade,           // a Graphic's alpha
  kFill,           // an Image's fill amount
  kShakeScale,     // local scale around its start
  kShakeRotation,  // local z rotation around its start
  kValue,          // a caller-supplied setter
};

// Durations and delays from game code: negative, infinite or NaN count as none, and so does
// anything shorter than the clock's tolerance (which also keeps 1/duration finite).
inline float SanitisedSeconds(float seconds) {
  return std::isfinite(seconds) && seconds > static_cast<float>(Time::kEpsilon) ? seconds : 0;
}

inline bool IsShake(TweenKind kind) {
  return kind == TweenKind::kShakeScale || kind == TweenKind::kShakeRotation;
}

namespace tween_flags {
inline constexpr uint16_t kStarted = 1 << 0;
inline constexpr uint16_t kDead = 1 << 1;  // killed, completed or dropped; swept later
inline constexpr uint16_t kRealTime = 1 << 2;
inline constexpr uint16_t kSpeedBased = 1 << 3;
inline constexpr uint16_t kFadeOut = 1 << 4;
inline constexpr uint16_t kFullTurn = 1 << 5;
inline constexpr uint16_t kHasOnStart = 1 << 6;
inline constexpr uint16_t kHasOnUpdate = 1 << 7;
}  // namespace tween_flags

struct TweenRecord {
  // What the per-frame walk reads comes first, what it seldom reads last.
  //
  // The GameObject, or the Graphic/Image for fades and fills, or the owner of a value tween.
  Ref<Object> target;
  double startAt = 0;  // clock reading at which it started (set when it starts)
  uint16_t flags = 0;
  TweenKind kind = TweenKind::kValue;
  Ease ease = Ease::kOutQuad;
  LoopType loopType = LoopType::kRestart;
  uint8_t axis = 0;
  // Number of jumps; for a shake, its vibrato (direction changes per second) until it starts,
  // then its number of steps.
  int16_t count = 1;
  float duration = 0;  // seconds; units per second until a speed-based tween starts
  float inverseDuration = 0;
  int32_t loops = 1;  // -1: endless
  float param = 0;    // jump height, or shake randomness in degrees
  // Start and end values and the change between them along the path. The path of a shortest
  // rotation ends a multiple of 360 degrees away from `to`; it lands on `to` all the same. Axis
  // moves, fades and fills keep their one number in x; shakes keep their strength in `to`.
  Vec3 from, delta, to;
  union {
    float delay = 0;      // until it starts
    ShakeStep shakeStep;  // once a shake has started
  };
  uint64_t id = 0;
  double createdAt = 0;  // clock reading when made: it first advances once the clock has moved

  bool has(uint16_t flag) const { return (flags & flag) != 0; }
};

// The callbacks of one tween, kept apart from the records so the per-frame walk stays compact.
struct TweenCallbacks {
  std::function<void()> onStart, onUpdate, onComplete;
  std::function<void(Vec3)> setter;  // value tweens
};

}  // namespace engine
