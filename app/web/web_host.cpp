/*
 * Wires the engine to the services the browser provides and passes the page's frames, touches and
 * questions on to it. Start builds the services before the engine that borrows them, and returns a
 * host only once scene 0 has loaded. From then on Frame advances and paints the game, Pointer maps
 * canvas points to the design screen through a letterbox, and Locate goes the opposite way for a
 * named object.
 */
#include "app/web/web_host.h"

#include <algorithm>

#include "app/web/page_imports.h"
#include "platform/analytics/callback_analytics_sink.h"
#include "platform/audio/sound_manifest.h"
#include "platform/input/screen_point.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/letterbox.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"

namespace web {

namespace {
// A frame never counts for more than this, so that a tab coming back from the background does
// not make the game jump ahead.
constexpr double kMaxFrameSeconds = 0.1;
// Also the stem of the set-aside names, such as "tiny-kitchen.prefs.corrupt". Under a changed key,
// preferences saved earlier would no longer be found.
constexpr std::string_view kPreferencesKey = "tiny-kitchen.prefs";

void Send(engine::LogLevel level, std::string_view line) {
  tk_page_log(level == engine::LogLevel::kError ? 1 : 0, line.data(),
              static_cast<int>(line.size()));
}
}  // namespace

WebHost::WebHost() : slot_(std::string(kPreferencesKey)), application_(log_) {}

WebHost::~WebHost() = default;

std::unique_ptr<WebHost> WebHost::Start(std::string_view pictureManifest,
                                        std::string_view soundManifest, std::string* error) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<WebHost> host(new WebHost());
  // Added first, so that messages logged during the rest of the set-up reach the page.
  host->log_.AddSink(Send);
  host->preferences_ = std::make_unique<engine::TextSlotPreferences>(host->slot_, host->log_);
  host->analytics_.AddSink(std::make_shared<engine::CallbackAnalyticsSink>(
      [](std::string_view name) { tk_page_event(name.data(), static_cast<int>(name.size())); }));
  host->pictures_ =
      engine::FilePictureCatalogue::Parse(pictureManifest, "the picture manifest", host->log_);
  const engine::SoundManifest sounds = engine::ParseSoundManifest(soundManifest);
  // Manifest errors are logged and the start goes on; of the checks made here, only a missing
  // first scene returns null.
  for (const std::string& problem : sounds.errors)
    host->log_.Error(problem);
  // The page decodes the sounds themselves; the engine needs only their names and lengths.
  host->sounds_ = engine::SilentCatalogue(sounds);

  // These pointers lead into the host itself. It lives on the heap, so they stay valid when the
  // unique_ptr is handed to the caller.
  engine::EngineServices lent;
  lent.log = &host->log_;
  lent.preferences = host->preferences_.get();
  lent.analytics = &host->analytics_;
  lent.application = &host->application_;
  lent.audio = &host->audio_;
  lent.pictures = &host->pictures_;
  lent.sounds = &host->sounds_;
  const bool simulatedAds = tk_page_simulated_ads() == 1;
  host->ads_ = std::make_unique<engine::SimulatedAds>(
      host->log_, host->application_,
      simulatedAds ? engine::SimulatedAds::Options{} : engine::SimulatedAds::NoInventory());
  // The ads' services must be in place before the engine is built from lent, while Attach needs
  // the finished engine. Hence the ads are set up in two steps around it, before the first scene
  // loads.
  lent.ads = host->ads_->services();
  host->engine_ = std::make_unique<engine::Engine>(scenes::GameBuildList(), lent);
  host->ads_->Attach(*host->engine_);
  if (!host->engine_->LoadScene(0)) {
    if (error) *error = "the build has no scene at position 0";
    return nullptr;
  }
  return host;
}

void WebHost::Frame(double seconds, engine::Vec2 output) {
  // A gap of 0.25 seconds counts as 0.1, a negative one as 0, and 0.016 passes unchanged.
  engine_->Frame(std::clamp(seconds, 0.0, kMaxFrameSeconds));
  // The draw list is built after the step, so the canvas shows the state just reached. The output
  // size is in device pixels, unlike the CSS pixels of Pointer and Locate.
  engine::PaintDrawList(engine::BuildDrawList(*engine_), output, canvas_);
}

void WebHost::Pointer(PointerKind kind, engine::Vec2 cssPoint, engine::Vec2 cssSize) {
  // Fitted anew on each call, so a resized canvas is followed. The point and the size must share
  // one unit.
  const engine::Letterbox box = engine::Letterbox::Fit(engine::Engine::kScreenSize, cssSize);
  const engine::Vec2 screen = box.WindowToDesign(cssPoint);
  engine::Input& input = engine_->input();
  switch (kind) {
    case PointerKind::kDown:
      input.PointerDown(screen);
      break;
    case PointerKind::kMove:
      input.PointerMove(screen);
      break;
    case PointerKind::kUp:
      input.PointerUp(screen);
      break;
  }
}

void WebHost::Back() {
  engine_->input().BackKey();
}

std::optional<engine::Vec2> WebHost::Locate(std::string_view path, engine::Vec2 cssSize) const {
  const engine::GameObject* object = engine_->Find(path);
  // An object under an inactive parent counts as absent too.
  if (!object || !object->activeInHierarchy()) return std::nullopt;
  const engine::Letterbox box = engine::Letterbox::Fit(engine::Engine::kScreenSize, cssSize);
  return box.DesignToWindow(engine::ScreenPointOf(*engine_, *object));
}

std::string WebHost::TextOf(std::string_view path) const {
  const engine::GameObject* object = engine_->Find(path);
  // Empty stands alike for a missing object, an inactive one, one without a Text component and one
  // whose text is empty.
  if (!object || !object->activeInHierarchy()) return {};
  const auto* text = object->GetComponent<engine::Text>();
  return text ? text->text : std::string();
}

const std::string& WebHost::sceneName() const {
  return engine_->sceneName();
}

}  // namespace web
