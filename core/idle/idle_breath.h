#pragma once

#include "platform/objects/component.h"

namespace idle {

// How far a breathing object swells and shrinks.
struct BreathLevel {
  float peak;
  float low;
};

// The first level flag that is set, from 1 to 4; none set is the gentlest breath.
BreathLevel ChooseBreathLevel(bool level1, bool level2, bool level3, bool level4);

// Breathing: swell, settle, swell, shrink, 12.5 s a cycle, the level chosen again at the start
// of each cycle so that a scene can change it while it runs. One body for both modes' copies.
template <class Derived>
class IdleBreathing : public engine::Behaviour<Derived> {
 public:
  bool is_level_1 = false;
  bool is_level_2 = false;
  bool is_level_3 = false;
  bool is_level_4 = false;

  void Start() override { Idle_Breath(); }
  void Idle_Breath() { Breathe(0); }

 private:
  void Breathe(int step);  // step 0 starts a cycle

  BreathLevel level_{1, 1};
};

}  // namespace idle

class My_IdleBreath : public idle::IdleBreathing<My_IdleBreath> {};

namespace unicorn {
class My_IdleBreathUnicorn : public idle::IdleBreathing<My_IdleBreathUnicorn> {};
}  // namespace unicorn
