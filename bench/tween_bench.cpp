// Cost of one frame's tween update, per active tween. Each tween has an object of its own, so the
// figure includes the target check and the write into the object, as in the game.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"
#include "platform/tween/tween_manager.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::TweenManager;
using engine::Vec3;

using MakeTween = std::function<void(TweenManager&, GameObject&, int index)>;

void RunTweens(benchmark::State& state, const MakeTween& make) {
  engine::BuildList scenes;
  scenes.Add("Bench", [](engine::Engine&) {});
  engine::HeadlessHost host(std::move(scenes), {});
  engine::Engine& e = host.engine();
  e.LoadScene(0);
  host.Frame();

  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject& object = e.CreateObject("Object" + std::to_string(i));
    make(e.tweens(), object, i);
  }
  // Endless loops keep every tween active. Time is advanced by hand and only the tween step
  // runs, so nothing else of the frame is measured.
  engine::Time& time = e.time();
  auto step = [&] {
    time.deltaTime = time.unscaledDeltaTime = 1 / 60.0f;
    time.time += 1 / 60.0;
    time.unscaledTime += 1 / 60.0;
    e.tweens().Update();
  };
  step();  // the first advance reads the start values
  for (auto _ : state)
    step();
  if (e.tweens().activeCount() != static_cast<size_t>(count)) state.SkipWithError("tweens ended");
  // Seconds per tween per frame (shown with an SI prefix: "8.1n" is 8.1 ns).
  state.counters["per_tween"] =
      benchmark::Counter(static_cast<double>(count) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TweenUpdate_Move(benchmark::State& state) {
  RunTweens(state, [](TweenManager& t, GameObject& o, int i) {
    t.Move(o, {static_cast<float>(i % 100), 5, 0}, 1.5f).SetLoops(-1, LoopType::kYoyo);
  });
}

// A mix of what a scene runs at once: moves, scales, rotations, jumps and shakes, several eases.
void BM_TweenUpdate_Mixed(benchmark::State& state) {
  RunTweens(state, [](TweenManager& t, GameObject& o, int i) {
    const auto f = static_cast<float>(i % 7);
    switch (i % 6) {
      case 0:
        t.Move(o, {f, 2, 0}, 1.5f).SetLoops(-1, LoopType::kYoyo);
        break;
      case 1:
        t.Scale(o, 1 + f, 0.7f).SetEase(Ease::kOutBack).SetLoops(-1, LoopType::kRestart);
        break;
      case 2:
        t.LocalRotate(o, {0, 0, 90 + f}, 2).SetEase(Ease::kInOutSine).SetLoops(-1);
        break;
      case 3:
        t.LocalMoveY(o, f, 0.9f).SetEase(Ease::kOutBounce).SetLoops(-1, LoopType::kIncremental);
        break;
      case 4:
        t.Jump(o, {f, 0, 0}, 2, 2, 1.2f).SetLoops(-1, LoopType::kYoyo);
        break;
      default:
        t.ShakeScale(o, 0.8f, 0.3f).SetLoops(-1);
        break;
    }
  });
}

// The dearest kind: two waypoints to find and blend every frame.
void BM_TweenUpdate_Shake(benchmark::State& state) {
  RunTweens(state,
            [](TweenManager& t, GameObject& o, int) { t.ShakeScale(o, 0.8f, 0.3f).SetLoops(-1); });
}

BENCHMARK(BM_TweenUpdate_Move)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdate_Mixed)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TweenUpdate_Shake)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
