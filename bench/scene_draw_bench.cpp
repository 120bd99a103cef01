// A frame of the game's busiest scene drawn offscreen by SDL's software renderer: every scene of
// the build is loaded and played for a few seconds; the one whose draw list is longest is then
// run frame by frame and each frame drawn, the draw alone timed. Prints one JSON line:
// {"scene_draw":{"scene":…,"items":N,"frames":F,"median_ms":…,"worst_ms":…}}.
// Usage: tk_scene_draw_bench [FRAMES] (default 300).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/backends/sdl/offscreen.h"
#include "platform/headless/built_assets.h"
#include "platform/headless/headless_host.h"
#include "platform/render/draw_list_builder.h"
#include "scenes/game_scenes.h"

namespace {

constexpr double kSettleSeconds = 3;  // past every scene's opening fade

engine::HeadlessHost::Options WithAssets(const engine::BuiltAssets& assets) {
  engine::HeadlessHost::Options options;
  options.pictures = assets.pictures.get();
  options.sounds = assets.sounds.get();
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  engine::Log log;
  const engine::BuiltAssets assets = engine::LoadBuiltAssets(TK_BUILT_ASSETS_DIR, log);
  const engine::BuildList list = scenes::GameBuildList();

  std::string busiest;
  size_t most = 0;
  for (int index = 0; list.At(index); ++index) {
    engine::HeadlessHost host(scenes::GameBuildList(), WithAssets(assets));
    host.engine().LoadScene(index);
    host.RunFor(kSettleSeconds);
    const size_t items = engine::BuildDrawList(host.engine()).items.size();
    if (items > most) {
      most = items;
      busiest = list.At(index)->name;
    }
  }

  engine::HeadlessHost host(scenes::GameBuildList(), WithAssets(assets));
  host.engine().LoadScene(busiest);
  host.RunFor(kSettleSeconds);
  std::string error;
  auto offscreen = engine::OffscreenRenderer::Create(engine::BuiltRenderAssets(), log, &error);
  if (!offscreen) {
    std::cerr << "tk_scene_draw_bench: " << error << "\n";
    return 1;
  }
  offscreen->Draw(engine::BuildDrawList(host.engine()));  // the pictures load once
  std::vector<double> milliseconds;
  size_t items = 0;
  for (int i = 0; i < frames; ++i) {
    host.Frame();
    const engine::DrawList drawList = engine::BuildDrawList(host.engine());
    items = std::max(items, drawList.items.size());
    const auto start = std::chrono::steady_clock::now();
    offscreen->Draw(drawList);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  char line[256];
  std::snprintf(line, sizeof line,
                R"({"scene_draw":{"scene":"%s","items":%zu,"frames":%d,"median_ms":%.2f,)"
                R"("worst_ms":%.2f}})",
                busiest.c_str(), items, frames, milliseconds[milliseconds.size() / 2],
                milliseconds.back());
  std::cout << line << "\n";
  return 0;
}
