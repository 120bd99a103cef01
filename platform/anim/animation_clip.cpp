#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/time/time.h"

namespace engine {

namespace {
template <class Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The last key at or before t; the first key when t comes before all of them. A key counts as
// reached with the tolerance of every other time comparison, so a playhead made of 50 frames of
// 0.01 s shows the key at 0.5.
template <class Key>
const Key& KeyAtOrBefore(const std::vector<Key>& keys, float t) {
  auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) {
    return !Time::Reached(time, k.time);
  });
  return after == keys.begin() ? keys.front() : *(after - 1);
}
}  // namespace

float CurveTrack::Evaluate(float t) const {
  const Keyframe& before = KeyAtOrBefore(keys, t);
  if (stepped() || &before == &keys.back() || t <= before.time) return before.value;
  const Keyframe& after = *(&before + 1);
  const float span = after.time - before.time;
  if (span <= 0) return after.value;
  return before.value + (after.value - before.value) * ((t - before.time) / span);
}

const std::string& PictureTrack::Evaluate(float t) const {
  return KeyAtOrBefore(keys, t).picture;
}

AnimationClip& AnimationClip::Curve(std::string path, AnimatedProperty property,
                                    std::vector<Keyframe> keys) {
  if (keys.empty()) return *this;
  SortByTime(keys);
  curves_.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Pictures(std::string path, std::vector<PictureKeyframe> keys) {
  if (keys.empty()) return *this;
  SortByTime(keys);
  pictures_.push_back({std::move(path), std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function) {
  events_.push_back({time, std::move(function)});
  SortByTime(events_);
  return *this;
}

}  // namespace engine
