#pragma once

#include <cstdint>

#include "core/drag/drag.h"
#include "platform/objects/ref.h"
#include "platform/ui/scroll_view.h"

class ShopingScene;

// An ingredient on the shop's shelf. Dragged onto the cart and let go there, it puts a copy of
// itself in the cart when the cash covers its price (the tutorial's cheese costs nothing) and
// hops back to the shelf; the shelf holds still while it is carried. Its own picture shows only
// while it is held: on the shelf the goods are part of the shelf's art.
class ShopingItem : public engine::Behaviour<ShopingItem, Drag> {
 public:
  enum class pizzaItem : int32_t {
    pepperoni = 0,
    capsicum = 1,
    olive = 2,
    cheese = 3,
    cornFlour = 4,
    yeast = 5,
    salt = 6,
    oil = 7,
    mushroom = 8,
    onion = 9,
  };
  // "shopTut_1" while the tutorial waits for the cheese in the cart, and once it is there.
  static constexpr int kCheeseStep = 2, kCheeseAddedStep = 3, kCheckoutStep = 4;

  engine::Ref<ShopingScene> _shopingScript;
  engine::Ref<engine::ScrollView> _scrollRect;
  bool is_stay = false;
  engine::Ref<engine::GameObject> cart;
  pizzaItem itemName = pizzaItem::pepperoni;
  int32_t price = 5;

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;
  void OnTriggerStay(engine::GameObject& other) override;
  void OnTriggerExit(engine::GameObject& other) override;

  // Locked on the shelf (not draggable, touch area off) or free to be taken.
  void SetTakeable(bool takeable);

 protected:
  // The hop back aims at where the item was picked up on the screen; the shelf may have been
  // scrolled since, so it settles on its own place on the shelf.
  void OnReturnLanded() override;

 private:
  // Let go over the cart: buys a copy if the cash covers it.
  void DropInCart(ShopingScene& scene);
  // A copy at this item's place, under its parent, at scale 1.
  engine::GameObject& Copy();
  void ShowOwnPicture(bool shown);

  engine::Vec3 shelfPlace_;  // local position when picked up
};
