#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/tween/internal/tween_kinds.h"
#include "platform/ui/image.h"

namespace engine {

using namespace tween_flags;

namespace {

int16_t SanitisedCount(int count) {
  return static_cast<int16_t>(std::clamp(count, 1, static_cast<int>(INT16_MAX)));
}

}  // namespace

TweenManager::TweenManager(const Time& time) : time_(time) {}
TweenManager::~TweenManager() = default;

TweenCallbacks& TweenManager::CallbacksOf(const TweenRecord& record) {
  return callbacks_[static_cast<size_t>(&record - records_.data())];
}

// --- Creation ----------------------------------------------------------------------------------

TweenHandle TweenManager::Add(TweenKind kind, Object& target, Vec3 to, float duration) {
  TweenRecord& r = records_.emplace_back();
  r.target = Ref<Object>(target);
  r.id = nextId_++;
  r.kind = kind;
  r.to = to;
  r.duration = SanitisedSeconds(duration);
  r.createdAt = Now(false);
  callbacks_.emplace_back();
  ++live_;
  return {this, r.id};
}

TweenHandle TweenManager::AddAxisMove(TweenKind kind, GameObject& target, int axis, float to,
                                      float duration) {
  TweenHandle handle = Add(kind, target, {to, 0, 0}, duration);
  records_.back().axis = static_cast<uint8_t>(axis);
  return handle;
}

TweenHandle TweenManager::Scale(GameObject& target, Vec3 scale, float duration) {
  return Add(TweenKind::kScale, target, scale, duration);
}
TweenHandle TweenManager::Scale(GameObject& target, float uniformScale, float duration) {
  return Add(TweenKind::kScale, target, {uniformScale, uniformScale, uniformScale}, duration);
}
TweenHandle TweenManager::Move(GameObject& target, Vec3 worldPosition, float duration) {
  return Add(TweenKind::kMove, target, worldPosition, duration);
}
TweenHandle TweenManager::MoveX(GameObject& target, float worldX, float duration) {
  return AddAxisMove(TweenKind::kMoveAxis, target, 0, worldX, duration);
}
TweenHandle TweenManager::MoveY(GameObject& target, float worldY, float duration) {
  return AddAxisMove(TweenKind::kMoveAxis, target, 1, worldY, duration);
}
TweenHandle TweenManager::MoveZ(GameObject& target, float worldZ, float duration) {
  return AddAxisMove(TweenKind::kMoveAxis, target, 2, worldZ, duration);
}
TweenHandle TweenManager::LocalMove(GameObject& target, Vec3 localPosition, float duration) {
  return Add(TweenKind::kLocalMove, target, localPosition, duration);
}
TweenHandle TweenManager::LocalMoveX(GameObject& target, float localX, float duration) {
  return AddAxisMove(TweenKind::kLocalMoveAxis, target, 0, localX, duration);
}
TweenHandle TweenManager::LocalMoveY(GameObject& target, float localY, float duration) {
  return AddAxisMove(TweenKind::kLocalMoveAxis, target, 1, localY, duration);
}
TweenHandle TweenManager::LocalMoveZ(GameObject& target, float localZ, float duration) {
  return AddAxisMove(TweenKind::kLocalMoveAxis, target, 2, localZ, duration);
}

TweenHandle TweenManager::Jump(GameObject& target, Vec3 worldPosition, float height, int jumps,
                               float duration) {
  TweenHandle handle = Add(TweenKind::kJump, target, worldPosition, duration);
  records_.back().param = std::isfinite(height) ? height : 0;
  records_.back().count = SanitisedCount(jumps);
  return handle;
}

TweenHandle TweenManager::Rotate(GameObject& target, Vec3 worldEuler, float duration,
                                 RotateMode mode) {
  TweenHandle handle = Add(TweenKind::kRotate, target, worldEuler, duration);
  if (mode == RotateMode::kFullTurn) records_.back().flags |= kFullTurn;
  return handle;
}
TweenHandle TweenManager::LocalRotate(GameObject& target, Vec3 localEuler, float duration,
                                      RotateMode mode) {
  TweenHandle handle = Add(TweenKind::kLocalRotate, target, localEuler, duration);
  if (mode == RotateMode::kFullTurn) records_.back().flags |= kFullTurn;
  return handle;
}

TweenHandle TweenManager::ShakeScale(GameObject& target, float duration, Vec3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
  TweenHandle handle = Add(TweenKind::kShakeScale, target, strength, duration);
  TweenRecord& r = records_.back();
  r.count = SanitisedCount(vibrato);
  r.param = randomness;
  if (fadeOut) r.flags |= kFadeOut;
  return handle;
}
TweenHandle TweenManager::ShakeScale(GameObject& target, float duration, float strength,
                                     int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(target, duration, {strength, strength, strength}, vibrato, randomness, fadeOut);
}
TweenHandle TweenManager::ShakeRotation(GameObject& target, float duration, float strength,
                                        int vibrato, float randomness, bool fadeOut) {
  TweenHandle handle = ShakeScale(target, duration, {strength, 0, 0}, vibrato, randomness, fadeOut);
  records_.back().kind = TweenKind::kShakeRotation;
  return handle;
}

TweenHandle TweenManager::Fade(Graphic& target, float alpha, float duration) {
  return Add(TweenKind::kFade, target, {alpha, 0, 0}, duration);
}
TweenHandle TweenManager::Fill(Image& target, float fillAmount, float duration) {
  return Add(TweenKind::kFill, target, {fillAmount, 0, 0}, duration);
}

TweenHandle TweenManager::Value(GameObject& owner, float from, float to, float duration,
                                std::function<void(float)> setter) {
  std::function<void(Vec3)> wrapped;
  if (setter) wrapped = [setter = std::move(setter)](Vec3 v) { setter(v.x); };
  return Value(owner, Vec3{from, 0, 0}, Vec3{to, 0, 0}, duration, std::move(wrapped));
}
TweenHandle TweenManager::Value(GameObject& owner, Vec3 from, Vec3 to, float duration,
                                std::function<void(Vec3)> setter) {
  TweenHandle handle = Add(TweenKind::kValue, owner, to, duration);
  records_.back().from = from;
  callbacks_.back().setter = std::move(setter);
  return handle;
}

// --- Control -----------------------------------------------------------------------------------

double TweenManager::Now(bool realTime) const {
  return realTime ? time_.unscaledTime : time_.time;
}

TweenRecord* TweenManager::Find(uint64_t id) {
  return const_cast<TweenRecord*>(std::as_const(*this).Find(id));
}

const TweenRecord* TweenManager::Find(uint64_t id) const {
  auto found =
      std::lower_bound(records_.begin(), records_.end(), id,
                       [](const TweenRecord& r, uint64_t wanted) { return r.id < wanted; });
  if (found == records_.end() || found->id != id || found->has(kDead)) return nullptr;
  return &*found;
}

bool TweenManager::Owns(const TweenRecord& record, const GameObject& target) {
  const Object* object = record.target.get();
  if (!object) return false;
  if (record.kind == TweenKind::kFade || record.kind == TweenKind::kFill) {
    return &static_cast<const Component*>(object)->gameObject() == &target;
  }
  return object == &target;
}

void TweenManager::Kill(const GameObject& target) {
  for (size_t i = 0; i < records_.size(); ++i) {
    if (!records_[i].has(kDead) && Owns(records_[i], target)) MarkDead(i);
  }
}

void TweenManager::Kill(TweenHandle tween) {
  if (tween.manager_ != this) return;
  if (const TweenRecord* r = Find(tween.id_)) MarkDead(static_cast<size_t>(r - records_.data()));
}

void TweenManager::KillAll() {
  if (updating_) {
    for (size_t i = 0; i < records_.size(); ++i)
      MarkDead(i);
    return;
  }
  records_.clear();
  callbacks_.clear();
  live_ = dead_ = 0;
}

bool TweenManager::IsTweening(const GameObject& target) const {
  return std::any_of(records_.begin(), records_.end(),
                     [&](const TweenRecord& r) { return !r.has(kDead) && Owns(r, target); });
}

void TweenManager::MarkDead(size_t index) {
  TweenRecord& r = records_[index];
  if (r.has(kDead)) return;
  r.flags |= kDead;
  --live_;
  ++dead_;
  // Captured state goes now; a callback that is running was moved out before it was called.
  callbacks_[index] = {};
}

void TweenManager::SweepIfWorthIt() {
  // Dead records are skipped cheaply, and moving the live ones down costs a copy each, so the
  // sweep waits until a good share of the list is dead: the cost per death stays constant.
  if (dead_ == 0 || dead_ * 4 < records_.size()) return;
  size_t kept = 0;
  for (size_t i = 0; i < records_.size(); ++i) {
    if (records_[i].has(kDead)) continue;
    if (kept != i) {
      records_[kept] = records_[i];
      callbacks_[kept] = std::move(callbacks_[i]);
    }
    ++kept;
  }
  records_.resize(kept);
  callbacks_.resize(kept);
  dead_ = 0;
}

// --- The frame ---------------------------------------------------------------------------------

namespace {

// Where a started tween is at this clock reading: the loop, the raw progress through it, and
// whether (and by how much) it has run past its end.
struct Progress {
  int64_t loop = 0;
  float t = 1;
  bool done = false;
  double overshoot = 0;
};

inline Progress ProgressAt(const TweenRecord& r, double now) {
  Progress p;
  const double elapsed = std::max(0.0, now - r.startAt);
  if (r.duration <= 0) {
    p.done = r.loops >= 0;
    p.loop = p.done ? r.loops - 1 : 0;
    p.overshoot = elapsed;
    return p;
  }
  if (r.loops >= 0) {
    const double total = static_cast<double>(r.duration) * r.loops;
    if (Time::Reached(elapsed, total)) {
      p.done = true;
      p.loop = r.loops - 1;
      p.overshoot = elapsed - total;
      return p;
    }
  }
  // Durations are at least the clock tolerance, so laps stays well inside int64 range.
  const double laps = elapsed * r.inverseDuration;
  p.loop = static_cast<int64_t>(laps);
  const double t = laps - static_cast<double>(p.loop);
  // Within the clock tolerance of a loop's end, show that end exactly rather than a hair into
  // the next loop.
  if (p.loop >= 1 && t * r.duration < Time::kEpsilon) {
    p.loop -= 1;
  } else if ((1 - t) * r.duration >= Time::kEpsilon) {
    p.t = static_cast<float>(t);
  }
  return p;
}

inline TweenPoint PointOf(const TweenRecord& r, const Progress& p) {
  const bool backward = r.loopType == LoopType::kYoyo && (p.loop & 1) != 0;
  return {p.loop, Evaluate(r.ease, backward ? 1 - p.t : p.t)};
}

}  // namespace

void TweenManager::Update() {
  const double gameNow = time_.time;
  const double realNow = time_.unscaledTime;
  updating_ = true;
  finished_.clear();
  // Tweens made by callbacks during this walk are appended and wait for the next frame.
  const size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenRecord& r = records_[i];
    if (r.has(kDead)) continue;
    Object* target = r.target.get();
    if (!target) {
      MarkDead(i);
      continue;
    }
    const bool realTime = r.has(kRealTime);
    const double now = realTime ? realNow : gameNow;
    if (!r.has(kStarted) && !TryStart(i, *target, now)) continue;
    // TryStart may have run a callback that moved the records.
    TweenRecord& started = records_[i];
    const Progress progress = ProgressAt(started, now);
    const TweenPoint at = PointOf(started, progress);
    if (started.kind == TweenKind::kValue) {
      SetValue(i, PathValue(started, at));
    } else {
      ApplyToTarget(started, *target, at);
    }
    if (records_[i].has(kHasOnUpdate)) Invoke(i, &TweenCallbacks::onUpdate);
    if (progress.done && !records_[i].has(kDead)) {
      const float frameDelta = realTime ? time_.unscaledDeltaTime : time_.deltaTime;
      finished_.push_back({i, frameDelta > 0 ? progress.overshoot / frameDelta : 0});
    }
  }
  RunCompletions();
  updating_ = false;
  SweepIfWorthIt();
}

bool TweenManager::TryStart(size_t index, Object& target, double now) {
  TweenRecord& r = records_[index];
  // The clock has to have moved since the tween was made: one made earlier in this frame waits
  // for the next.
  if (!(now > r.createdAt) || !Time::Reached(now, r.createdAt + r.delay)) return false;
  r.startAt = r.createdAt + r.delay;  // the delay's slot is free from here on
  BeginPath(r, target);
  if (r.has(kSpeedBased) && !IsShake(r.kind)) {
    const float speed = r.duration;
    r.duration = speed > 0 ? SanitisedSeconds(PathLength(r) / speed) : 0;
  }
  r.inverseDuration = r.duration > 0 ? 1 / r.duration : 0;
  r.flags |= kStarted;
  if (!r.has(kHasOnStart)) return true;
  Invoke(index, &TweenCallbacks::onStart);
  return !records_[index].has(kDead);
}

void TweenManager::Invoke(size_t index, std::function<void()> TweenCallbacks::*which) {
  // Moved out while it runs: the callback may kill its own tween (clearing the slot) or make new
  // tweens (moving the slots), and must not be destroyed or moved mid-call.
  std::function<void()> callback;
  callback.swap(callbacks_[index].*which);
  if (callback) callback();
  if (!records_[index].has(kDead) && !(callbacks_[index].*which)) {
    (callbacks_[index].*which).swap(callback);
  }
}

void TweenManager::SetValue(size_t index, Vec3 value) {
  std::function<void(Vec3)> setter;
  setter.swap(callbacks_[index].setter);
  if (setter) setter(value);
  if (!records_[index].has(kDead) && !callbacks_[index].setter) {
    callbacks_[index].setter.swap(setter);
  }
}

void TweenManager::RunCompletions() {
  if (finished_.empty()) return;
  // Earliest finisher first; records are in creation order, so the index breaks ties.
  std::sort(finished_.begin(), finished_.end(), [](const Finished& a, const Finished& b) {
    return a.overshoot != b.overshoot ? a.overshoot > b.overshoot : a.index < b.index;
  });
  for (const Finished& finished : finished_) {
    const size_t i = finished.index;
    // A completion that ran before may have killed this one.
    if (records_[i].has(kDead)) continue;
    std::function<void()> done;
    done.swap(callbacks_[i].onComplete);
    MarkDead(i);
    if (done) done();
  }
}

}  // namespace engine
