/*
 * Enabling starts a loop of tweens; disabling kills the running one, so a hidden hand stops
 * moving.
 */
#include "core/idle/hint_hand.h"

#include "platform/engine.h"

void HintHand::OnEnable() {
  StartRoutine(Slide());
}

void HintHand::OnDisable() {
  engine().tweens().Kill(gameObject());
}

engine::Routine HintHand::Slide() {
  // Ends once either reference is empty; the next enable starts it afresh.
  while (from && to) {
    gameObject().SetPosition(from->position());
    engine().tweens().Move(gameObject(), to->position(), slideSeconds);
    co_await engine::Wait(slideSeconds + restSeconds);
  }
}
