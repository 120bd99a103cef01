#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/objects/transient.h"

namespace engine {

class GameObject;

// Plays clips on its object and the object's descendants. It holds named states, each with a
// shared clip; one state plays at a time. The AnimationSystem advances it once per frame, after
// the tweens, so what the clip animates overrides them; a clip that has ended keeps holding its
// last pose.
//
// Switching the component off freezes the pose and the playhead; switching it on resumes from
// there. Hiding its object is different: when shown again the animator starts over, with its
// default state (or, without one, the state it was playing) from 0 — a hint that hid itself at
// the end of its clip plays again the next time it is shown.
class Animator final : public Behaviour<Animator> {
 public:
  // Playback rate; 0 (or less) holds the playhead.
  float speed = 1;
  // Played when the animator starts, unless a state was played before.
  std::string defaultState;

  // Adds a state, or gives an existing one a new clip (it starts over if it is playing).
  void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
  bool HasState(std::string_view name) const;
  // Starts the state from 0 (also when it is the one playing). Its pose and events take effect
  // at the next advance, that of this frame when called before the animators run. An unknown
  // name is refused with an error line and nothing changes.
  void Play(std::string_view state);

  // A state is playing and, unless its clip loops, has not reached its end.
  bool isPlaying() const;
  // The state playing or finished last; empty before the first Play.
  const std::string& currentState() const;
  // Seconds played in the current state, passes of a looping clip included.
  double stateTime() const { return playback_->elapsed; }
  // stateTime over the clip's duration: 2.5 is halfway through the third pass of a loop.
  float normalizedTime() const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimationSystem;

  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
  };
  struct Playback {
    int state = -1;
    double elapsed = 0;
    bool entering = false;  // started, not yet advanced: events at time 0 are due
    unsigned generation = 0;
    bool restartWhenShown = false;
    std::vector<Ref<GameObject>> curveTargets;
    std::vector<Ref<GameObject>> pictureTargets;
  };

  // Called by the AnimationSystem for an active, enabled animator.
  void Advance(float deltaTime);
  // Fires the events due between the playheads; false when a handler stopped this pass (the
  // animator was switched off, its object hidden or destroyed, or another state was played).
  bool FireEvents(const AnimationClip& clip, double from, double to, bool fromIncluded);
  void ApplyPose(const AnimationClip& clip, float t);
  void Bind(const State& state);
  GameObject* Resolve(const std::string& path) const;
  void StartOver();

  std::vector<State> states_;
  Transient<Playback> playback_;
};

}  // namespace engine
