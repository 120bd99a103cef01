#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/objects/game_object.h"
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

// --- Creation ----------------------------------------------------------------------------------

TweenHandle TweenManager::Add(TweenKind kind, Object& target, Vec3 to, float duration) {
  TweenRecord& r = records_.emplace_back();
  r.target = &target;
  r.kind = kind;
  TweenDetail& d = details_.emplace_back();
  d.id = nextId_++;
  d.life = target.life();
  d.duration = SanitisedSeconds(duration);
  d.to = to;
  d.createdAt = Now(false);
  callbacks_.emplace_back();
  // So that its end is counted and the next update looks for the tweens it leaves behind.
  target.MarkWatched();
  ++live_;
  return {this, d.id};
}

TweenHandle TweenManager::AddAxisMove(TweenKind kind, GameObject& target, int axis, float to,
                                      float duration) {
  TweenHandle handle = Add(kind, target, {to, 0, 0}, duration);
  details_.back().axis = static_cast<uint8_t>(axis);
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
  details_.back().param = std::isfinite(height) ? height : 0;
  details_.back().count = SanitisedCount(jumps);
  return handle;
}

TweenHandle TweenManager::Rotate(GameObject& target, Vec3 worldEuler, float duration,
                                 RotateMode mode) {
  TweenHandle handle = Add(TweenKind::kRotate, target, worldEuler, duration);
  if (mode == RotateMode::kFullTurn) details_.back().options |= tween_options::kFullTurn;
  return handle;
}
TweenHandle TweenManager::LocalRotate(GameObject& target, Vec3 localEuler, float duration,
                                      RotateMode mode) {
  TweenHandle handle = Add(TweenKind::kLocalRotate, target, localEuler, duration);
  if (mode == RotateMode::kFullTurn) details_.back().options |= tween_options::kFullTurn;
  return handle;
}

TweenHandle TweenManager::ShakeScale(GameObject& target, float duration, Vec3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
  TweenHandle handle = Add(TweenKind::kShakeScale, target, strength, duration);
  TweenDetail& d = details_.back();
  d.count = SanitisedCount(vibrato);
  d.param = randomness;
  if (fadeOut) d.options |= tween_options::kFadeOut;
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

size_t TweenManager::IndexOf(uint64_t id) const {
  auto found =
      std::lower_bound(details_.begin(), details_.end(), id,
                       [](const TweenDetail& d, uint64_t wanted) { return d.id < wanted; });
  if (found == details_.end() || found->id != id) return kNotFound;
  const auto index = static_cast<size_t>(found - details_.begin());
  return records_[index].has(kDead) ? kNotFound : index;
}

bool TweenManager::Owns(size_t index, const GameObject& target) const {
  const TweenRecord& r = records_[index];
  if (!details_[index].life.alive()) return false;
  if (r.kind == TweenKind::kFade || r.kind == TweenKind::kFill) {
    return &static_cast<const Component*>(r.target)->gameObject() == &target;
  }
  return r.target == &target;
}

void TweenManager::Refresh(size_t index) {
  TweenRecord& r = records_[index];
  const TweenDetail& d = details_[index];
  const bool plain = r.has(kStarted) && !r.has(kDead) && !r.has(kHasOnUpdate) &&
                     IsPlainKind(r.kind) && d.duration > 0 && d.life.alive();
  r.flags = plain ? r.flags | kPlain : r.flags & ~kPlain;
  const bool commonMove = r.kind == TweenKind::kMove && r.ease == Ease::kOutQuad &&
                          r.loopType != LoopType::kIncremental;
  r.flags = commonMove ? r.flags | kCommonMove : r.flags & ~kCommonMove;
  r.steadyUntil = -INFINITY;  // found anew by the next frame
}

void TweenManager::Kill(const GameObject& target) {
  for (size_t i = 0; i < records_.size(); ++i) {
    if (!records_[i].has(kDead) && Owns(i, target)) MarkDead(i);
  }
}

void TweenManager::Kill(TweenHandle tween) {
  if (tween.manager_ != this) return;
  if (const size_t i = IndexOf(tween.id_); i != kNotFound) MarkDead(i);
}

void TweenManager::KillAll() {
  if (updating_) {
    for (size_t i = 0; i < records_.size(); ++i)
      MarkDead(i);
    return;
  }
  records_.clear();
  details_.clear();
  callbacks_.clear();
  live_ = dead_ = 0;
}

bool TweenManager::IsTweening(const GameObject& target) const {
  for (size_t i = 0; i < records_.size(); ++i) {
    if (!records_[i].has(kDead) && Owns(i, target)) return true;
  }
  return false;
}

void TweenManager::MarkDead(size_t index) {
  TweenRecord& r = records_[index];
  if (r.has(kDead)) return;
  r.flags = static_cast<uint8_t>((r.flags | kDead) & ~kPlain);
  r.steadyUntil = -INFINITY;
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
      details_[kept] = details_[i];
      callbacks_[kept] = std::move(callbacks_[i]);
    }
    ++kept;
  }
  records_.resize(kept);
  details_.resize(kept);
  callbacks_.resize(kept);
  dead_ = 0;
}

// --- The frame ---------------------------------------------------------------------------------

namespace {

// Where a started tween is at this clock reading: the loop, the raw progress through it, and
// whether (and by how much) it has run past its end. `steady`: in the middle of the loop, with
// neither end's clock tolerance applied (TweenManager::SetSteady).
struct Progress {
  int64_t loop = 0;
  float t = 1;
  bool done = false;
  bool steady = false;
  double overshoot = 0;
};

// Time since the start; never negative, even on a clock carried over from the other one.
inline double ElapsedAt(const TweenRecord& r, double now) {
  const double elapsed = now - r.startAt;
#if defined(__SSE2__)
  // One instruction where the compiler makes a compare and a branch: maxsd gives its second
  // operand unless the first is greater, so NaN and -0 come out as 0, as below.
  return _mm_cvtsd_f64(_mm_max_sd(_mm_set_sd(elapsed), _mm_setzero_pd()));
#else
  return elapsed > 0 ? elapsed : 0;
#endif
}

// The whole reckoning of where a started tween is. Every frame's value comes from these steps;
// a steady stretch only spares repeating the ones whose outcome it knows.
inline Progress ProgressAt(const TweenRecord& r, const TweenDetail& d, double now) {
  Progress p;
  const double elapsed = ElapsedAt(r, now);
  const double duration = d.duration;
  if (duration <= 0) {
    p.done = d.loops >= 0;
    p.loop = p.done ? d.loops - 1 : 0;
    p.overshoot = elapsed;
    return p;
  }
  if (d.loops >= 0) {
    const double total = duration * d.loops;
    if (Time::Reached(elapsed, total)) {
      p.done = true;
      p.loop = d.loops - 1;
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
  if (p.loop >= 1 && t * duration < Time::kEpsilon) {
    p.loop -= 1;
  } else if ((1 - t) * duration >= Time::kEpsilon) {
    p.t = static_cast<float>(t);
    p.steady = true;
  }
  return p;
}

inline bool Backward(const TweenRecord& r, int64_t loop) {
  return r.loopType == LoopType::kYoyo && (loop & 1) != 0;
}

inline TweenPoint PointOf(const TweenRecord& r, const Progress& p) {
  return {p.loop, Evaluate(r.ease, Backward(r, p.loop) ? 1 - p.t : p.t)};
}

// The frame of a plain tween (kPlain) inside its steady stretch: the same value as the whole
// reckoning gives, from the fraction of the loop alone. False, having changed nothing, when the
// value is exactly `to`, which only the long way knows.
inline bool StepSteady(const TweenRecord& r, double now) {
  // A stretch starts at or after the tween's start (SetSteady), so the time since the start needs
  // no clamp here: it is what ElapsedAt gives.
  const double laps = (now - r.startAt) * r.inverseDuration;
  const auto t = static_cast<float>(laps - static_cast<double>(r.loop));
  const float along = r.has(kBackward) ? 1 - t : t;
  if (r.has(kCommonMove)) [[likely]] {
    // The same steps as the general way below: the out-quad ease of EvaluateInside, and the
    // path's value without adding the eased progress to 0 first, which changes nothing as this
    // ease never gives -0.
    const float u = 1 - along;
    const float eased = 1 - u * u;
    if (eased == 1) [[unlikely]] {
      return false;
    }
    tween_path::SetWorldPosition(static_cast<GameObject&>(*r.target), r.from + r.delta * eased);
    return true;
  }
  Vec3 value;
  if (!PathValueInside(r, {r.loop, EvaluateInside(r.ease, along)}, value)) [[unlikely]] {
    return false;
  }
  ApplyPlain(r.kind, *r.target, value);
  return true;
}

}  // namespace

// Inline in the long way (StepLongWay), so that a rarer kind pays one call a frame, not two.
[[gnu::always_inline]] inline void TweenManager::Step(size_t i, double gameNow, double realNow) {
  TweenRecord& r = records_[i];
  if (!details_[i].life.alive()) {
    MarkDead(i);
    return;
  }
  Object& target = *r.target;
  const bool realTime = r.has(kRealTime);
  const double now = realTime ? realNow : gameNow;
  if (!r.has(kStarted) && !TryStart(i, target, now)) return;
  // TryStart may have run a callback that moved the records.
  TweenRecord& started = records_[i];
  const Progress progress = ProgressAt(started, details_[i], now);
  if (started.has(kPlain) && progress.steady) SetSteady(i, now, progress.loop);
  const TweenPoint at = PointOf(started, progress);
  if (started.kind == TweenKind::kValue) {
    SetValue(i, PathValue(started, details_[i], at));
  } else {
    ApplyToTarget(started, details_[i], target, at);
  }
  if (records_[i].has(kHasOnUpdate)) Invoke(i, &TweenCallbacks::onUpdate);
  if (progress.done && !records_[i].has(kDead)) {
    const float frameDelta = realTime ? time_.unscaledDeltaTime : time_.deltaTime;
    finished_.push_back({i, frameDelta > 0 ? progress.overshoot / frameDelta : 0});
  }
}

// Tweens ahead of the walk whose targets are fetched (Update).
constexpr size_t kLookAhead = 16;

namespace {

// The short way, if the tween is inside its steady stretch. A record that is not plain has no
// stretch (TweenRecord::steadyUntil), so one comparison on the tween's own clock decides.
[[gnu::always_inline]] inline bool StepShort(const TweenRecord& r, double gameNow, double realNow) {
  const double now = r.has(kRealTime) ? realNow : gameNow;
  return now < r.steadyUntil && StepSteady(r, now);
}

// A moving object's position and its parent link share its first cache line (GameObject).
// Fetching it a few tweens ahead keeps the walk from waiting on memory once the targets no longer
// fit in the cache; a hint only, harmless for the other kinds of target.
[[gnu::always_inline]] inline void FetchTarget(const TweenRecord& r) {
  __builtin_prefetch(r.target, 1);
}

}  // namespace

void TweenManager::StepLongWay(size_t i, double gameNow, double realNow) {
  if (records_[i].has(kDead)) return;
  Step(i, gameNow, realNow);
  if (Object::watchedEnds() != seenEnds_) [[unlikely]] {
    ForgetEndedTargets();
  }
}

void TweenManager::Update() {
  const double gameNow = time_.time;
  const double realNow = time_.unscaledTime;
  updating_ = true;
  finished_.clear();
  // A steady stretch runs forwards from the reading it was found at: a clock set back (a
  // negative time scale, say) leaves none standing.
  if (!(gameNow >= lastGameNow_ && realNow >= lastRealNow_)) {
    for (TweenRecord& r : records_)
      r.steadyUntil = -INFINITY;
  }
  lastGameNow_ = gameNow;
  lastRealNow_ = realNow;
  ForgetEndedTargets();
  // Tweens made by callbacks during this walk are appended and wait for the next frame. Only
  // the long way runs callbacks, so only it can move the records or end targets; the walk reads
  // the list afresh after it.
  const size_t count = records_.size();
  const size_t fetchedUpTo = count > kLookAhead ? count - kLookAhead : 0;
  const TweenRecord* r = records_.data();
  size_t i = 0;
  for (; i < fetchedUpTo; ++i, ++r) {
    FetchTarget(r[kLookAhead]);
    if (!StepShort(*r, gameNow, realNow)) [[unlikely]] {
      StepLongWay(i, gameNow, realNow);
      r = records_.data() + i;
    }
  }
  for (; i < count; ++i, ++r) {
    if (!StepShort(*r, gameNow, realNow)) {
      StepLongWay(i, gameNow, realNow);
      r = records_.data() + i;
    }
  }
  RunCompletions();
  updating_ = false;
  SweepIfWorthIt();
}

void TweenManager::ForgetEndedTargets() {
  // The short way reads targets without asking whether they live; it may, because every
  // target that ends is counted (Object::MarkWatched) and its tweens lose kPlain here before
  // the walk reaches them. Ends are rare, so looking through the list then is cheap.
  if (Object::watchedEnds() == seenEnds_) return;
  seenEnds_ = Object::watchedEnds();
  for (size_t i = 0; i < records_.size(); ++i) {
    TweenRecord& r = records_[i];
    if (r.has(kPlain) && !details_[i].life.alive()) {
      r.flags &= ~kPlain;
      r.steadyUntil = -INFINITY;
    }
  }
}

void TweenManager::SetSteady(size_t index, double now, int64_t loop) {
  TweenRecord& r = records_[index];
  const TweenDetail& d = details_[index];
  r.steadyUntil = -INFINITY;
  // A tween may start a clock tolerance early; the stretch waits for the start itself, so that the
  // short way need not clamp the time since it (StepSteady).
  if (loop > INT32_MAX || now < r.startAt) return;
  // Every test of the reckoning (the run's end, the loop, the tolerance at either end of the
  // loop) turns once as the clock moves on, since every step of it rounds monotonically; so the
  // readings at which all of them come out as at `now` form one stretch. Its end is estimated
  // a little early, then checked at the last reading before it: if that one is steady in the
  // same loop, so is every reading from `now` up to it.
  const double duration = d.duration;
  double end = (static_cast<double>(loop + 1) - Time::kEpsilon / duration) / r.inverseDuration;
  if (d.loops >= 0) end = std::min(end, duration * d.loops - Time::kEpsilon);
  end -= 1e-9 * end;
  const double until = r.startAt + end;
  if (!(until > now)) return;
  const Progress last = ProgressAt(r, d, std::nextafter(until, -INFINITY));
  if (!last.steady || last.loop != loop) return;
  r.steadyUntil = until;
  r.loop = static_cast<int32_t>(loop);
  r.flags = Backward(r, loop) ? r.flags | kBackward : r.flags & ~kBackward;
}

bool TweenManager::TryStart(size_t index, Object& target, double now) {
  TweenRecord& r = records_[index];
  TweenDetail& d = details_[index];
  // The clock has to have moved since the tween was made: one made earlier in this frame waits
  // for the next.
  if (!(now > d.createdAt) || !Time::Reached(now, d.createdAt + d.delay)) return false;
  r.startAt = d.createdAt + d.delay;  // the delay's slot is free from here on
  BeginPath(r, d, target);
  if (d.has(tween_options::kSpeedBased) && !IsShake(r.kind)) {
    const float speed = d.duration;
    d.duration = speed > 0 ? SanitisedSeconds(PathLength(r) / speed) : 0;
  }
  const float seconds = d.duration;
  r.inverseDuration = seconds > 0 ? 1 / seconds : 0;
  r.flags |= kStarted;
  Refresh(index);
  if (!d.has(tween_options::kHasOnStart)) return true;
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
