// One whole engine frame of a busy scene: 500 objects (some with pictures, 50 with touch areas
// that take part in trigger contacts, 20 of them overlapping their neighbours), 200 running tweens
// and a few components with per-frame work, in the order the engine runs a frame.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_host.h"
#include "platform/input/touch_area.h"
#include "platform/ui/image.h"

namespace {

struct Spinner : engine::Behaviour<Spinner> {
  void Update() override { gameObject().localEulerAngles.z += 90 * engine().time().deltaTime; }
};

void BuildBusyScene(engine::Engine& e) {
  for (int group = 0; group < 50; ++group) {
    engine::GameObject& parent = e.CreateObject("Group" + std::to_string(group));
    parent.localPosition = {static_cast<float>(group % 10) - 5, static_cast<float>(group / 10) - 2};
    // The first two rows are wide enough to overlap their neighbours, as the shop's items
    // overlap its cart: 18 pairs in contact, so the contact step has pairs to keep as well as
    // pairs to reject.
    const float width = group < 20 ? 1.4f : 0.6f;
    parent.AddComponent<engine::TouchArea>(engine::Vec2{width, 0.6f});
    for (int child = 0; child < 9; ++child) {
      engine::GameObject& o = e.CreateObject("Item" + std::to_string(child), &parent);
      o.localPosition = {0.1f * static_cast<float>(child), 0.05f * static_cast<float>(child)};
      if (child % 3 == 0) o.AddComponent<engine::Image>("box").size = {0.3f, 0.3f};
      if (child == 4) o.AddComponent<Spinner>();
    }
  }
}

void BM_EngineFrame_500Objects50TouchAreas200Tweens(benchmark::State& state) {
  engine::BuildList scenes;
  scenes.Add("Busy", BuildBusyScene);
  engine::HeadlessHost host(std::move(scenes), {});
  engine::Engine& e = host.engine();
  e.LoadScene(0);
  host.Frame();
  int tweens = 0;
  e.ForEachObject([&](engine::GameObject& o) {
    if (tweens >= 200 || o.name().rfind("Item", 0) != 0) return;
    e.tweens()
        .LocalMove(o, o.localPosition + engine::Vec3{0.2f, 0.2f, 0}, 1.0f)
        .SetLoops(-1, engine::LoopType::kYoyo);
    ++tweens;
  });
  host.Frame();
  for (auto _ : state)
    host.Frame();
  state.counters["tweens"] = static_cast<double>(e.tweens().activeCount());
  state.counters["contacts"] = static_cast<double>(e.contacts().contactCount());
}
BENCHMARK(BM_EngineFrame_500Objects50TouchAreas200Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
