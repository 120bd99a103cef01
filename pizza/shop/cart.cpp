/*
 * Moves a bought item into the cart and books its price. Nothing changes until the scene's
 * permission and the ShopingItem component are both confirmed. After that the item is reparented,
 * shrunk, sent to a resting place, billed and paid for.
 */
#include "pizza/shop/cart.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/game_manager.h"
#include "core/saturating.h"
#include "core/scene_data.h"
#include "pizza/shop/shop.h"
#include "pizza/shop/shoping_item.h"
#include "pizza/shop/shoping_scene.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"

void Cart::ReceiveItem(engine::GameObject& item) {
  ShopingScene* scene = _shopingScript.get();
  if (!scene || !scene->is_allowed_to_add_items) return;
  ShopingItem* bought = item.GetComponent<ShopingItem>();
  if (!bought) {
    engine().log().Error("cart: '" + item.name() + "' is not a shop item");
    return;
  }
  if (scene->tapToPayBillObject) scene->tapToPayBillObject->SetActive(true);

  bought->SetTakeable(false);
  item.SetParent(&gameObject(), true);
  // Behind the cart's own front, which is drawn after it.
  item.SetAsFirstSibling();
  engine::TweenManager& tweens = engine().tweens();
  tweens.Scale(item, kInCartScale, kDropSeconds);
  const int count =
      static_cast<int>(std::min<size_t>(randomPositions.size(), std::numeric_limits<int>::max()));
  // An empty list draws no random number and leaves the pick at 0. An item that gets no place is
  // still billed.
  const int pick = count > 0 ? engine().random().Range(0, count) : 0;
  if (engine::GameObject* place =
          scene_data::EntryAt(engine(), randomPositions, pick, "randomPositions")) {
    tweens.Jump(item, place->position(), kDropJumpHeight, 1, kDropSeconds);
  }

  // With 10 on the bill, a price of 5 makes the display read "$ 15".
  cartItemPrice = saturating::Sum(cartItemPrice, bought->price);
  if (scene->machineTxt) scene->machineTxt->text = "$ " + std::to_string(cartItemPrice);
  GameManager::SubtractDollars(bought->price);
  // Comes after the subtraction, because the counter reads the current coins.
  if (Shop::instance) Shop::instance->UpdateCashOnScreen();
  itemsInCart.emplace_back(&item);
}
