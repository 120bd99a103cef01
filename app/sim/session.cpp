#include "app/sim/session.h"

#include <ranges>

#include "app/sim/object_dump.h"
#include "core/gate/parents_gate.h"
#include "platform/analytics/callback_analytics_sink.h"
#include "platform/input/touch_area.h"
#include "platform/prefs/file_preferences.h"
#include "platform/scene/draw_order.h"
#include "platform/time/frame_scope.h"
#include "platform/ui/graphic.h"

namespace sim {

namespace {

// What a dragged object was let go over: the topmost object that takes touches under the finger,
// looking past the carried object (which follows the finger and so is always under it).
const engine::GameObject* EndedOver(const engine::Engine& engine, engine::Vec2 screen,
                                    const engine::GameObject* carried) {
  const engine::Vec3 world = engine.ScreenToWorldPoint({screen.x, screen.y, 0});
  for (const engine::GameObject* o :
       std::ranges::reverse_view(engine::ObjectsInDrawOrder(engine))) {
    if (carried && o->IsChildOf(*carried)) continue;
    const auto* area = o->GetComponent<engine::TouchArea>();
    const auto* picture = o->GetComponent<engine::Graphic>();
    if ((area && area->live() && area->Contains(world)) ||
        (picture && picture->raycastTarget && picture->enabled() &&
         picture->ContainsWorldPoint(world))) {
      return o;
    }
  }
  return nullptr;
}

}  // namespace

Session::Session(const Options& options, LineWriter& out, std::ostream& err)
    : out_(out), err_(err), printLog_(options.printLog) {
  if (options.narrate) narration_.emplace(out);
  preferencesLog_.AddSink(
      [this](engine::LogLevel level, std::string_view message) { WriteLog(level, message); });
}

std::unique_ptr<Session> Session::Open(const Options& options, engine::BuildList builds,
                                       LineWriter& out, std::ostream& err, Stop* stop) {
  std::unique_ptr<Session> session(new Session(options, out, err));
  engine::HeadlessHost::Options hostOptions;
  hostOptions.framesPerSecond = options.framesPerSecond;
  hostOptions.seed = options.seed;
  hostOptions.simulatedAds.fill = options.adFill;
  hostOptions.simulatedAds.latencySeconds = options.adLatency;
  if (options.prefsDirectory) {
    std::string problem;
    hostOptions.preferences =
        engine::FilePreferences::Open(*options.prefsDirectory, session->preferencesLog_, &problem);
    if (!hostOptions.preferences) {
      *stop = BadInput(problem);
      return nullptr;
    }
  }
  // Without the build's assets the game still runs, only without natural sizes and clip
  // lengths; a directory that was asked for and cannot be read is an error line.
  std::filesystem::path assets = TK_BUILT_ASSETS_DIR;
  if (options.assetsDirectory) assets = *options.assetsDirectory;
  if (options.assetsDirectory || std::filesystem::is_directory(assets)) {
    session->assets_ = engine::LoadBuiltAssets(assets, session->preferencesLog_);
    hostOptions.pictures = session->assets_.pictures.get();
    hostOptions.sounds = session->assets_.sounds.get();
  }
  session->host_ =
      std::make_unique<engine::HeadlessHost>(std::move(builds), std::move(hostOptions));
  session->Wire(options);
  return session;
}

void Session::AfterEveryFrame(std::function<void()> listener) {
  if (afterFrame_.empty()) {
    host_->SetAfterFrame([this] {
      // Index loop: a listener may add another.
      for (size_t i = 0; i < afterFrame_.size(); ++i)
        afterFrame_[i]();
    });
  }
  afterFrame_.push_back(std::move(listener));
}

void Session::WatchLogFor(std::vector<std::string> texts) {
  for (std::string& text : texts)
    watchedLog_.emplace_back(std::move(text), false);
}

bool Session::LoggedSoFar(std::string_view text) const {
  for (const auto& [watched, seen] : watchedLog_) {
    if (watched == text) return seen;
  }
  return false;
}

void Session::WriteLog(engine::LogLevel level, std::string_view message) {
  ++logLineCount_;
  if (!watchedLog_.empty()) {
    const std::string line = std::string(engine::LevelName(level)) + ": " + std::string(message);
    for (auto& [watched, seen] : watchedLog_)
      seen = seen || line.find(watched) != std::string::npos;
  }
  if (printLog_) {
    out_.Write(
        JsonObject().Time(now()).String("level", engine::LevelName(level)).String("msg", message));
  } else if (level == engine::LogLevel::kError) {
    // Errors are never silent: without --log they still reach the person running the tool.
    // Written between frames, never inside one: the first line of a run spent some 100 us in
    // the stream's first use, as long as a whole busy frame.
    heldErrors_ +=
        "kitchen-sim: error at " + FormatSeconds(now()) + " s: " + std::string(message) + '\n';
    if (!engine::FrameScope::Inside()) WriteHeldErrors();
  }
}

Session::~Session() {
  // The host goes first: its teardown may log, and those lines are held if it happens mid-frame.
  host_.reset();
  WriteHeldErrors();
}

void Session::WriteHeldErrors() {
  if (heldErrors_.empty()) return;
  err_ << heldErrors_;
  err_.flush();
  heldErrors_.clear();
}

void Session::Narrate(std::string_view kind, const engine::GameObject* target, engine::Vec2 at) {
  if (kind == "press") {
    narration_->Press(target ? std::string_view(target->name()) : std::string_view());
  } else if (kind == "drag") {
    narration_->Drag();
  } else if (kind == "release") {
    const engine::GameObject* over = EndedOver(engine(), at, target);
    narration_->Release(now(), over ? std::string_view(over->name()) : std::string_view());
  }
}

void Session::Wire(const Options& options) {
  engine::HeadlessHost& host = *host_;
  AfterEveryFrame([this] { WriteHeldErrors(); });
  host.application().SetInternetReachable(!options.offline);
  if (options.parentsGate) {
    host.application().SetRunSetting(std::string(gate::kRunSetting),
                                     *options.parentsGate ? "on" : "off");
  }
  host.log().AddSink(
      [this](engine::LogLevel level, std::string_view message) { WriteLog(level, message); });

  const bool printEvents = options.printEvents;
  host.analytics().AddSink(
      std::make_shared<engine::CallbackAnalyticsSink>([this, printEvents](std::string_view name) {
        ++eventCount_;
        if (!eventNames_.contains(name)) eventNames_.emplace(name);
        if (printEvents) out_.Write(JsonObject().Time(now()).String("event", name));
        if (narration_) narration_->Event(now(), name);
      }));

  const bool printScenes = options.printScenes;
  host.engine().SetSceneLoadedListener([this, printScenes](const std::string& name) {
    ++scenesLoaded_;
    if (printScenes) out_.Write(JsonObject().Time(now()).String("scene", name));
    if (narration_) narration_->SceneLoaded(now(), name);
  });

  const bool printInput = options.printInput;
  host.engine().input().SetObserver(
      [this, printInput](std::string_view kind, const engine::GameObject* target, engine::Vec2 at) {
        if (kind == "press") {
          // The observer is handed a const view; the reference only tracks the object's life.
          lastPress_ = {const_cast<engine::GameObject*>(target), target ? PathOf(*target) : ""};
        }
        if (narration_) Narrate(kind, target, at);
        if (!printInput) return;
        // A finger lifted by a scene load is a release too; a later "release" then has none.
        const bool lifted = kind == "lift";
        JsonObject line;
        line.Time(now()).String("input", lifted ? "release" : kind);
        if (target) {
          line.String("object", target->name());
        } else {
          line.Null("object");
        }
        if (lifted) line.String("cause", "scene load");
        out_.Write(line);
      });
}

}  // namespace sim
