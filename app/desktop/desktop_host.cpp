#include "app/desktop/desktop_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <future>
#include <iostream>
#include <memory>
#include <thread>
#include <variant>

#include "app/desktop/background_load.h"
#include "app/desktop/desktop_input.h"
#include "app/desktop/desktop_log.h"
#include "app/desktop/frame_clock.h"
#include "app/desktop/frame_times.h"
#include "app/desktop/sdl_window.h"
#include "platform/ad_services/simulated_ads.h"
#include "platform/analytics/json_lines_analytics_sink.h"
#include "platform/backends/sdl/picture_decoder.h"
#include "platform/backends/sdl/render_assets.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/backends/sdl_audio/sdl_audio_backend.h"
#include "platform/backends/sdl_audio/sdl_sound_loader.h"
#include "platform/engine.h"
#include "platform/prefs/file_preferences.h"
#include "platform/prefs/user_data_directory.h"
#include "platform/render/draw_list_builder.h"
#include "platform/render/file_picture_catalogue.h"
#include "platform/services/desktop_application.h"
#include "scenes/game_scenes.h"

namespace desktop {

namespace {
constexpr const char* kTitle = "Tiny Kitchen";
constexpr int kStartWidth = 1280, kStartHeight = 720;
// Without vsync, frames are paced to this rate rather than spinning the processor.
constexpr uint32_t kPacedFrameMilliseconds = 16;
// Each frame hands this much of its spare time to turning decoded pictures into textures: a
// full-screen picture takes 1-3 ms, and a frame of the game itself well under one.
constexpr double kUploadAheadSeconds = 0.004;
// Decoded pixels waiting for their upload, at most: eight full-screen pictures. The frames upload
// them far slower than three threads decode, so without a bound the whole game's pictures
// (about 365 MiB) sat in memory beside their textures within a second of the start.
constexpr std::size_t kDecodedAheadBytes = std::size_t{64} << 20;

// What stops the program goes to standard error, for the parent at the terminal, and into the
// log file once it is open.
int Fail(LogRoute& route, const std::string& message) {
  route.Flush();  // the lines before it come before it on the terminal too
  std::cerr << "kitchen: " << message << "\n";
  route.WriteToFileOnly(engine::LogLevel::kError, message);
  return 1;
}

// Enough to keep ahead of a child moving between scenes, and at least one core left to the frame.
int DecoderThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 3);
}

std::vector<std::string> PicturesOf(const engine::DrawList& list) {
  std::vector<std::string> names;
  for (const engine::DrawItem& item : list.items) {
    if (const auto* quad = std::get_if<engine::PictureQuad>(&item); quad && !quad->picture.empty())
      names.push_back(quad->picture);
  }
  return names;
}

engine::Vec2 WindowSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// A screenshot was asked for on the command line, so its failure is the asker's to see.
bool WriteScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, engine::Log& log,
                     LogRoute& route) {
  std::string error;
  const auto pixels = engine::ReadRendererPixels(renderer, &error);
  if (!pixels || !engine::WritePngFile(*pixels, file, &error)) {
    Fail(route, "screenshot not written: " + error);
    return false;
  }
  log.Info("screenshot written to " + file.string());
  return true;
}

// Everything the game runs on, in the order it is made; members go in reverse, so the engine
// (whose teardown runs the game's last hooks) goes before the services it uses.
struct Services {
  engine::Log log;
  std::unique_ptr<engine::FilePreferences> preferences;
  engine::BackgroundWriter analyticsWriter;  // outlives the file sink, which queues on it
  engine::Analytics analytics;
  std::unique_ptr<engine::DesktopApplication> application;
  engine::FilePictureCatalogue pictures;
  std::unique_ptr<engine::PictureDecoder> decoder;  // outlives the renderer, which takes from it
  engine::MemorySoundCatalogue sounds;
  std::unique_ptr<engine::SdlAudioBackend> audio;  // null until SDL's audio is started
  std::unique_ptr<engine::SimulatedAds> ads;       // no ad network is contacted
};
}  // namespace

int RunDesktop(const DesktopOptions& options) {
  // Before the services, so that it outlives every line they log on their way out.
  LogRoute route(options.logToTerminal, std::cerr);
  Services services;
  services.log.AddSink(
      [&route](engine::LogLevel level, std::string_view line) { route.Write(level, line); });

  const std::filesystem::path dataDirectory =
      options.prefs ? *options.prefs : engine::DefaultUserDataDirectory("tiny-kitchen");
  if (dataDirectory.empty())
    return Fail(route,
                "no place for saved games: neither XDG_DATA_HOME nor HOME is set; use --prefs DIR");
  std::string error;
  services.preferences = engine::FilePreferences::OpenToPlay(dataDirectory, services.log, &error);
  if (!services.preferences) return Fail(route, error);
  // The log file cannot go where nothing can be written, so the grown-up at the terminal is told.
  if (const auto& unwritable = services.preferences->unwritable();
      unwritable && !options.logToTerminal)
    std::cerr << "kitchen: " << *unwritable << "\n";
  // The copy that saves in the folder owns its log too; a second copy adds to it.
  route.OpenFile(dataDirectory, !services.preferences->readOnly());
  services.analytics.AddSink(std::make_shared<engine::JsonLinesAnalyticsSink>(
      dataDirectory / "analytics.jsonl", services.log, services.analyticsWriter));
  services.application = std::make_unique<engine::DesktopApplication>(services.log);
  services.application->SetInternetReachable(!options.offline);
  services.ads = std::make_unique<engine::SimulatedAds>(
      services.log, *services.application,
      options.simulatedAds ? engine::SimulatedAds::Options{} : engine::SimulatedAds::NoInventory());
  const engine::RenderAssets assets =
      options.assets ? engine::RenderAssetsIn(*options.assets) : engine::BuiltRenderAssets();
  services.pictures = engine::FilePictureCatalogue::Load(
      assets.pictures / engine::FilePictureCatalogue::kManifestName, services.log);
  // Opening the window is most of a start (SDL's video, the display's graphics driver), so the
  // game is started on a thread of its own meanwhile: the sounds are read, the engine is built and
  // runs its first frame, and that frame's pictures are decoded on the decoder's threads, while
  // the font is baked on another. The rest of the pictures follow once the first frame is shown
  // (decoding them all meanwhile held the window and the first frame up by a fifth), and are
  // decoded ahead, so that no scene's first frame waits for its PNGs.
  BackgroundLoad<engine::LoadedFont> font(
      [&assets](engine::Log&) { return engine::LoadFont(assets.font); });
  services.decoder = std::make_unique<engine::PictureDecoder>(assets.pictures, DecoderThreads(),
                                                              kDecodedAheadBytes);
  // Before the window, as SDL's subsystems must start on one thread. Without a sound device the
  // backend says so once and the game runs silent.
  services.audio = std::make_unique<engine::SdlAudioBackend>(services.log);
  bool loadedInFrame = false;
  // Only this thread uses the engine until the window is open; the log's route and the analytics
  // sink take lines from any thread.
  auto started = std::async(std::launch::async, [&]() -> std::unique_ptr<engine::Engine> {
    services.sounds = engine::LoadSdlSounds(
        options.assets ? *options.assets / "sounds" / "manifest.txt" : engine::BuiltSoundManifest(),
        services.log);
    engine::EngineServices lent;
    lent.log = &services.log;
    lent.preferences = services.preferences.get();
    lent.analytics = &services.analytics;
    lent.application = services.application.get();
    lent.pictures = &services.pictures;
    lent.audio = services.audio.get();
    lent.sounds = &services.sounds;
    lent.ads = services.ads->services();
    auto engine = std::make_unique<engine::Engine>(scenes::GameBuildList(), lent);
    services.ads->Attach(*engine);
    engine->SetSceneLoadedListener([&loadedInFrame](const std::string&) { loadedInFrame = true; });
    if (!engine->LoadScene(0)) return nullptr;
    engine->Frame(0);
    services.decoder->Prefetch(PicturesOf(engine::BuildDrawList(*engine)));
    return engine;
  });
  // Whatever happens to the window, the game's start is over before anything it uses goes.
  std::unique_ptr<SdlWindow> window = SdlWindow::Open(kTitle, kStartWidth, kStartHeight, &error);
  std::unique_ptr<engine::Engine> engine = started.get();
  if (!engine) return Fail(route, "the build has no scene at position 0");
  if (!window) return Fail(route, error);
  services.log.Info("drawing with SDL's " + window->rendererName() + " renderer" +
                    (window->vsync() ? ", in step with the display" : ""));
  engine::SdlRenderer renderer(window->renderer(), assets, services.log,
                               {services.decoder.get(), font.Collect(services.log)});
  DesktopInput input;
  FrameClock clock(SDL_GetPerformanceFrequency());
  bool keepAwake = false;
  bool screenshotFailed = false;
  int drawn = 0;
  FrameTimes frameTimes;
  const uint64_t ticksPerSecond = SDL_GetPerformanceFrequency();
  const auto secondsSince = [ticksPerSecond](uint64_t since) {
    return static_cast<double>(SDL_GetPerformanceCounter() - since) /
           static_cast<double>(ticksPerSecond);
  };
  double sceneVisited = 0;
  for (bool running = true, firstFrameRun = true; running;) {
    const uint64_t frameStart = SDL_GetTicks64();
    const uint64_t frameCounter = SDL_GetPerformanceCounter();
    const engine::Vec2 windowSize = WindowSize(window->window());
    const engine::Letterbox inWindow =
        engine::Letterbox::Fit(engine::Engine::kScreenSize, windowSize);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        input.ReleaseAll(engine->input());
      // A program in the background may be killed without another word: what the child has
      // done so far goes to disk now, between frames.
      if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_TERMINATING ||
          (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST))
        services.preferences->Flush();
      input.Handle(event, inWindow, windowSize, engine->input());
    }
    if (!running) break;

    const double frameSeconds = clock.Tick(SDL_GetPerformanceCounter());
    if (!firstFrameRun) {
      loadedInFrame = false;
      engine->Frame(frameSeconds);
    }
    firstFrameRun = false;
    if (services.application->quitRequested()) break;
    if (options.visitEveryScene > 0 && (sceneVisited += frameSeconds) >= options.visitEveryScene) {
      sceneVisited = 0;
      const int next = engine->sceneBuildIndex() + 1;
      if (next >= static_cast<int>(engine->buildList().size())) break;
      engine->LoadScene(next);
    }
    if (services.application->keepScreenAwake() != keepAwake) {
      keepAwake = services.application->keepScreenAwake();
      if (keepAwake) {
        SDL_DisableScreenSaver();
      } else {
        SDL_EnableScreenSaver();
      }
    }

    const engine::DrawList drawList = engine::BuildDrawList(*engine);
    // What this frame draws goes ahead of the rest: only a picture still being decoded is waited
    // for, and only at the start or when the decoding has not caught up yet.
    if (loadedInFrame)
      services.decoder->Prefetch(PicturesOf(drawList), engine::PictureDecoder::Order::kFirst);
    renderer.Draw(drawList);
    ++drawn;
    if (options.frames > 0 && drawn >= options.frames) {
      // The back buffer still holds this frame until it is presented.
      if (options.screenshot)
        screenshotFailed =
            !WriteScreenshot(window->renderer(), *options.screenshot, services.log, route);
      // Leave the way a closed window does, so that this path is the one exercised.
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    const double workSeconds = secondsSince(frameCounter);
    const uint64_t presentStart = SDL_GetPerformanceCounter();
    SDL_RenderPresent(window->renderer());
    const double presentSeconds = secondsSince(presentStart);
    const uint64_t aheadStart = SDL_GetPerformanceCounter();
    renderer.UploadAhead(kUploadAheadSeconds);
    if (options.frameTimes)
      frameTimes.Add({engine->sceneBuildIndex(), loadedInFrame,
                      workSeconds + secondsSince(aheadStart), presentSeconds});
    // What a family waits for at start-up; bench/run times the program up to this line.
    if (drawn == 1) {
      services.log.Info("the first frame is drawn");
      services.decoder->Prefetch(services.pictures.names());
    }
    if (!window->vsync()) {
      const uint64_t spent = SDL_GetTicks64() - frameStart;
      if (spent < kPacedFrameMilliseconds)
        SDL_Delay(kPacedFrameMilliseconds - static_cast<uint32_t>(spent));
    }
  }
  services.log.Info("quit after " + std::to_string(drawn) + " frames");
  if (options.frameTimes && !frameTimes.Write(*options.frameTimes, engine->buildList(), &error))
    Fail(route, error);
  engine.reset();  // the game's last hooks may still save
  services.preferences->Flush();
  return screenshotFailed ? 1 : 0;
}

}  // namespace desktop
