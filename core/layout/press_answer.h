#pragma once

#include <functional>

#include "core/layout/sound_kit.h"

// How a control answers a child's press at once, for the operations that make no sound of their
// own or wait before anything on screen changes.
namespace layout {

// Plays a click of the scene's sound manager for the mode, when the scene has one.
void PlayClick(Mode mode);

// A click handler that clicks, then runs `then`.
std::function<void()> Clicking(Mode mode, std::function<void()> then);

// For a control whose operation waits before anything happens: it clicks and keeps throbbing
// until its scene goes, so the child sees the press was taken.
std::function<void()> ClickingAndThrobbing(Mode mode, GameObject& control,
                                           std::function<void()> then);

}  // namespace layout
