#pragma once

#include "platform/scene/build_list.h"

namespace scenes {

// Every scene of the game, at its build position.
engine::BuildList GameBuildList();

}  // namespace scenes
