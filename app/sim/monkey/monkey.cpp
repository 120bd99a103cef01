#include "app/sim/monkey/monkey.h"

#include <vector>

#include "app/sim/monkey/invariants.h"
#include "app/sim/session.h"
#include "platform/input/input.h"
#include "platform/input/touch_area.h"
#include "platform/services/random.h"
#include "platform/ui/graphic.h"

namespace sim {
namespace {

constexpr float kScreenWidth = 1920;
constexpr float kScreenHeight = 1080;
// A drag step of a real finger within a frame, in screen pixels.
constexpr float kMaxFingerStep = 120;

// Kept apart from the game's own random numbers (seeded with the same seed), so that the game
// drawing one more number does not shift the stream of input, only what the input meets.
constexpr uint64_t kStreamSalt = 0x6d6f6e6b6579ULL;

class Monkey {
 public:
  Monkey(Session& session, const MonkeyOptions& options)
      : session_(session), options_(options), random_(options.seed ^ kStreamSalt) {}

  std::optional<Stop> Run(LineWriter& out) {
    engine::Engine& e = session_.engine();
    if (e.buildList().size() == 0) return BadInput("the build has no scenes");
    session_.AfterEveryFrame([this] { ++frames_; });
    e.LoadScene(0);
    session_.host().Frame();
    for (int64_t event = 1; event <= options_.events; ++event) {
      if (event % options_.eventsPerForcedLoad == 0) {
        ForceNextScene();
      } else {
        SendOne();
      }
      if (auto broken = Broken()) {
        return Stop{kExitExpectationFailed, "monkey seed " + std::to_string(options_.seed) +
                                                " event " + std::to_string(event) + ": " + *broken};
      }
    }
    out.Write(JsonObject().Raw("monkey", JsonObject()
                                             .Integer("seed", static_cast<int64_t>(options_.seed))
                                             .Integer("events", options_.events)
                                             .Integer("scenes", session_.scenesLoaded())
                                             .Integer("frames", frames_)
                                             .Raw("seconds", FormatDecimal(session_.now()))
                                             .str()));
    return std::nullopt;
  }

 private:
  Session& session_;
  const MonkeyOptions& options_;
  engine::Random random_;
  int64_t frames_ = 0;
  int nextForcedScene_ = 0;

  engine::HeadlessHost& host() { return session_.host(); }
  engine::Input& input() { return session_.engine().input(); }

  std::optional<std::string> Broken() {
    if (auto broken = monkey::CheckPreferences(host().preferences())) return broken;
    if (auto broken = monkey::CheckCash()) return broken;
    return monkey::CheckSceneGraph(session_.engine());
  }

  void ForceNextScene() {
    engine::Engine& e = session_.engine();
    nextForcedScene_ = (nextForcedScene_ + 1) % static_cast<int>(e.buildList().size());
    e.LoadScene(nextForcedScene_);
    host().Frame();
  }

  engine::Vec2 RandomPoint() {
    return {random_.RangeFloat(0, kScreenWidth), random_.RangeFloat(0, kScreenHeight)};
  }

  // Mostly the few frames between a child's touches, now and then a pause of a few seconds in
  // which the scene's own timers, fades and routines run out.
  void Wait() {
    const int fps = host().framesPerSecond();
    const int frames =
        random_.Range(0, 8) == 0 ? random_.Range(fps / 2 + 1, 3 * fps + 1) : random_.Range(3, 11);
    host().Frames(frames);
  }

  void SendOne() {
    if (input().pointerHeld()) {
      const int pick = random_.Range(0, 10);
      if (pick < 6) {
        const engine::Vec2 from = input().pointerPosition();
        const engine::Vec2 step{random_.RangeFloat(-kMaxFingerStep, kMaxFingerStep),
                                random_.RangeFloat(-kMaxFingerStep, kMaxFingerStep)};
        host().MoveTo(from + step);
        host().Frame();
      } else if (pick < 9) {
        host().ReleaseAt(input().pointerPosition());
        host().Frame();
      } else {
        Wait();
      }
      return;
    }
    switch (random_.Range(0, 10)) {
      case 0:
      case 1:
        host().PressAt(RandomPoint());
        host().Frame();
        return;
      case 2:
      case 3:
      case 4:
        TapSomethingTouchable();
        return;
      case 5: {
        const engine::Vec2 at = RandomPoint();
        host().PressAt(at);
        host().Frame();
        host().ReleaseAt(at);
        host().Frame();
        return;
      }
      case 6:
        input().BackKey();
        host().Frame();
        return;
      default:
        Wait();
        return;
    }
  }

  // Objects a finger can take in the live scene: an enabled touch area, or a picture that catches
  // touches. One of them is tapped, wherever it is and whatever covers it, as a finger would.
  void TapSomethingTouchable() {
    std::vector<engine::GameObject*> touchable;
    session_.engine().ForEachObject([&touchable](engine::GameObject& object) {
      if (!object.activeInHierarchy()) return;
      for (const auto& component : object.components()) {
        const bool takesTouches =
            dynamic_cast<engine::TouchArea*>(component.get()) || [](const engine::Graphic* g) {
              return g && g->raycastTarget;
            }(dynamic_cast<engine::Graphic*>(component.get()));
        if (takesTouches && component->isActiveAndEnabled()) {
          touchable.push_back(&object);
          return;
        }
      }
    });
    if (touchable.empty()) {
      Wait();
      return;
    }
    host().Tap(
        *touchable[static_cast<size_t>(random_.Range(0, static_cast<int>(touchable.size())))]);
  }
};

}  // namespace

std::optional<Stop> RunMonkey(Session& session, const MonkeyOptions& options, LineWriter& out) {
  return Monkey(session, options).Run(out);
}

}  // namespace sim
