#pragma once

#include "platform/objects/component.h"

// Starts the menus' music when its scene starts, in the scenes whose own components play none
// (the consent and the splashes), so that a child's first seconds in the game are not silent.
// The music switch still rules it, through the scene's sound manager.
class OpeningMusic : public engine::Behaviour<OpeningMusic> {
 public:
  bool cakeMode = false;

  void Start() override;
};
