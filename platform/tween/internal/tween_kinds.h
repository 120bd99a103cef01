#pragma once

#include "platform/internal_guard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/objects/game_object.h"
#include "platform/tween/internal/tween_record.h"
#include "platform/tween/tween_shake.h"
#include "platform/ui/image.h"

// Internal to the tween manager: what each kind of tween reads from and writes to its target.
// The per-frame part is inline because it runs once per tween per frame.

namespace engine {

// Where a tween is within its run: the loop (0 for the first) and the eased progress through it.
struct TweenPoint {
  int64_t loop = 0;
  float eased = 0;
};

// Reads the start values from the target and works out the change along the path. A shake
// also settles its number of steps, now that its duration is known, and from here on keeps
// its current step where the delay was.
void BeginPath(TweenRecord& record, TweenDetail& detail, Object& target);

// Length of the path in the tween's own units, for speed-based tweens. Shakes have no path, so
// their duration stays as given.
float PathLength(const TweenRecord& record);

namespace tween_path {

inline float& AxisOf(Vec3& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The world position without building this object's own matrix: only the parents' transform
// applies to the local position.
inline Vec3 WorldPositionOf(const GameObject& object) {
  return object.parent() ? object.parent()->TransformPoint(object.localPosition)
                         : object.localPosition;
}

inline void SetWorldPosition(GameObject& object, Vec3 world) {
  if (object.parent()) {
    object.SetPosition(world);
  } else {
    object.localPosition = world;
  }
}

// Each jump is a parabola over its share of the path: 0 at both ends and 1 at its middle.
inline float ArcHeight(float eased, int jumps) {
  const float phase = std::max(eased, 0.0f) * static_cast<float>(jumps);
  const float u = phase - static_cast<float>(static_cast<int64_t>(phase));
  return 4 * u * (1 - u);
}

inline ShakeShape ShapeOf(const TweenRecord& r, const TweenDetail& d) {
  return {.seed = d.id,
          .steps = d.count,
          .randomness = d.param,
          .fadeOut = d.has(tween_options::kFadeOut),
          .planar = r.kind == TweenKind::kShakeScale};
}

inline Vec3 ShakeAt(const TweenRecord& r, TweenDetail& d, float eased) {
  return ShakeOffset(ShapeOf(r, d), d.to, std::clamp(eased, 0.0f, 1.0f), d.shakeStep);
}

}  // namespace tween_path

// The value at a point of the path, short of the ends: false, leaving `value` alone, at the end
// of a forward run, where the value is exactly `to` (PathValue).
inline bool PathValueInside(const TweenRecord& r, TweenPoint at, Vec3& value) {
  // Incremental loops carry on from where the last one ended; the others run from `from`. The
  // two ways are the same sum, laps being 0 for the others.
  if (r.loopType == LoopType::kIncremental) [[unlikely]] {
    const auto laps = static_cast<float>(at.loop);
    if (laps == 0 && at.eased == 1) return false;
    value = r.from + r.delta * (laps + at.eased);
    return true;
  }
  if (at.eased == 1) [[unlikely]] {
    return false;
  }
  value = r.from + r.delta * (0.0f + at.eased);
  return true;
}

// The value at a point of the path: lands exactly on `to` at the end of a forward run and
// exactly on `from` at the end of a backward one.
inline Vec3 PathValue(const TweenRecord& r, const TweenDetail& d, TweenPoint at) {
  Vec3 value;
  return PathValueInside(r, at, value) ? value : d.to;
}

// Writes a value of one of the plain kinds (IsPlainKind) into the target.
inline void ApplyPlain(TweenKind kind, Object& target, Vec3 value) {
  using namespace tween_path;
  switch (kind) {
    case TweenKind::kScale:
      static_cast<GameObject&>(target).localScale = value;
      break;
    case TweenKind::kMove:
      SetWorldPosition(static_cast<GameObject&>(target), value);
      break;
    case TweenKind::kLocalMove:
      static_cast<GameObject&>(target).localPosition = value;
      break;
    case TweenKind::kRotate:
      static_cast<GameObject&>(target).SetEulerAngles(value);
      break;
    case TweenKind::kLocalRotate:
      static_cast<GameObject&>(target).localEulerAngles = value;
      break;
    case TweenKind::kFade:
      static_cast<Graphic&>(target).color.a = std::clamp(value.x, 0.0f, 1.0f);
      break;
    case TweenKind::kFill:
      static_cast<Image&>(target).SetFillAmount(value.x);
      break;
    default:
      break;
  }
}

// Writes the tween's value at this point into the target. Value tweens have no target to write
// to; the manager calls their setter. A shake keeps its current step in the detail record.
[[gnu::always_inline]] inline void ApplyToTarget(const TweenRecord& r, TweenDetail& d,
                                                 Object& target, TweenPoint at) {
  using namespace tween_path;
  switch (r.kind) {
    case TweenKind::kMoveAxis: {
      auto& object = static_cast<GameObject&>(target);
      Vec3 world = WorldPositionOf(object);
      AxisOf(world, d.axis) = PathValue(r, d, at).x;
      SetWorldPosition(object, world);
      break;
    }
    case TweenKind::kLocalMoveAxis:
      AxisOf(static_cast<GameObject&>(target).localPosition, d.axis) = PathValue(r, d, at).x;
      break;
    case TweenKind::kJump: {
      Vec3 world = PathValue(r, d, at);
      world.y += d.param * ArcHeight(at.eased, d.count);
      SetWorldPosition(static_cast<GameObject&>(target), world);
      break;
    }
    case TweenKind::kShakeScale:
      static_cast<GameObject&>(target).localScale = r.from + ShakeAt(r, d, at.eased);
      break;
    case TweenKind::kShakeRotation:
      static_cast<GameObject&>(target).localEulerAngles.z = r.from.z + ShakeAt(r, d, at.eased).x;
      break;
    case TweenKind::kValue:
      break;
    default:
      ApplyPlain(r.kind, target, PathValue(r, d, at));
      break;
  }
}

}  // namespace engine
