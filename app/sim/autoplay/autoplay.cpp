#include "app/sim/autoplay/autoplay.h"

#include <memory>
#include <string>
#include <vector>

#include "app/sim/autoplay/player.h"
#include "app/sim/session.h"
#include "core/scene_names.h"

namespace sim {

namespace {

constexpr double kNoProgressSeconds = 60;
// Scenes that keep leading into one another without ever reaching the goal are progress of a
// kind, but a loop; no goal of the game takes a child this long to reach.
constexpr double kGoalSeconds = 600;

// The scenes that end one round of a mode.
struct Goal {
  const char* scene;
  bool cake;
};

std::vector<Goal> GoalsOf(const AutoplayOptions& options) {
  std::vector<Goal> one;
  // A pizza is done when the child has eaten it and is back at the pizzas for the next one.
  if (options.mode != AutoplayOptions::Mode::kCake) {
    one.push_back({scene_names::kEating, false});
    one.push_back({scene_names::kPizzaSelection, false});
  }
  // A cake is done when it has been decorated and judged and the child is back at the cakes.
  if (options.mode != AutoplayOptions::Mode::kPizza) {
    one.push_back({scene_names::kCakeDecoration, true});
    one.push_back({scene_names::kCakeSelection, true});
  }
  std::vector<Goal> all;
  for (int round = 0; round < options.rounds.value_or(1); ++round) {
    all.insert(all.end(), one.begin(), one.end());
  }
  return all;
}

std::string Seconds(double t) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", t);
  return text;
}

}  // namespace

std::optional<Stop> RunAutoplay(Session& session, const AutoplayOptions& options) {
  engine::HeadlessHost& host = session.host();
  engine::Engine& engine = host.engine();
  // Shared with the session's after-frame watch, which outlives this call.
  struct Watch {
    autoplay::Player player;
    std::vector<Goal> goals;
    size_t nextGoal = 0;
    double lastProgress = 0;
    double lastGoal = 0;
    std::string scene;
    int64_t eventsSeen = 0;
  };
  auto watch = std::make_shared<Watch>(Watch{{host, options}, GoalsOf(options)});
  session.AfterEveryFrame([watch, &session, &engine] {
    Watch& w = *watch;
    const double now = engine.time().time;
    if (engine.sceneName() != w.scene) {
      w.scene = engine.sceneName();
      w.player.SceneLoaded();
      w.lastProgress = now;
      if (w.nextGoal < w.goals.size() && w.scene == w.goals[w.nextGoal].scene) {
        ++w.nextGoal;
        w.lastGoal = now;
      }
    }
    if (session.eventCount() != w.eventsSeen) {
      w.eventsSeen = session.eventCount();
      w.lastProgress = now;
    }
  });

  Watch& w = *watch;
  engine.LoadScene(0);
  host.Frame();
  while (w.nextGoal < w.goals.size()) {
    w.player.SetWantsCake(w.goals[w.nextGoal].cake);
    const auto& players = autoplay::ScenePlayers();
    const auto found = players.find(engine.sceneName());
    if (autoplay::CloseAdsDialogs(w.player)) {
      w.lastProgress = engine.time().time;
    } else if (found != players.end() && found->second(w.player)) {
      w.lastProgress = engine.time().time;
    } else {
      host.Frame();
    }
    if (engine.time().time - w.lastProgress > kNoProgressSeconds) {
      std::string where = "autoplay made no progress for 60 s in scene '" + engine.sceneName() +
                          "' at " + Seconds(engine.time().time) + " s";
      if (!w.player.lastStep().empty()) where += " (its last step: " + w.player.lastStep() + ")";
      return Stop{kExitExpectationFailed, where};
    }
    if (engine.time().time - w.lastGoal > kGoalSeconds) {
      return Stop{kExitExpectationFailed,
                  std::string("autoplay did not reach '") + w.goals[w.nextGoal].scene +
                      "' within 600 s of game time; it was in scene '" + engine.sceneName() +
                      "' at " + Seconds(engine.time().time) + " s"};
    }
  }
  return std::nullopt;
}

}  // namespace sim
