#pragma once

#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

class ShopingScene;

// One of the shelf's arrows, shown as switched off where it leads nowhere (at its end of the
// shelf, or while the shelf is frozen): dimmed and not interactable, so that a child does not
// take it for a live control. Looks only: presses still reach the scene's RightDown/LeftDown and
// friends, which answer a dead arrow with a click.
class ShelfArrow : public engine::Behaviour<ShelfArrow> {
 public:
  engine::Ref<ShopingScene> _shopingScript;
  bool right = true;

  void Update() override;
};
