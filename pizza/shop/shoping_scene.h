#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/objects/component.h"
#include "platform/objects/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"

class Cart;
class ShopingItem;

// The grocery shop's controller: the intro slide of the shelf, the arrows, the first visit's
// guided tutorial (scroll to the cheese, drop it in the cart, pay) and the checkout with its
// conveyor belt and scanner, which leaves through the loading screen.
//
// Tutorial steps, saved as "shopTut_1": 0 never entered, 1 intro slide finished, 2 cart reached
// the cheese spot, 3 cheese in the cart, 4 slide to the checkout end finished. The tutorial runs
// only on the first visit ("tutCount", the number of visits counting this one, at most 1).
class ShopingScene : public engine::Behaviour<ShopingScene> {
 public:
  // The scrollbar value at which this scene's shelf stops with the cheese beside the cart; the
  // shelf is laid out around it.
  static constexpr float kCheeseBesideCart = 0.5705035f;
  // Scrollbar change per frame while an arrow is held (per frame, not per second).
  static constexpr float kArrowStep = 0.005f;
  static constexpr float kSlideDelay = 0.5f;
  static constexpr float kSlideSeconds = 2;
  // Indices into indicators.
  static constexpr int kScrollHint = 0, kCheeseHint = 1, kPayHint = 2;

  engine::Ref<engine::GameObject> mainBg;
  bool isRightBtnPressed = false;
  bool isLeftBtnPressed = false;
  engine::Ref<engine::GameObject> bg_min;
  engine::Ref<engine::GameObject> bg_max;
  engine::Ref<engine::Scrollbar> _scrollBar;
  engine::Ref<Cart> _cart;
  engine::Ref<engine::GameObject> tapToPayBillObject;
  engine::Ref<engine::GameObject> tapToPayButton;
  engine::Ref<engine::Text> machineTxt;
  std::vector<engine::Ref<engine::GameObject>> conveyerBeltPositions;
  engine::Ref<engine::GameObject> scanner;
  // 0: scanning start, 1: scanning end, 2: rest after scanning.
  std::array<engine::Ref<engine::GameObject>, 3> scannerPos;
  bool is_allowed_to_add_items = true;
  int32_t con_pos_counter = 0;
  engine::Ref<engine::GameObject> noItemsIncartDialogue;
  std::vector<engine::Ref<ShopingItem>> shopingItems;
  engine::Ref<engine::ScrollView> _scrollRect;
  engine::Ref<engine::Button> leftBtn;
  engine::Ref<engine::GameObject> scrollContent;
  engine::Ref<engine::GameObject> scrollContentPos;
  engine::Ref<engine::GameObject> scrollContentEndPos;
  engine::Ref<engine::GameObject> cheeseSpotCollider;
  engine::Ref<ShopingItem> cheeseItem;
  std::vector<engine::Ref<engine::GameObject>> indicators;
  std::vector<engine::Ref<engine::GameObject>> raycastSets;
  engine::Ref<engine::GameObject> Loading;

  void Start() override;
  void Update() override;

  // Bound to the scene's controls.
  void RightDown();
  void RightUp();
  void LeftDown();
  void LeftUp();
  void ScrolledSecTime();
  void TapToPayBill();
  void ClickOk_NoItem();
  void Home();
  void TutContentMoved();

  // Called by the cheese spot, the tutorial cheese and the checkout.
  void TutCheesePointReached();
  void TutCheeseAdded();
  void ShowNoItemsInCartDialogue();

  // Whether holding the right (or left) arrow would move the shelf now: it is not frozen and
  // not at that end. The arrows look off where they lead nowhere (ShelfArrow).
  bool ArrowLeadsOn(bool right) const;
  // A later visitor whose cash is less than every price on the shelf: the checkout lets them go
  // on with an empty cart, as the tutorial's free visit does, so that no child is ever stuck.
  bool CashCoversNothing() const;

 private:
  engine::Routine OpenShelfLater();
  engine::Routine Checkout();
  engine::Routine Leave();

  void SlideShelfTo(const engine::Ref<engine::GameObject>& marker, std::function<void()> done);
  void IntroSlideEnded();
  void CheckoutEndSlideEnded();
  void OpenShelf(bool showCheeseSpot);
  int TutCount() const;
  void SetTutorialStep(int step);
  engine::GameObject* Indicator(int index);
  engine::GameObject* InputBlocker();
  void SetScrollable(bool scrollable);
  // Fingers, arrows and scrollbar cannot move the shelf: it is frozen (the tutorial, a carried
  // item), the checkout has switched the scrollbar off, or the input blocker is up.
  bool ShelfFrozen() const;
  void SetArrowSound(bool playing);
  void SendToConveyor(engine::GameObject& item);

  int entryStep_ = 0;     // "shopTut_1" as this visit found it
  bool leaving_ = false;  // home pressed, or the checkout's leaving sequence begun
};

// The tutorial's cheese spot on the shelf: fires once, when the cart rolls into it.
class CheeseSpotTrigger : public engine::Behaviour<CheeseSpotTrigger> {
 public:
  static constexpr const char* kCartName = "Cart";

  engine::Ref<ShopingScene> _Script;

  void OnTriggerEnter(engine::GameObject& other) override;
};
