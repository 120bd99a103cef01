#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "pizza/rolling/dough_rolling.h"
#include "pizza/rolling/dough_rolling_layout.h"
#include "pizza/rolling/dough_rolling_names.h"
#include "pizza/rolling/roller_drag.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "tests/kit/game_host.h"

namespace rolling_test {

namespace names = rolling::names;
using engine::Vec2;

inline engine::BuildList RollingScenes() {
  return kit::SceneBeside(names::kScene, BuildDoughRollingScene, {names::kNextScene, "1MainMenu"});
}

// The real "7DoughRolling" with the shape chosen before it, loaded and started, beside empty
// scenes under the names it leaves for.
struct RollingHost : kit::GameHost {
  explicit RollingHost(int shape = 0) : kit::GameHost(RollingScenes()) {
    GameManager::Instance().selectedShape = shape;
    Load(0);
    host().Frame();  // started
  }
  ~RollingHost() { GameManager::Instance().ResetForNewPizza(); }

  engine::GameObject& Pin() { return *Find(names::kPin); }
  RollerDrag& Roller() { return *Pin().GetComponent<RollerDrag>(); }
  engine::GameObject& Dough() { return *Find(names::kDough); }
  engine::Animator& Flattening() { return *Dough().GetComponent<engine::Animator>(); }
  engine::Animator& Turning() { return *Pin().GetComponent<engine::Animator>(); }
  bool RollingSound() { return SoundManager::instance->roll_dough_sound->isPlaying(); }
  engine::Vec2 PinOnScreen() { return host().ScreenPointOf(Pin()); }

  // Puts the finger on the pin and moves it by `by` over `frames` frames, holding on.
  void PressAndMove(Vec2 by, int frames = 30) {
    const Vec2 from = PinOnScreen();
    host().PressAt(from);
    host().Frame();
    MoveBy(from, by, frames);
  }
  // Moves the held finger; stops early, finger still down, once the dough is flat.
  void MoveBy(Vec2 from, Vec2 by, int frames = 30) {
    for (int i = 1; i <= frames; ++i) {
      host().MoveTo(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
      host().Frame();
      if (!Roller().is_dragable) return;
    }
  }
  void Release() {
    host().Release();
    host().Frame();
  }
  // Rolls up and down, letting go and taking hold again, until the dough is flat; lets go on the
  // frame the pin is put away and returns that frame's game time.
  double RollUntilFlat() {
    const double until = engine().time().time + 30;
    while (engine().time().time < until) {
      const Vec2 from = PinOnScreen();
      PressAndMove({0, 250});
      if (Roller().is_dragable) MoveBy(from + Vec2{0, 250}, {0, -250});
      if (!Roller().is_dragable) {
        const double flatAt = engine().time().time;
        Release();
        return flatAt;
      }
      Release();
      host().RunFor(0.6);  // the hop back
    }
    ADD_FAILURE() << "the dough never got flat";
    return engine().time().time;
  }
};

}  // namespace rolling_test
