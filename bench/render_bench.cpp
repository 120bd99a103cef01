// Drawing a frame of 200 pictures offscreen with SDL's software renderer (docs/performance.md).
#include <benchmark/benchmark.h>

#include <array>
#include <iostream>

#include "platform/backends/sdl/offscreen.h"
#include "platform/headless/headless_host.h"
#include "platform/render/draw_list_builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace {

constexpr int kPictures = 200;

// A busy scene: 200 of the game's pictures at their natural sizes spread over a canvas, one in
// five half faded and the given number turned (drawn by SDL's triangle rasteriser instead of its
// rectangle blitter).
void BuildBusyScene(engine::Engine& engine, int turned) {
  auto& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  struct Picture {
    const char* name;
    engine::Vec2 size;
  };
  const std::array<Picture, 6> pictures{{{"star", {128, 128}},
                                         {"box", {162, 162}},
                                         {"hand", {140, 160}},
                                         {"button_play", {220, 220}},
                                         {"lamp", {108, 108}},
                                         {"jar", {162, 216}}}};
  for (int i = 0; i < kPictures; ++i) {
    auto& object = engine.CreateObject("Picture " + std::to_string(i), &canvas);
    object.localPosition = {static_cast<float>((i * 137) % 1800 - 900),
                            static_cast<float>((i * 71) % 1000 - 500), 0};
    if (i < turned) object.localEulerAngles = {0, 0, static_cast<float>(7 + i % 90)};
    const Picture& picture = pictures[static_cast<size_t>(i) % pictures.size()];
    auto& image = object.AddComponent<engine::Image>(picture.name);
    image.size = picture.size;
    if (i % 5 == 0) image.SetAlpha(0.5f);
  }
}

struct BusyFrame {
  engine::HeadlessHost host;
  std::unique_ptr<engine::OffscreenRenderer> offscreen;

  explicit BusyFrame(int turned) : host(MakeBuildList(turned), {}) {
    host.engine().LoadScene(0);
    host.Frame();
    std::string error;
    offscreen = engine::OffscreenRenderer::Create(engine::BuiltRenderAssets(), host.log(), &error);
    if (!offscreen) std::cerr << "render_bench: " << error << "\n";
  }
  static engine::BuildList MakeBuildList(int turned) {
    engine::BuildList list;
    list.Add("Busy", [turned](engine::Engine& engine) { BuildBusyScene(engine, turned); });
    return list;
  }
};

void BM_BuildDrawList200(benchmark::State& state) {
  BusyFrame frame(0);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::BuildDrawList(frame.host.engine()));
}
BENCHMARK(BM_BuildDrawList200)->Unit(benchmark::kMicrosecond);

// The whole frame: the draw list from the scene, then every picture drawn into 1920x1080; the
// argument is how many of the 200 are turned.
void BM_DrawFrame200Offscreen(benchmark::State& state) {
  BusyFrame frame(static_cast<int>(state.range(0)));
  if (!frame.offscreen) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  frame.offscreen->Draw(engine::BuildDrawList(frame.host.engine()));  // pictures loaded once
  for (auto _ : state)
    frame.offscreen->Draw(engine::BuildDrawList(frame.host.engine()));
}
BENCHMARK(BM_DrawFrame200Offscreen)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The same and the pixels read back, as a screenshot does before encoding.
void BM_RenderFrame200ToImage(benchmark::State& state) {
  BusyFrame frame(0);
  if (!frame.offscreen) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(frame.offscreen->Render(engine::BuildDrawList(frame.host.engine())));
}
BENCHMARK(BM_RenderFrame200ToImage)->Unit(benchmark::kMillisecond);

}  // namespace
