#pragma once

#include <cstdint>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/math.h"
#include "platform/objects/ref.h"

class ShopingScene;

// The shopping cart: takes the bought copies, drops each at a random resting place inside, keeps
// the bill on the cash machine's display and takes each price from the cash as it arrives.
class Cart : public engine::Behaviour<Cart> {
 public:
  static constexpr engine::Vec3 kInCartScale{0.8f, 0.8f, 1};
  static constexpr float kDropSeconds = 0.5f;
  static constexpr float kDropJumpHeight = 1;  // world units

  engine::Ref<ShopingScene> _shopingScript;
  std::vector<engine::Ref<engine::GameObject>> randomPositions;
  std::vector<engine::Ref<engine::GameObject>> itemsInCart;
  int32_t cartItemPrice = 0;

  // Takes an object that carries a ShopingItem; nothing once the checkout has begun.
  void ReceiveItem(engine::GameObject& item);
};
