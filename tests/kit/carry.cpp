/*
 * Turns a carrying gesture into press, move and release calls on the host, with frames run between
 * them so that the scene can react at each stage.
 */
#include "tests/kit/carry.h"

namespace kit {

void CarryBetween(engine::HeadlessHost& host, engine::Vec2 from, engine::Vec2 to) {
  host.PressAt(from);
  host.Frame();
  for (int i = 1; i <= 20; ++i) {
    // The cast keeps the division out of integers, where it would give 0 for i below 20; at i = 20
    // the fraction is 1 and the finger is at `to`.
    host.MoveTo(from + (to - from) * (static_cast<float>(i) / 20));
    host.Frame();
  }
  host.Frames(4);
  host.ReleaseAt(to);
  host.Frame();
}

void Carry(engine::HeadlessHost& host, const engine::GameObject& item, engine::Vec2 to) {
  CarryBetween(host, host.ScreenPointOf(item), to);
}

void CarryOnto(engine::HeadlessHost& host, const engine::GameObject& item,
               const engine::GameObject& target) {
  Carry(host, item, host.ScreenPointOf(target));
}

void CarryAlong(engine::HeadlessHost& host, const engine::GameObject& item,
                std::initializer_list<engine::Vec2> path, int framesAtEach) {
  engine::Vec2 at = host.ScreenPointOf(item);
  host.PressAt(at);
  host.Frame();
  for (engine::Vec2 point : path) {
    at = point;
    host.MoveTo(at);
    host.Frames(framesAtEach);
  }
  host.ReleaseAt(at);
  host.Frame();
}

void HoldOver(engine::HeadlessHost& host, const engine::GameObject& item, engine::Vec2 at) {
  host.PressAt(host.ScreenPointOf(item));
  host.Frame();
  // No frame follows, so the caller's next frame is the first to run with the finger here.
  host.MoveTo(at);
}

void LetGoAt(engine::HeadlessHost& host, engine::Vec2 at) {
  host.MoveTo(at);
  host.Frames(4);
  host.ReleaseAt(at);
  host.Frame();
}

}  // namespace kit
