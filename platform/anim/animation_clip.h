#pragma once

#include <string>
#include <vector>

namespace engine {

// What a track of a clip animates on its object.
enum class AnimatedProperty {
  kPositionX,
  kPositionY,
  kPositionZ,  // localPosition
  kScaleX,
  kScaleY,
  kScaleZ,  // localScale
  kRotationX,
  kRotationY,
  kRotationZ,  // localEulerAngles, degrees
  kAlpha,      // the alpha of every Graphic on the object
  kActive,     // shown when the value is 0.5 or more; stepped
};

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct PictureKeyframe {
  float time = 0;
  std::string picture;
};

// A value keyed over time on one object of the animated subtree. The path is relative to the
// animator's object: "" for the object itself, "Arm/Hand" for a descendant.
struct CurveTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::kPositionX;
  std::vector<Keyframe> keys;  // by time

  bool stepped() const { return property == AnimatedProperty::kActive; }
  // Linear between keys (stepped: the last key at or before t); before the first key the first
  // value, after the last the last. Needs at least one key.
  float Evaluate(float t) const;
};

// The picture of the Image on one object, switched at its keys (stepped).
struct PictureTrack {
  std::string path;
  std::vector<PictureKeyframe> keys;  // by time

  const std::string& Evaluate(float t) const;  // needs at least one key
};

// A named operation called on the animator's object when the playhead passes the time.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

// Keyframed tracks on an object and its descendants plus timed events. Clips are built once and
// shared by every animator (and every copy of one) that plays them, so they are immutable once
// handed to an animator.
//   auto clip = std::make_shared<AnimationClip>();
//   clip->duration = 1;
//   clip->loop = true;
//   clip->Curve("Arm", AnimatedProperty::kRotationZ, {{0, 0}, {0.5f, 30}, {1, 0}})
//        .Pictures("", {{0, "hand_open"}, {0.5f, "hand_closed"}})
//        .Event(1, "ON_END");
class AnimationClip {
 public:
  float duration = 1;  // seconds
  bool loop = false;

  // Keys and events may come in any order; they are kept sorted by time (ties in given order).
  // A track without keys is dropped.
  AnimationClip& Curve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
  AnimationClip& Pictures(std::string path, std::vector<PictureKeyframe> keys);
  AnimationClip& Event(float time, std::string function);

  const std::vector<CurveTrack>& curves() const { return curves_; }
  const std::vector<PictureTrack>& pictures() const { return pictures_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  std::vector<CurveTrack> curves_;
  std::vector<PictureTrack> pictures_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
