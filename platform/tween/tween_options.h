#pragma once

#include <cstdint>

namespace engine {

// What happens when a loop ends and another begins.
enum class LoopType : uint8_t {
  kRestart,      // jump back to the start value
  kYoyo,         // run backwards to the start value, then forwards again
  kIncremental,  // carry on from the end value by the same change
};

// How a rotation reaches its target angles.
enum class RotateMode : uint8_t {
  kShortest,  // per axis, the shorter way round (350 to 10 turns +20)
  kFullTurn,  // the whole difference as given (0 to 360 spins once, 0 to 720 twice)
};

}  // namespace engine
