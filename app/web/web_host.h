#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/web/browser_application.h"
#include "app/web/browser_canvas.h"
#include "app/web/local_storage_slot.h"
#include "app/web/web_audio_backend.h"
#include "platform/ad_services/simulated_ads.h"
#include "platform/analytics/analytics.h"
#include "platform/audio/sound_catalogue.h"
#include "platform/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/text_slot_preferences.h"
#include "platform/render/file_picture_catalogue.h"

namespace web {

// The game in a page: the engine and the services the browser gives it. The page's script owns
// the loop (one call of Frame per animation frame) and the devices; points come in CSS pixels of
// the canvas, which this host letterboxes as it draws.
class WebHost {
 public:
  enum class PointerKind { kDown = 0, kMove = 1, kUp = 2 };

  // The manifests' texts come from the page's asset pack. Null with *error when the game cannot
  // start.
  static std::unique_ptr<WebHost> Start(std::string_view pictureManifest,
                                        std::string_view soundManifest, std::string* error);
  ~WebHost();

  // seconds since the previous frame (capped so a stall does not jump the game); output is the
  // canvas's size in device pixels.
  void Frame(double seconds, engine::Vec2 output);
  void Pointer(PointerKind kind, engine::Vec2 cssPoint, engine::Vec2 cssSize);
  void Back();
  // Where a finger would touch the named active object, in CSS pixels; for the page's test hook.
  std::optional<engine::Vec2> Locate(std::string_view path, engine::Vec2 cssSize) const;
  // The words the named active object shows, empty when it shows none; for the test hook, which
  // reads the parents' gate's question as a grown-up does.
  std::string TextOf(std::string_view path) const;
  const std::string& sceneName() const;

 private:
  WebHost();

  engine::Log log_;
  LocalStorageSlot slot_;
  std::unique_ptr<engine::TextSlotPreferences> preferences_;
  engine::Analytics analytics_;
  BrowserApplication application_;
  // Ads are simulated in the browser; it follows navigator.onLine through application_.
  std::unique_ptr<engine::SimulatedAds> ads_;
  engine::FilePictureCatalogue pictures_;
  engine::MemorySoundCatalogue sounds_;
  WebAudioBackend audio_;
  BrowserCanvas canvas_;
  std::unique_ptr<engine::Engine> engine_;  // last: it goes first, before what it uses
};

}  // namespace web
