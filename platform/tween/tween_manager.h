#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/objects/math.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween_handle.h"
#include "platform/tween/tween_options.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class Object;
struct Time;
// How tweens are stored is the manager's own business (internal/tween_record.h).
enum class TweenKind : uint8_t;
struct TweenRecord;
struct TweenDetail;
struct TweenCallbacks;

// Runs every active tween once per frame, after the routines.
//
// A tween reads its start values when it starts, after its delay. It first advances on the
// frame after the one it was made in, and lands exactly on its end value on the frame its time
// runs out. Completions run once every tween has advanced, in the order the tweens finished
// within the frame (creation order for ties). A tween whose target is destroyed is dropped
// without completing; so is one that is killed. Callbacks may create and kill tweens freely;
// tweens they create wait for the next frame.
class TweenManager {
 public:
  explicit TweenManager(const Time& time);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // --- Transform tweens on an object ---
  TweenHandle Scale(GameObject& target, Vec3 scale, float duration);
  TweenHandle Scale(GameObject& target, float uniformScale, float duration);
  TweenHandle Move(GameObject& target, Vec3 worldPosition, float duration);
  TweenHandle MoveX(GameObject& target, float worldX, float duration);
  TweenHandle MoveY(GameObject& target, float worldY, float duration);
  TweenHandle MoveZ(GameObject& target, float worldZ, float duration);
  TweenHandle LocalMove(GameObject& target, Vec3 localPosition, float duration);
  TweenHandle LocalMoveX(GameObject& target, float localX, float duration);
  TweenHandle LocalMoveY(GameObject& target, float localY, float duration);
  TweenHandle LocalMoveZ(GameObject& target, float localZ, float duration);
  // Hops to a world position in `jumps` equal arcs, each rising `height` above the straight
  // line from start to end; the ease shapes the progress along the whole path.
  TweenHandle Jump(GameObject& target, Vec3 worldPosition, float height, int jumps, float duration);
  // Euler angles in degrees.
  TweenHandle Rotate(GameObject& target, Vec3 worldEuler, float duration,
                     RotateMode mode = RotateMode::kShortest);
  TweenHandle LocalRotate(GameObject& target, Vec3 localEuler, float duration,
                          RotateMode mode = RotateMode::kShortest);
  // Wobbles the local scale around its start and ends exactly on it. Strength is the largest
  // change of the x and y scale; vibrato is direction changes per second; randomness (0-180
  // degrees) is how far each direction strays from the opposite of the one before; with
  // fadeOut the wobble dies down towards the end.
  TweenHandle ShakeScale(GameObject& target, float duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
  TweenHandle ShakeScale(GameObject& target, float duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
  // The same for the local z rotation, strength in degrees.
  TweenHandle ShakeRotation(GameObject& target, float duration, float strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

  // --- Picture tweens (the target is the component) ---
  TweenHandle Fade(Graphic& target, float alpha, float duration);
  TweenHandle Fill(Image& target, float fillAmount, float duration);

  // --- Plain values, passed to a setter every frame. The owner is what the value belongs to:
  // the tween is dropped with it and killed by Kill(owner), so the setter never outlives it.
  TweenHandle Value(GameObject& owner, float from, float to, float duration,
                    std::function<void(float)> setter);
  TweenHandle Value(GameObject& owner, Vec3 from, Vec3 to, float duration,
                    std::function<void(Vec3)> setter);

  // --- Control ---
  // Removes the tweens of the object and of its components without completing them.
  void Kill(const GameObject& target);
  void Kill(TweenHandle tween);
  void KillAll();
  // Tweens on the object or its components that have not yet completed or been killed.
  bool IsTweening(const GameObject& target) const;

  // Advances every tween by the frame's time; called by the engine once per frame.
  void Update();
  // Tweens neither completed nor killed (delayed ones included). One whose target has gone
  // counts until the next update finds it.
  size_t activeCount() const { return live_; }

 private:
  friend class TweenHandle;

  struct Finished {
    size_t index;
    double overshoot;  // how far past its end, as a share of the frame
  };

  static constexpr size_t kNotFound = SIZE_MAX;

  TweenHandle Add(TweenKind kind, Object& target, Vec3 to, float duration);
  TweenHandle AddAxisMove(TweenKind kind, GameObject& target, int axis, float to, float duration);
  double Now(bool realTime) const;
  // The index of a tween neither completed nor killed, by binary search (records stay in id
  // order), or kNotFound.
  size_t IndexOf(uint64_t id) const;
  bool Owns(size_t index, const GameObject& target) const;
  // Sets or clears the record's kPlain flag after anything it depends on has changed.
  void Refresh(size_t index);

  // Clears kPlain from the tweens whose targets have ended since it last looked.
  void ForgetEndedTargets();
  // Finds the steady stretch of a plain tween from this reading on, in this loop, if it has one.
  void SetSteady(size_t index, double now, int64_t loop);
  // The frame of one tween the long way: any kind, state and callbacks. Out of the walk's line,
  // so that the short way keeps its values in registers.
  [[gnu::noinline]] void StepLongWay(size_t index, double gameNow, double realNow);
  void Step(size_t index, double gameNow, double realNow);
  bool TryStart(size_t index, Object& target, double now);
  // Calls one of the tween's callbacks; the tween may be killed or more made while it runs.
  void Invoke(size_t index, std::function<void()> TweenCallbacks::*which);
  void SetValue(size_t index, Vec3 value);
  void RunCompletions();
  void MarkDead(size_t index);
  void SweepIfWorthIt();

  const Time& time_;
  // One tween is the same index of the three (internal/tween_record.h).
  std::vector<TweenRecord> records_;
  std::vector<TweenDetail> details_;
  std::vector<TweenCallbacks> callbacks_;
  std::vector<Finished> finished_;  // reused frame to frame
  uint64_t nextId_ = 1;
  uint64_t seenEnds_ = 0;   // Object::watchedEnds() when ForgetEndedTargets last looked
  double lastGameNow_ = 0;  // the clocks at the last update
  double lastRealNow_ = 0;
  size_t live_ = 0;
  size_t dead_ = 0;
  bool updating_ = false;
};

}  // namespace engine
