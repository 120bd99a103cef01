/*
 * Scrolls a content object behind a window centred on the view's own origin. Drags, glides and
 * scrollbar values all become a distance in the view's local space, which Translate turns into a
 * change of the content's localPosition. AfterMove then records the content's edges, refreshes the
 * scrollbars and tells listeners. The recorded edges also let Update, or a routine while the view
 * is switched off but shown, spot content moved by other code. Drag state, velocity, scrollbar
 * links and the syncing flag live together in motion_.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/log/log.h"
#include "platform/ui/graphic.h"

namespace engine {

namespace {
float& At(Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float At(const Vec3& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

bool CatchesTouches(const GameObject& o) {
  const auto* graphic = o.GetComponent<Graphic>();
  return (graphic && graphic->raycastTarget) || o.GetComponent<TouchArea>();
}

// The content is left where it is along an axis it does not overflow.
constexpr float kNoSlack = 1e-6f;
}  // namespace

// --- Geometry ------------------------------------------------------------------------------------

bool ScrollView::ContentSpan(int axis, Span& span) const {
  const GameObject* c = content.get();
  if (!c) return false;
  // Takes the content's corners into the view's space. All four are needed, because on turned
  // content any of them can be the outermost.
  const Mat4 toView = gameObject().WorldMatrix().Inverse() * c->WorldMatrix();
  // Starts inside out, so the first corner sets both ends.
  span = {1e30f, -1e30f};
  for (float sx : {-0.5f, 0.5f}) {
    for (float sy : {-0.5f, 0.5f}) {
      const float p = At(toView.TransformPoint({sx * contentSize.x, sy * contentSize.y, 0}), axis);
      span.min = std::min(span.min, p);
      span.max = std::max(span.max, p);
    }
  }
  return true;
}

ScrollView::Span ScrollView::ViewportSpan(int axis) const {
  const float half = At(viewportSize, axis) / 2;
  return {-half, half};
}

float ScrollView::NormalizedPosition(int axis) const {
  Span c;
  if (!ContentSpan(axis, c)) return 0;
  const Span v = ViewportSpan(axis);
  const float slack = c.length() - v.length();
  // With a window of 400 (-200 to 200) and content of 1000, slack is 600; a content edge at -500
  // gives 300 / 600 = 0.5. Content that fits reads as 0, which also avoids dividing by zero.
  return slack > kNoSlack ? (v.min - c.min) / slack : 0;
}

Vec2 ScrollView::ContentEdges() const {
  Vec2 edges;
  Span c;
  for (int axis = 0; axis < 2; ++axis) {
    if (ContentSpan(axis, c)) At(edges, axis) = c.min;
  }
  return edges;
}

// --- Moving the content --------------------------------------------------------------------------

ScrollView::Moved ScrollView::MoveContent(Vec2 delta) {
  Moved moved;
  for (int axis = 0; axis < 2; ++axis) {
    Span span;
    const Span v = ViewportSpan(axis);
    if (!Scrolls(axis) || !ContentSpan(axis, span)) continue;
    const float slack = span.length() - v.length();
    if (slack <= kNoSlack) continue;
    const float wanted = span.min + At(delta, axis);
    // The lower edge may run from v.min - slack, where the upper ends meet, to v.min, where the
    // lower ends meet. For a window of 400 and content of 1000 that is -800 to -200.
    const float kept = std::clamp(wanted, v.min - slack, v.min);
    moved.stopped[axis] = kept != wanted;
    // An unclamped move keeps the exact delta, since subtracting span.min again could add rounding
    // error.
    At(moved.distance, axis) = moved.stopped[axis] ? kept - span.min : At(delta, axis);
  }
  Translate(moved.distance);
  return moved;
}

void ScrollView::Translate(Vec2 delta) {
  GameObject* c = content.get();
  if (!c || delta == Vec2{}) return;
  // The delta is in the view's space but localPosition is in the parent's, so it goes through
  // world space. Both are transformed as vectors, leaving the objects' positions out.
  const Vec3 world = gameObject().WorldMatrix().TransformVector({delta.x, delta.y, 0});
  const GameObject* parent = c->parent();
  c->localPosition += parent ? parent->WorldMatrix().Inverse().TransformVector(world) : world;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  Span span;
  if (!ContentSpan(axis, span)) return;
  const Span v = ViewportSpan(axis);
  const float slack = span.length() - v.length();
  if (slack <= kNoSlack) return;
  const float p = std::isnan(position) ? 0.0f : std::clamp(position, 0.0f, 1.0f);
  Vec2 delta;
  // The inverse of NormalizedPosition: with slack 600 and v.min -200, p = 0.5 puts the lower edge
  // at -500.
  At(delta, axis) = (v.min - p * slack) - span.min;
  // Otherwise a glide in progress would carry the content on from the place just set. This happens
  // even when the content is already there.
  At(motion_->velocity, axis) = 0;
  if (delta == Vec2{}) return;
  Translate(delta);
  AfterMove();
}

void ScrollView::ApplyDrag(Vec2 screenDelta) {
  const Vec3 world = Vec3(screenDelta) * engine().mainCamera().unitsPerPixel();
  const Vec3 local = gameObject().WorldMatrix().Inverse().TransformVector(world);
  const Vec2 moved = MoveContent(local.xy()).distance;
  const float dt = engine().time().deltaTime;
  // A frame without time gives no speed, and would divide by zero; the content still moves.
  if (dt > 0) {
    // Smoothed over a few frames, so that one jittery frame before the release does not decide
    // the glide.
    const float blend = std::min(1.0f, dt * 10);
    // Uses the distance really moved, so pushing against an end lets the speed die away. At 60
    // frames a second each frame closes a sixth of the gap.
    motion_->velocity = motion_->velocity + (moved * (1 / dt) - motion_->velocity) * blend;
  }
  if (!(moved == Vec2{})) AfterMove();
}

void ScrollView::Glide(float dt) {
  Motion& m = *motion_;
  if (m.dragging || dt <= 0 || m.velocity == Vec2{}) return;
  if (!inertia) {
    m.velocity = {};
    return;
  }
  const Moved moved = MoveContent(m.velocity * dt);
  // The rate is the share of speed left after one second, so the slowdown does not depend on frame
  // rate: 0.25 keeps half after 0.5 s.
  const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
  for (int axis = 0; axis < 2; ++axis) {
    float& speed = At(m.velocity, axis);
    speed *= keep;
    // Stopped by an end, or too slow to see (a thousandth of the window per second).
    const float slowest = std::max(1e-4f, At(viewportSize, axis) * 1e-3f);
    if (moved.stopped[axis] || std::abs(speed) < slowest) speed = 0;
  }
  if (!(moved.distance == Vec2{})) AfterMove();
}

void ScrollView::AfterMove() {
  // Recorded before any listener runs, so that NoticeMoves does not report this same move again
  // next frame.
  motion_->lastSeen = ContentEdges();
  motion_->seen = true;
  UpdateScrollbars(true);
  onValueChanged.Invoke(normalizedPosition());
}

// --- Scrollbars ----------------------------------------------------------------------------------

void ScrollView::EnsureLinked() {
  for (int axis = 0; axis < 2; ++axis) {
    Link& link = motion_->links[axis];
    Scrollbar* wanted = ScrollbarOf(axis).get();
    // Checked on each call, so a scrollbar swapped at run time is picked up and the old one let
    // go.
    if (link.bar.get() == wanted) continue;
    if (Scrollbar* old = link.bar.get()) old->onValueChanged.RemoveListener(link.listener);
    link = {};
    if (!wanted) continue;
    link.bar = wanted;
    // The listener holds a Ref and looks the view up on each call, so it does nothing once the
    // view is gone.
    link.listener =
        wanted->onValueChanged.AddListener([self = Ref<ScrollView>(this), axis](float v) {
          if (ScrollView* view = self.get()) view->OnScrollbarValue(axis, v);
        });
  }
}

void ScrollView::OnScrollbarValue(int axis, float value) {
  // The value came from UpdateScrollbars, and acting on it would move the content again.
  if (motion_->syncing) return;
  if (!isActiveAndEnabled()) {
    // Frozen: the scrollbar goes back to where the content is.
    UpdateScrollbars(true);
    return;
  }
  SetNormalizedPosition(axis, value);
}

void ScrollView::UpdateScrollbars(bool notify) {
  EnsureLinked();
  // Restored rather than cleared at the end: a listener may cause a nested update, which must not
  // lift the outer one's guard.
  const bool wasSyncing = motion_->syncing;
  motion_->syncing = true;
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = motion_->links[axis].bar.get();
    Span c;
    if (!bar || !ContentSpan(axis, c)) continue;
    const float window = ViewportSpan(axis).length();
    // The handle shows the visible share: a window of 400 over content of 1000 gives 0.4, and
    // content that fits gives 1.
    bar->size = c.length() > window ? window / c.length() : 1.0f;
    if (notify) {
      bar->SetValue(NormalizedPosition(axis));
    } else {
      bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
  }
  motion_->syncing = wasSyncing;
}

// --- Lifecycle and touches -----------------------------------------------------------------------

void ScrollView::Start() {
  const GameObject* c = content.get();
  if (!c) {
    engine().log().Error("scroll view '" + gameObject().name() + "' has no content to move");
  } else if (!CatchesTouches(gameObject()) && !CatchesTouches(*c)) {
    engine().log().Error("scroll view '" + gameObject().name() +
                         "' catches no touches: give it or its content a picture that catches "
                         "touches, or give it a touch area");
  }
  // The starting place is the baseline; until seen is set, NoticeMoves ignores differences.
  motion_->lastSeen = ContentEdges();
  motion_->seen = true;
  UpdateScrollbars(false);
}

void ScrollView::NoticeMoves() {
  EnsureLinked();
  if (motion_->seen && !(ContentEdges() == motion_->lastSeen)) AfterMove();
}

void ScrollView::Update() {
  // Moved by someone else since the last frame (a tween sliding the shelf in).
  NoticeMoves();
  Glide(engine().time().deltaTime);
}

Routine ScrollView::WatchWhileOff() {
  for (;;) {
    co_await NextFrame();
    NoticeMoves();
  }
}

void ScrollView::OnEnable() {
  StopRoutine(motion_->watch);  // Update takes over
  motion_->watch = {};
}

void ScrollView::OnDisable() {
  // Later drag and release events are then ignored until a new press.
  motion_->dragging = false;
  motion_->velocity = {};
  StopRoutine(motion_->watch);
  motion_->watch = {};
  // Switched off on a shown object: no Update any more, but the content can still be moved by
  // others and the scrollbars must keep showing where it is. (Hidden, nothing is shown.)
  if (gameObject().activeInHierarchy()) motion_->watch = StartRoutine(WatchWhileOff());
}

void ScrollView::OnDestroy() {
  for (Link& link : motion_->links) {
    if (Scrollbar* bar = link.bar.get()) bar->onValueChanged.RemoveListener(link.listener);
    link = {};
  }
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) {
  // A press also stops a glide, so the content can be caught in motion.
  motion_->dragging = true;
  motion_->velocity = {};
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
  if (motion_->dragging) ApplyDrag(event.delta);
}

void ScrollView::OnPointerUp(const PointerEvent& event) {
  if (!motion_->dragging) return;
  // The release brings a last delta of its own, which counts towards both the position and the
  // glide's speed.
  ApplyDrag(event.delta);
  motion_->dragging = false;
  if (!inertia) motion_->velocity = {};
}

}  // namespace engine
