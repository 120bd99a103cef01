/*
 * Plays one state's clip at a time by moving a playhead and writing the sampled values into game
 * objects. Play selects a state, resets the playhead and has Bind look up the object of each
 * track; Advance then moves the playhead, fires the events it passed and applies the pose last.
 * They share one Playback record, whose target lists run parallel to the clip's tracks. Event
 * handlers run in the middle of an advance and may play, disable or destroy this animator, so
 * FireEvents tells Advance whether it may go on.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace engine {

namespace {
// currentState returns a reference, so the case without a state needs a string that outlives the
// call.
const std::string kNoState;

// The transform properties, in the order of AnimatedProperty.
struct TransformChannel {
  // Member pointers pick the vector on the object and then the axis in it, so one assignment in
  // ApplyPose serves every transform property.
  Vec3 GameObject::*vector;
  float Vec3::*axis;
};
constexpr TransformChannel kTransformChannels[] = {
    {&GameObject::localPosition, &Vec3::x},    {&GameObject::localPosition, &Vec3::y},
    {&GameObject::localPosition, &Vec3::z},    {&GameObject::localScale, &Vec3::x},
    {&GameObject::localScale, &Vec3::y},       {&GameObject::localScale, &Vec3::z},
    {&GameObject::localEulerAngles, &Vec3::x}, {&GameObject::localEulerAngles, &Vec3::y},
    {&GameObject::localEulerAngles, &Vec3::z},
};
// ApplyPose indexes the table by enum value, so a transform property added before kAlpha without a
// row here must not compile.
static_assert(std::size(kTransformChannels) == static_cast<size_t>(AnimatedProperty::kAlpha));

// A clip of zero length counts as not looping, since wrapping the playhead divides by the
// duration.
bool Loops(const AnimationClip& clip) {
  return clip.loop && clip.duration > 0;
}

// Trims the six decimals of to_string: 0.500000 becomes "0.5 s", and 1.000000 becomes "1." and
// then "1 s".
std::string Seconds(double s) {
  std::string text = std::to_string(s);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text + " s";
}
}  // namespace

// --- States --------------------------------------------------------------------------------------

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  if (!clip) {
    engine().log().Error("state '" + name + "' of the animator on '" + gameObject().name() +
                         "' has no clip; not added");
    return;
  }
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name != name) continue;
    states_[i].clip = std::move(clip);
    // Restarting also binds again, as the current targets were looked up for the old clip's
    // tracks. The new clip must already be in place.
    if (playback_->state == static_cast<int>(i)) Play(name);
    return;
  }
  states_.push_back({std::move(name), std::move(clip)});
}

bool Animator::HasState(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [name](const State& s) { return s.name == name; });
}

void Animator::Play(std::string_view name) {
  const auto found = std::find_if(states_.begin(), states_.end(),
                                  [name](const State& s) { return s.name == name; });
  if (found == states_.end()) {
    engine().log().Error("the animator on '" + gameObject().name() + "' has no state '" +
                         std::string(name) + "'");
    return;
  }
  Playback& p = *playback_;
  p.state = static_cast<int>(found - states_.begin());
  p.elapsed = 0;
  // Makes the next advance count events at exactly 0 as due; otherwise only those after the
  // starting playhead are.
  p.entering = true;
  // Tells a FireEvents loop that is still running that its handler played a state, even the same
  // one again, so it drops its remaining events.
  ++p.generation;
  Bind(*found);
}

bool Animator::isPlaying() const {
  const Playback& p = *playback_;
  if (p.state < 0 || !isActiveAndEnabled()) return false;
  const AnimationClip& clip = *states_[static_cast<size_t>(p.state)].clip;
  // The entering test keeps a zero-length clip playing until its first advance, although its end
  // is already reached.
  return Loops(clip) || p.entering || !Time::Reached(p.elapsed, clip.duration);
}

const std::string& Animator::currentState() const {
  const int state = playback_->state;
  return state < 0 ? kNoState : states_[static_cast<size_t>(state)].name;
}

float Animator::normalizedTime() const {
  const Playback& p = *playback_;
  if (p.state < 0) return 0;
  const float duration = states_[static_cast<size_t>(p.state)].clip->duration;
  // No fraction exists without a length, so the value jumps from 0 to 1 at the first advance.
  if (duration <= 0) return p.entering ? 0.0f : 1.0f;
  return static_cast<float>(p.elapsed / duration);
}

// --- Binding tracks to objects -------------------------------------------------------------------

GameObject* Animator::Resolve(const std::string& path) const {
  // Takes one name per step: "Arm/Hand" finds Arm, then Hand below it. An empty path skips the
  // loop and gives the animator's own object; a missing child ends the walk with null.
  GameObject* at = &gameObject();
  size_t start = 0;
  while (at && start < path.size()) {
    // For the last name find returns npos, which min turns into the end of the path.
    const size_t end = std::min(path.find('/', start), path.size());
    at = at->FindChild(std::string_view(path).substr(start, end - start));
    start = end + 1;
  }
  // A trailing '/' names nothing.
  return !path.empty() && path.back() == '/' ? nullptr : at;
}

void Animator::Bind(const State& state) {
  Playback& p = *playback_;
  const AnimationClip& clip = *state.clip;
  // Tracks may share a path, so each pair of path and problem is logged once per Bind.
  std::vector<std::string> reported;
  auto problem = [&](const std::string& path, const std::string& what) {
    if (std::find(reported.begin(), reported.end(), path + what) != reported.end()) return;
    reported.push_back(path + what);
    engine().log().Error("state '" + state.name + "' of the animator on '" + gameObject().name() +
                         "': '" + path + "' " + what + "; that track is skipped");
  };
  auto target = [&](const std::string& path, bool needsGraphic, bool needsImage) {
    GameObject* o = Resolve(path);
    if (!o) {
      problem(path, "is not among its descendants");
    } else if (needsGraphic && !o->GetComponent<Graphic>()) {
      problem(path, "has no picture or text to fade");
      o = nullptr;
    } else if (needsImage && !o->GetComponent<Image>()) {
      problem(path, "has no picture to switch");
      o = nullptr;
    }
    // A skipped track still gets a null entry, so that target i stays the one of track i in
    // ApplyPose.
    return Ref<GameObject>(o);
  };
  p.curveTargets.clear();
  for (const CurveTrack& curve : clip.curves()) {
    p.curveTargets.push_back(target(curve.path, curve.property == AnimatedProperty::kAlpha, false));
  }
  p.pictureTargets.clear();
  for (const PictureTrack& track : clip.pictures()) {
    p.pictureTargets.push_back(target(track.path, false, true));
  }
  for (const AnimationEvent& event : clip.events()) {
    if (event.time < 0 || event.time > clip.duration) {
      engine().log().Error("state '" + state.name + "' of the animator on '" + gameObject().name() +
                           "': event '" + event.function + "' at " + Seconds(event.time) +
                           " lies outside the clip (" + Seconds(clip.duration) +
                           ") and never fires");
    }
  }
}

// --- Advancing -----------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
  Playback& p = *playback_;
  if (p.state < 0) return;
  // Held here: an event handler may replace the state's clip.
  const std::shared_ptr<const AnimationClip> clip = states_[static_cast<size_t>(p.state)].clip;
  const double duration = std::max(0.0f, clip->duration);
  const bool loops = Loops(*clip);
  const double from = p.elapsed;
  const bool entering = p.entering;
  // A clip that was at its end before this frame fires nothing more, but its pose is still applied
  // again below.
  const bool ended = !loops && !entering && Time::Reached(from, duration);
  // A negative speed or delta counts as 0, so the playhead never moves backwards here.
  double to = from + static_cast<double>(std::max(0.0f, speed)) * std::max(0.0f, deltaTime);
  // Stops exactly at the end: a 1 s clip at 0.9 that advances by 0.3 lands on 1, not 1.2.
  if (!loops && Time::Reached(to, duration)) to = duration;
  // Stored before the handlers run, so that a Play or a stop made by one of them is not
  // overwritten afterwards.
  p.elapsed = to;
  p.entering = false;
  if (!ended && !FireEvents(*clip, from, to, entering)) return;
  double t = to;
  if (loops) {
    // The playhead itself keeps counting across passes; only the sampling time wraps, so 2.5 in a
    // 1 s loop samples 0.5.
    t = std::fmod(to, duration);
    if (Time::Reached(t, duration)) t = 0;  // the next pass has begun, as its events say
  }
  ApplyPose(*clip, static_cast<float>(t));
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool fromIncluded) {
  const auto& events = clip.events();
  if (events.empty()) return true;
  const double duration = std::max(0.0f, clip.duration);
  long firstPass = 0, lastPass = 0;
  if (Loops(clip)) {
    // Finds the passes the step touches: 0.9 to 1.2 in a 1 s loop covers passes 0 and 1, so an
    // event at 0.1 is due at 1.1. The epsilon widens the range to catch events on a pass boundary,
    // and max stops a start at 0 from giving pass -1.
    firstPass = std::max(0L, static_cast<long>(std::floor((from - Time::kEpsilon) / duration)));
    lastPass = static_cast<long>(std::floor((to + Time::kEpsilon) / duration));
  }
  struct Due {
    double at;
    // Points into the clip, which Advance keeps alive while the handlers run.
    const AnimationEvent* event;
  };
  std::vector<Due> due;  // in time order: passes in order, events sorted within a pass
  for (long pass = firstPass; pass <= lastPass; ++pass) {
    for (const AnimationEvent& event : events) {
      if (event.time < 0 || event.time > duration) continue;
      const double at = static_cast<double>(pass) * duration + event.time;
      // The window excludes its start and includes its end, so an event on the border of two
      // frames fires once. Only a state just entered includes the start.
      if (Time::Reached(to, at) && (fromIncluded || !Time::Reached(from, at))) {
        due.push_back({at, &event});
      }
    }
  }
  if (due.empty()) return true;

  Playback& p = *playback_;
  const unsigned generation = p.generation;
  // Copied because currentState refers into states_, which a handler may reallocate by adding a
  // state.
  const std::string stateName = currentState();
  const Ref<Animator> self(this);
  std::optional<double> stoppedAt;
  for (const Due& d : due) {
    // Events due at the instant the animator was stopped still fire; later ones wait.
    if (stoppedAt && !Time::Reached(*stoppedAt, d.at)) break;
    const bool handled = gameObject().SendMessage(d.event->function);
    // The handler may have destroyed this animator, so this test comes before any member is used
    // again.
    if (!self) return false;
    if (!handled) {
      engine().log().Error("animation event '" + d.event->function + "' at " +
                           Seconds(d.event->time) + " of state '" + stateName + "' on '" +
                           gameObject().name() + "' has no receiver");
    }
    // After another Play the playhead belongs to the new state, so neither it nor the pose may be
    // touched here.
    if (p.generation != generation || gameObject().destroyRequested()) return false;
    if (!stoppedAt && !isActiveAndEnabled()) stoppedAt = d.at;
  }
  if (!stoppedAt) return true;
  // Switched off or hidden by a handler: the playhead stays at that event, so a resume fires
  // what came after it. The pose is the one of that instant: a clip that switches its animator
  // off at its last frame must end on its last pose, not on the frame before.
  p.elapsed = *stoppedAt;
  double t = *stoppedAt;
  if (Loops(clip)) {
    t = std::fmod(t, duration);
    if (Time::Reached(t, duration)) t = duration;
  }
  ApplyPose(clip, static_cast<float>(t));
  // Keeps Advance from replacing this pose with the one at the end of the full step.
  return false;
}

void Animator::ApplyPose(const AnimationClip& clip, float t) {
  const Playback& p = *playback_;
  const auto& curves = clip.curves();
  for (size_t i = 0; i < curves.size() && i < p.curveTargets.size(); ++i) {
    // Null when Bind skipped the track or the object has been destroyed since.
    GameObject* o = p.curveTargets[i].get();
    if (!o) continue;
    const float v = curves[i].Evaluate(t);
    switch (const AnimatedProperty property = curves[i].property) {
      case AnimatedProperty::kAlpha:
        for (Graphic* g : o->GetComponents<Graphic>())
          g->color.a = v;
        break;
      case AnimatedProperty::kActive:
        o->SetActive(v >= 0.5f);
        break;
      default: {
        // Only values below kAlpha get here, and the table has a row for each of them.
        const TransformChannel& channel = kTransformChannels[static_cast<size_t>(property)];
        (o->*channel.vector).*channel.axis = v;
        break;
      }
    }
  }
  const auto& pictures = clip.pictures();
  for (size_t i = 0; i < pictures.size() && i < p.pictureTargets.size(); ++i) {
    GameObject* o = p.pictureTargets[i].get();
    // Looked up anew, since the Image that Bind found may have been removed.
    Image* image = o ? o->GetComponent<Image>() : nullptr;
    if (!image) continue;
    const std::string& picture = pictures[i].Evaluate(t);
    if (image->picture != picture) image->picture = picture;
  }
}

// --- Lifecycle -----------------------------------------------------------------------------------

void Animator::Awake() {
  // The system keeps a plain pointer, so OnDestroy has to take it back before this object goes
  // away.
  engine().animation().Register(*this);
}

void Animator::OnDestroy() {
  engine().animation().Unregister(*this);
}

void Animator::Start() {
  if (playback_->state < 0 && !defaultState.empty()) Play(defaultState);
}

void Animator::OnEnable() {
  // Set only when the object was hidden, so switching just the component back on resumes at the
  // old playhead.
  if (!playback_->restartWhenShown) return;
  playback_->restartWhenShown = false;
  StartOver();
}

void Animator::OnDisable() {
  // Switched off: the pose freezes. Hidden with its object: it starts over when shown.
  if (!gameObject().activeInHierarchy()) playback_->restartWhenShown = true;
}

void Animator::StartOver() {
  const std::string state = !defaultState.empty() ? defaultState : currentState();
  // Without a default or an earlier state there is nothing to restart, and Play would log an error
  // for the empty name.
  if (!state.empty()) Play(state);
}

}  // namespace engine
