#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ad_services/simulated_ads.h"
#include "platform/analytics/analytics.h"
#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/preferences.h"
#include "platform/services/recording_application.h"

namespace engine {

// Runs the engine without a window or a clock: frames of a fixed duration, silent sound, the
// application services recorded. The simulator and the tests drive the game through it, and
// its touches go through the same input path a finger would.
class HeadlessHost {
 public:
  struct Options {
    int framesPerSecond = 60;
    uint64_t seed = 1;
    // Null: preferences in memory only.
    std::unique_ptr<Preferences> preferences;
    // Drawn picture sizes and sound clips, if the host has catalogues of them.
    const PictureCatalogue* pictures = nullptr;
    const SoundCatalogue* sounds = nullptr;
    // The ad services: by default the simulated ones below; a test lends its scripted fake.
    std::optional<AdServices> ads;
    SimulatedAds::Options simulatedAds;
  };
  HeadlessHost(BuildList buildList, Options options);
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Engine& engine() { return *engine_; }
  Log& log() { return log_; }
  Analytics& analytics() { return analytics_; }
  Preferences& preferences() { return *preferences_; }
  RecordingApplication& application() { return application_; }
  // The simulated ad services (also when a test lent others, in which case they see nothing).
  SimulatedAds& simulatedAds() { return *simulatedAds_; }
  int framesPerSecond() const { return fps_; }
  double frameSeconds() const { return 1.0 / fps_; }

  void Frame() {
    if (timeFrames_) {
      const auto start = std::chrono::steady_clock::now();
      engine_->Frame(frameSeconds());
      lastFrameSeconds_ =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    } else {
      engine_->Frame(frameSeconds());
    }
    if (afterFrame_) afterFrame_();
  }
  // Times every engine frame on the steady clock from now on, for a profile of what frames cost
  // (the host's own work around them, such as the after-frame listener, not included).
  void TimeFrames() { timeFrames_ = true; }
  // How long the last frame took, in seconds; 0 until frames are timed.
  double lastFrameSeconds() const { return lastFrameSeconds_; }
  // Called after every frame the host runs, including those inside Tap, Drag and RunFor: the
  // place for screenshots and progress checks.
  void SetAfterFrame(std::function<void()> listener) { afterFrame_ = std::move(listener); }
  void Frames(int count);
  // Runs whole frames until at least this much game time has passed.
  void RunFor(double seconds);

  // Where a finger would touch the object: the centre of its touch area or picture, else its
  // position, in screen pixels.
  Vec2 ScreenPointOf(const GameObject& object) const;
  void PressAt(Vec2 screen) { engine_->input().PointerDown(screen); }
  void MoveTo(Vec2 screen) { engine_->input().PointerMove(screen); }
  void ReleaseAt(Vec2 screen) { engine_->input().PointerUp(screen); }
  void Release() { ReleaseAt(lastPointer_); }
  void Press(const GameObject& object);
  void Move(const GameObject& object);
  // Press, release on the next frame, one frame later.
  void Tap(const GameObject& object);
  // Press at one object, move in a straight line over the given time to the other, release.
  // At a low frame rate the stroke takes longer, so that no move is longer than kMaxDragStep.
  void Drag(const GameObject& from, const GameObject& to, double seconds = 0.5);
  void DragBetween(Vec2 from, Vec2 to, double seconds);
  static constexpr float kMaxDragStep = 64;  // screen pixels

 private:
  Log log_;
  Analytics analytics_;
  std::unique_ptr<Preferences> preferences_;
  RecordingApplication application_;
  std::unique_ptr<SimulatedAds> simulatedAds_;
  int fps_;
  std::unique_ptr<Engine> engine_;
  Vec2 lastPointer_;
  std::function<void()> afterFrame_;
  bool timeFrames_ = false;
  double lastFrameSeconds_ = 0;
};

}  // namespace engine
