/*
 * Owns an engine with its services and drives it in whole frames, turning gestures on objects into
 * queued pointer samples. Press and Move only queue; the engine delivers at its next frame, which
 * Tap and the drags run themselves. These gestures keep their point in lastPointer_, where Release
 * lifts the finger; PressAt and MoveTo alone do not update it.
 */
#include "platform/headless/headless_host.h"

#include <algorithm>
#include <cmath>

#include "platform/input/screen_point.h"

namespace engine {

// A frame rate below 1 becomes 1, since frameSeconds() divides by it.
HeadlessHost::HeadlessHost(BuildList buildList, Options options)
    : preferences_(options.preferences ? std::move(options.preferences)
                                       : std::make_unique<MemoryPreferences>()),
      application_(log_),
      simulatedAds_(std::make_unique<SimulatedAds>(log_, application_, options.simulatedAds)),
      fps_(std::max(1, options.framesPerSecond)) {
  EngineServices services;
  // The engine holds pointers to these members; engine_ is declared after them and so is destroyed
  // first.
  services.log = &log_;
  services.preferences = preferences_.get();
  services.analytics = &analytics_;
  services.application = &application_;
  services.pictures = options.pictures;
  services.sounds = options.sounds;
  services.randomSeed = options.seed;
  services.ads = options.ads.value_or(simulatedAds_->services());
  engine_ = std::make_unique<Engine>(std::move(buildList), services);
  simulatedAds_->Attach(*engine_);
}

void HeadlessHost::Frames(int count) {
  for (int i = 0; i < count; ++i)
    Frame();
}

void HeadlessHost::RunFor(double seconds) {
  const double until = engine_->time().time + seconds;
  while (!Time::Reached(engine_->time().time, until))
    Frame();
}

Vec2 HeadlessHost::ScreenPointOf(const GameObject& object) const {
  return engine::ScreenPointOf(*engine_, object);
}

void HeadlessHost::Press(const GameObject& object) {
  lastPointer_ = ScreenPointOf(object);
  PressAt(lastPointer_);
}

void HeadlessHost::Move(const GameObject& object) {
  lastPointer_ = ScreenPointOf(object);
  MoveTo(lastPointer_);
}

void HeadlessHost::Tap(const GameObject& object) {
  Press(object);
  // This frame delivers the press, then a drag without movement, before the release is queued.
  Frame();
  Release();
  Frame();
}

void HeadlessHost::Drag(const GameObject& from, const GameObject& to, double seconds) {
  DragBetween(ScreenPointOf(from), ScreenPointOf(to), seconds);
}

void HeadlessHost::DragBetween(Vec2 from, Vec2 to, double seconds) {
  lastPointer_ = from;
  PressAt(from);
  Frame();
  // A finger moves at most kMaxDragStep pixels between two frames, however few frames a second
  // the host runs: what lies under its path (a trigger it slides over) is met on the way, not
  // jumped over. At the usual rates the stroke's duration decides.
  const float distance = std::hypot(to.x - from.x, to.y - from.y);
  // With 640 pixels in 0.5 s, 60 frames a second give 30 steps against 10 for the distance, so
  // time decides; at 10 a second time gives 5, and distance raises it to 10. The 1 keeps the
  // division below from meeting zero.
  const int steps = std::max({1, static_cast<int>(std::lround(seconds * fps_)),
                              static_cast<int>(std::ceil(distance / kMaxDragStep))});
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    lastPointer_ = from + (to - from) * t;
    MoveTo(lastPointer_);
    Frame();
  }
  Release();
  Frame();
}

}  // namespace engine
