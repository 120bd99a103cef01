/*
 * Carries one shelf item from press to release and decides what the release buys. The press notes
 * the shelf place and stops the scroll view, trigger reports keep is_stay up to date, and the
 * release reads that flag before handing over to Drag. What lands in the cart is a duplicate, so
 * the shelf item remains. The saved tutorial step and visit count choose between the free cheese
 * and a priced purchase, and decide when scrolling resumes.
 */
#include "pizza/shop/shoping_item.h"

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/sound/sound_manager.h"
#include "pizza/shop/cart.h"
#include "pizza/shop/shop.h"
#include "pizza/shop/shoping_scene.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/ui/image.h"

void ShopingItem::SetTakeable(bool takeable) {
  is_dragable = takeable;
  SetTouchAreaOn(takeable);
}

void ShopingItem::ShowOwnPicture(bool shown) {
  if (auto* picture = gameObject().GetComponent<engine::Image>()) picture->SetEnabled(shown);
}

void ShopingItem::OnPointerDown(const engine::PointerEvent& event) {
  const ShopingScene* scene = _shopingScript.get();
  if (!scene || !scene->is_allowed_to_add_items) return;
  Drag::OnPointerDown(event);
  shelfPlace_ = gameObject().localPosition;
  ShowOwnPicture(true);
  // The finger carries the item, not the shelf.
  if (_scrollRect) _scrollRect->SetEnabled(false);
  if (SoundManager::instance) SoundManager::instance->PlayPickupSound();
}

void ShopingItem::OnReturnLanded() {
  gameObject().localPosition = shelfPlace_;
}

void ShopingItem::OnTriggerStay(engine::GameObject& other) {
  if (other.GetComponent<Cart>()) is_stay = true;
}

void ShopingItem::OnTriggerExit(engine::GameObject& /*other*/) {
  is_stay = false;
}

engine::GameObject& ShopingItem::Copy() {
  engine::GameObject& original = gameObject();
  // The duplicate is made while the picture is still switched on, since OnPointerUp hides it only
  // after the drop.
  engine::GameObject& copy = engine().Duplicate(original, original.parent(), original.position());
  copy.localEulerAngles = original.localEulerAngles;
  copy.localScale = engine::Vec3::One();
  return copy;
}

void ShopingItem::DropInCart(ShopingScene& scene) {
  Cart* into = cart ? cart->GetComponent<Cart>() : nullptr;
  if (!into) {
    engine().log().Error("shop item '" + gameObject().name() + "' has no cart to drop into");
    return;
  }
  engine::Preferences& store = engine().preferences();
  if (store.GetInt(prefs::kShopTut1) == kCheeseStep) {
    // The tutorial's cheese: free, and it stays in the cart for good.
    engine::GameObject& copy = Copy();
    // Zeroed before the hand-over, so the cart receives a free item; the shelf item keeps its own
    // price.
    copy.GetComponent<ShopingItem>()->price = 0;
    into->ReceiveItem(copy);
    if (SoundManager::instance) SoundManager::instance->PlayApplySound();
    SetTakeable(false);
    store.SetInt(prefs::kShopTut1, kCheeseAddedStep);
    scene.TutCheeseAdded();
  } else if (GameManager::GetAvailableCoins() < price) {
    // The comparison is strict: at a price of 5, a player with 5 coins buys and one with 4 ends up
    // here.
    if (Shop::instance) {
      Shop::instance->ShowInsufficientCashDialogue();
    } else {
      engine().log().Error("shop: no cash counter to say the cash is short");
    }
  } else {
    into->ReceiveItem(Copy());
    if (SoundManager::instance) SoundManager::instance->PlayApplySound();
  }
}

void ShopingItem::OnPointerUp(const engine::PointerEvent& event) {
  ShopingScene* scene = _shopingScript.get();
  if (!scene || !scene->is_allowed_to_add_items) {
    is_stay = false;
    return;
  }
  if (is_stay) DropInCart(*scene);
  Drag::OnPointerUp(event);
  ShowOwnPicture(false);
  is_stay = false;
  const engine::Preferences& store = engine().preferences();
  // On the first visit the shelf stays frozen until step 4: cheese let go beside the cart leaves
  // step 2 and count 1, so it is still within reach for another try.
  if (store.GetInt(prefs::kShopTut1) == kCheckoutStep || store.GetInt(prefs::kTutCount) > 1) {
    if (_scrollRect) _scrollRect->SetEnabled(true);
  }
}
