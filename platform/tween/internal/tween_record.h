#pragma once

#include "platform/internal_guard.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/objects/math.h"
#include "platform/objects/object.h"
#include "platform/time/time.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_options.h"
#include "platform/tween/tween_shake.h"

// Internal to the tween manager: how one tween is stored. Each tween is three records at the
// same index of three lists, in creation order: what every frame reads (TweenRecord, one cache
// line), what the start, the rarer kinds and the handle read (TweenDetail), and the callbacks.
// A frame's update is a linear walk of the first list with no allocation.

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

// Kinds whose frame needs nothing but the hot record: the whole value written to the target,
// no extra parameters, no setter.
inline bool IsPlainKind(TweenKind kind) {
  switch (kind) {
    case TweenKind::kScale:
    case TweenKind::kMove:
    case TweenKind::kLocalMove:
    case TweenKind::kRotate:
    case TweenKind::kLocalRotate:
    case TweenKind::kFade:
    case TweenKind::kFill:
      return true;
    default:
      return false;
  }
}

// Flags the per-frame walk reads, in the hot record.
namespace tween_flags {
inline constexpr uint8_t kStarted = 1 << 0;
inline constexpr uint8_t kDead = 1 << 1;  // killed, completed or dropped; swept later
inline constexpr uint8_t kRealTime = 1 << 2;
inline constexpr uint8_t kHasOnUpdate = 1 << 3;
// Started, a plain kind, a duration, no update callback and a target known to be alive: the
// walk's short way (TweenManager::Refresh keeps it in step with the rest, and the manager
// clears it when a target ends).
inline constexpr uint8_t kPlain = 1 << 4;
// The loop of the steady stretch (TweenRecord::steadyUntil) runs backwards: an odd yoyo loop.
inline constexpr uint8_t kBackward = 1 << 5;
// A move with the default ease whose loops do not carry on from one another: the commonest tween
// of all, which the short way serves without looking at its kind, ease or loop type. Kept by
// TweenManager::Refresh.
inline constexpr uint8_t kCommonMove = 1 << 6;
}  // namespace tween_flags

// Options read only at the start or by the rarer kinds, in the cold record.
namespace tween_options {
inline constexpr uint8_t kSpeedBased = 1 << 0;
inline constexpr uint8_t kFadeOut = 1 << 1;
inline constexpr uint8_t kFullTurn = 1 << 2;
inline constexpr uint8_t kHasOnStart = 1 << 3;
}  // namespace tween_options

// What every frame reads, and nothing else: 64 bytes, one cache line.
struct alignas(64) TweenRecord {
  // The GameObject, or the Graphic/Image for fades and fills, or the owner of a value tween.
  // Read only while the target is alive: the short way trusts its steady stretch for that (only
  // kPlain records have one), the long way asks the detail record's stamp.
  Object* target = nullptr;
  double startAt = 0;  // clock reading at which it started (set when it starts)
  // 1 divided by the seconds in float (TweenDetail::duration), held as a double since the
  // clock arithmetic is done in doubles. Set when it starts.
  double inverseDuration = 0;
  // A steady stretch: clock readings from the one at which it was found up to this one (not
  // included) are known to fall in the middle of loop `loop`, clear of both of its ends' clock
  // tolerances and of the end of the run, so that a frame there needs only the fraction of the
  // loop (TweenManager::SetSteady). Minus infinity when there is none, which is always so while
  // kPlain is clear: the walk takes the short way on this one comparison.
  double steadyUntil = -INFINITY;
  int32_t loop = 0;
  // Start value and the change along the path. The path of a shortest rotation ends a multiple
  // of 360 degrees away from `to`; it lands on `to` all the same. Axis moves, fades and fills
  // keep their one number in x; a shake has no change.
  Vec3 from, delta;
  uint8_t flags = 0;
  TweenKind kind = TweenKind::kValue;
  Ease ease = Ease::kOutQuad;
  LoopType loopType = LoopType::kRestart;

  bool has(uint8_t flag) const { return (flags & flag) != 0; }
};
static_assert(sizeof(TweenRecord) == 64, "the hot record is one cache line");

// The rest of a tween.
struct TweenDetail {
  uint64_t id = 0;
  LifeStamp life;        // the target's
  double createdAt = 0;  // clock reading when made: it first advances once the clock has moved
  float duration = 0;    // seconds; units per second until a speed-based tween starts
  int32_t loops = 1;     // -1: endless
  // The end value; a shake's strength.
  Vec3 to;
  union {
    float delay = 0;      // until it starts
    ShakeStep shakeStep;  // once a shake has started
  };
  float param = 0;  // jump height, or shake randomness in degrees
  // Number of jumps; for a shake, its vibrato (direction changes per second) until it starts,
  // then its number of steps.
  int16_t count = 1;
  uint8_t axis = 0;
  uint8_t options = 0;

  bool has(uint8_t option) const { return (options & option) != 0; }
};

// The callbacks of one tween.
struct TweenCallbacks {
  std::function<void()> onStart, onUpdate, onComplete;
  std::function<void(Vec3)> setter;  // value tweens
};

}  // namespace engine
