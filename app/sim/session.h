#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/sim/json_lines.h"
#include "app/sim/narration.h"
#include "app/sim/options.h"
#include "app/sim/stop.h"
#include "platform/headless/built_assets.h"
#include "platform/headless/headless_host.h"
#include "platform/log/log.h"
#include "platform/objects/ref.h"

namespace sim {

// One run of the game in the headless host, with the run's output wired up: the JSON lines the
// options ask for (or the story, with --narrate), error log lines on standard error when the log is
// not asked for, and what the script runner needs to check (every analytics event, the object that
// took the last press).
class Session {
 public:
  // Null with *stop set when the preferences directory cannot be used.
  static std::unique_ptr<Session> Open(const Options& options, engine::BuildList builds,
                                       LineWriter& out, std::ostream& err, Stop* stop);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  // Writes what a frame that never finished (one that threw) still held.
  ~Session();

  engine::HeadlessHost& host() { return *host_; }
  engine::Engine& engine() { return host_->engine(); }
  double now() const { return host_ ? host_->engine().time().time : 0.0; }

  // The analytics events since launch: how many, and whether one of a name came. Only their names
  // are kept, so a run of any length holds as many as the game has names.
  int64_t eventCount() const { return eventCount_; }
  bool EventSeen(std::string_view name) const { return eventNames_.contains(name); }
  // The texts a script's `expect log` lines will ask for; only these are looked for in the log,
  // and no line is kept, so a long run's memory does not grow with its log.
  void WatchLogFor(std::vector<std::string> texts);
  // Whether a log line since launch ("level: message") held the text, which must be watched.
  bool LoggedSoFar(std::string_view text) const;
  int64_t logLineCount() const { return logLineCount_; }
  // Scene loads applied since the session opened.
  int64_t scenesLoaded() const { return scenesLoaded_; }
  // Runs after every frame of the session, in the order added (screenshots, autoplay's watch).
  void AfterEveryFrame(std::function<void()> listener);
  // The last press the engine delivered: the object that took it (empty once destroyed) and
  // that object's path at the time, so a press that destroyed its target can still be told.
  struct Press {
    engine::Ref<engine::GameObject> target;
    std::string targetPath;  // empty: it hit nothing
  };
  const Press& lastPress() const { return lastPress_; }

 private:
  Session(const Options& options, LineWriter& out, std::ostream& err);
  void Wire(const Options& options);
  void WriteLog(engine::LogLevel level, std::string_view message);
  void WriteHeldErrors();
  void Narrate(std::string_view kind, const engine::GameObject* target, engine::Vec2 at);

  LineWriter& out_;
  std::ostream& err_;
  bool printLog_;
  // Opening the preferences may already log (a corrupt file set aside), before the host and its
  // log exist, so they get a log of their own with the same destination. Declared before the
  // host, which owns the preferences that keep a reference to it.
  engine::Log preferencesLog_;
  // The assets' catalogues outlive the host that lends them to the engine.
  engine::BuiltAssets assets_;
  // With --narrate. Before the host, whose listeners tell it what happens to the last.
  std::optional<Narration> narration_;
  std::unique_ptr<engine::HeadlessHost> host_;
  std::set<std::string, std::less<>> eventNames_;
  int64_t eventCount_ = 0;
  // Each watched text, and whether a line has held it.
  std::vector<std::pair<std::string, bool>> watchedLog_;
  int64_t logLineCount_ = 0;
  std::string heldErrors_;  // error lines from inside the frame that is running
  int64_t scenesLoaded_ = 0;
  Press lastPress_;
  std::vector<std::function<void()>> afterFrame_;
};

}  // namespace sim
