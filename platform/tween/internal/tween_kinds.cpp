/*
 * Prepares a tween's path: its start is read from the target and its change is worked out from
 * that start. The record's kind alone decides what type the target is cast to, so the two have to
 * agree. PathLength relies on the change, so it gives a meaningful length only after BeginPath has
 * run.
 */
#include "platform/tween/internal/tween_kinds.h"

#include <algorithm>
#include <cmath>

namespace engine {

using namespace tween_path;

namespace {

// Into [-180, 180): the shorter way round.
float ShortestTurn(float degrees) {
  // fmod keeps the sign and stays within one turn, so a single correction is enough: 350 becomes
  // -10, and 180 becomes -180.
  float turn = std::fmod(degrees, 360.0f);
  if (turn >= 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

}  // namespace

void BeginPath(TweenRecord& r, TweenDetail& d, Object& target) {
  // A value tween's start has to be in the record already; the target is not touched.
  if (r.kind == TweenKind::kValue) {
    r.delta = d.to - r.from;
    return;
  }
  if (r.kind == TweenKind::kFade) {
    r.from.x = static_cast<Graphic&>(target).color.a;
  } else if (r.kind == TweenKind::kFill) {
    r.from.x = static_cast<Image&>(target).fillAmount;
  } else {
    auto& object = static_cast<GameObject&>(target);
    switch (r.kind) {
      case TweenKind::kScale:
      case TweenKind::kShakeScale:
        r.from = object.localScale;
        break;
      case TweenKind::kMove:
      case TweenKind::kJump:
        r.from = WorldPositionOf(object);
        break;
      case TweenKind::kMoveAxis: {
        Vec3 world = WorldPositionOf(object);
        r.from.x = AxisOf(world, d.axis);
        break;
      }
      case TweenKind::kLocalMove:
        r.from = object.localPosition;
        break;
      case TweenKind::kLocalMoveAxis:
        r.from.x = AxisOf(object.localPosition, d.axis);
        break;
      case TweenKind::kRotate:
        r.from = object.eulerAngles();
        break;
      case TweenKind::kLocalRotate:
      case TweenKind::kShakeRotation:
        r.from = object.localEulerAngles;
        break;
      default:
        break;
    }
  }
  if (IsShake(r.kind)) {
    r.delta = {};  // a shake oscillates around its start; `to` holds its strength
    d.count = static_cast<int16_t>(ShakeSteps(d.count, d.duration));
    d.shakeStep = ShakeStep::None();
    return;
  }
  r.delta = d.to - r.from;
  const bool rotation = r.kind == TweenKind::kRotate || r.kind == TweenKind::kLocalRotate;
  if (rotation && !d.has(tween_options::kFullTurn)) {
    // From 10 to 350 the change of 340 becomes -20. The run heads for -10, and its end value of
    // 350 is the same angle.
    r.delta = {ShortestTurn(r.delta.x), ShortestTurn(r.delta.y), ShortestTurn(r.delta.z)};
  }
}

float PathLength(const TweenRecord& r) {
  switch (r.kind) {
    case TweenKind::kShakeScale:
    case TweenKind::kShakeRotation:
      return 0;
    case TweenKind::kMoveAxis:
    case TweenKind::kLocalMoveAxis:
    case TweenKind::kFade:
    case TweenKind::kFill:
      // Single-number kinds carry their value in x; y and z of the change mean nothing for them.
      return std::fabs(r.delta.x);
    default:
      return Length(r.delta);
  }
}

}  // namespace engine
