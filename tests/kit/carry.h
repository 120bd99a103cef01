#pragma once

#include <initializer_list>

#include "platform/headless/headless_host.h"

// A child's finger carrying things about a headless host's screen, the way the scenes' tests
// move ingredients, tools and items. Points are screen pixels; an object is pressed where it
// shows on screen.
namespace kit {

// A press at `from`, twenty moves to `to` a frame each, a pause of four frames there, and the
// finger lifted, with the frame that lets the object go.
void CarryBetween(engine::HeadlessHost& host, engine::Vec2 from, engine::Vec2 to);
// The same from where the object shows.
void Carry(engine::HeadlessHost& host, const engine::GameObject& item, engine::Vec2 to);
// The same onto where the target shows.
void CarryOnto(engine::HeadlessHost& host, const engine::GameObject& item,
               const engine::GameObject& target);
// A press on the object, one frame, and at each point of the path a move there and
// `framesAtEach` frames; the finger is lifted at the last point, with the frame that lets go.
void CarryAlong(engine::HeadlessHost& host, const engine::GameObject& item,
                std::initializer_list<engine::Vec2> path, int framesAtEach);
// A press on the object, one frame, and the finger moved onto `at`, where it stays down: the
// test runs what it watches and lifts the finger itself.
void HoldOver(engine::HeadlessHost& host, const engine::GameObject& item, engine::Vec2 at);
// The finger that holds something moves to `at`, pauses four frames there and is lifted, with
// the frame that lets go.
void LetGoAt(engine::HeadlessHost& host, engine::Vec2 at);

}  // namespace kit
