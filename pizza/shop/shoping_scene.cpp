/*
 * Takes the player from the shelf's opening slide to the loading screen. Start counts the visit,
 * locks the goods and slides the shelf in; when the slide ends, scrolling opens. A first visit
 * then goes through the cheese spot, the cheese drop and a slide to the checkout, while a later
 * visit frees the goods at the first scroll. Checkout is a routine of timed steps that ends in
 * Leave. The arrows obey ShelfFrozen, and leaving_ is shared by Home and Leave so that only the
 * first of them takes the scene away.
 */
#include "pizza/shop/shoping_scene.h"

#include <algorithm>
#include <limits>

#include "core/feedback/pop.h"
#include "core/flow/fade_screen.h"
#include "core/flow/load_scene_after.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/saturating.h"
#include "core/scene_data.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "pizza/shop/cart.h"
#include "pizza/shop/shoping_item.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/objects/weak_call.h"

namespace {

constexpr float kConveyorJumpHeight = 1, kConveyorJumpSeconds = 0.5f;
// Equal to the conveyor jump's length, so one item lands about when the next sets off.
constexpr double kPerItemSeconds = 0.5;
constexpr float kScannerJumpHeight = 1, kScannerJumpSeconds = 1;
constexpr float kScanSeconds = 2, kScannerRestSeconds = 1;
constexpr engine::Vec3 kDialogPeak{1.2f, 1.2f, 1};
constexpr float kDialogPopSeconds = 0.3f;
constexpr double kHomeDelay = 2.5;
constexpr const char* kHomeScene = scene_names::kPizzaMainMenu;
// How far, in world units (about a tenth of a design pixel), the shelf must lie inside an end for
// an arrow to lead anywhere: the scroll view's float sums need not land on the marker exactly.
constexpr float kEndTolerance = 1e-3f;

// May be null, so callers test the result before they play anything.
SoundManager* Sounds() {
  return SoundManager::instance.get();
}

}  // namespace

// --- Saved progress ------------------------------------------------------------------------------

int ShopingScene::TutCount() const {
  // Start has already added the current visit, so this is 1 throughout a first visit and 2 on the
  // second.
  return engine().preferences().GetInt(prefs::kTutCount);
}

void ShopingScene::SetTutorialStep(int step) {
  engine().preferences().SetInt(prefs::kShopTut1, step);
}

// --- Scene parts ---------------------------------------------------------------------------------

engine::GameObject* ShopingScene::Indicator(int index) {
  return scene_data::EntryAt(engine(), indicators, index, "indicators");
}

engine::GameObject* ShopingScene::InputBlocker() {
  return scene_data::EntryAt(engine(), raycastSets, 0, "raycastSets");
}

// Switching the scroll view off stops the arrows too, because ShelfFrozen tests it.
void ShopingScene::SetScrollable(bool scrollable) {
  if (_scrollRect) _scrollRect->SetEnabled(scrollable);
}

// A missing blocker counts as not blocking, but a missing scroll view or scrollbar counts as
// frozen, since there is then nothing to move the shelf with.
bool ShopingScene::ShelfFrozen() const {
  const bool blocked =
      !raycastSets.empty() && raycastSets[0] && raycastSets[0]->activeInHierarchy();
  return blocked || leaving_ || !_scrollRect || !_scrollRect->isActiveAndEnabled() || !_scrollBar ||
         !_scrollBar->isActiveAndEnabled();
}

// The right arrow moves the shelf towards smaller x, down to bg_max; the left one towards larger
// x, up to bg_min. With bg_max at -20, a shelf at -19.9995 is within the tolerance of 0.001 and
// counts as being at the end.
bool ShopingScene::ArrowLeadsOn(bool right) const {
  if (ShelfFrozen() || !mainBg) return false;
  const float x = mainBg->position().x;
  if (right) return bg_max && x > bg_max->position().x + kEndTolerance;
  return bg_min && x < bg_min->position().x - kEndTolerance;
}

// One affordable price is enough for false: with 5 in cash and a cheapest price of 5 the answer is
// false, with 4 it is true. Dead references are skipped, so on a later visit a shelf with no items
// left also gives true.
bool ShopingScene::CashCoversNothing() const {
  if (TutCount() <= 1) return false;  // the tutorial's cheese is free
  const int cash = GameManager::GetAvailableCoins();
  return std::none_of(
      shopingItems.begin(), shopingItems.end(),
      [cash](const engine::Ref<ShopingItem>& item) { return item && item->price <= cash; });
}

// Update calls this with false on every frame in which no held arrow leads on, so the rolling
// stops at the shelf's end even while the finger stays down.
void ShopingScene::SetArrowSound(bool playing) {
  SoundManager* sounds = Sounds();
  sound::KeepPlaying(sounds ? sounds->cart_sound.get() : nullptr, playing);
}

// Moves only x, to where the marker is at the time of the call; moving the marker afterwards does
// not change the goal. The callback comes 2.5 s later: 0.5 s of delay and 2 s of slide.
void ShopingScene::SlideShelfTo(const engine::Ref<engine::GameObject>& marker,
                                std::function<void()> done) {
  if (!scrollContent || !marker) {
    // Without the slide the scene would stay blocked: carry on as if it had ended.
    engine().log().Error("shop: the shelf or its slide marker is missing");
    // Here the callback runs at once, inside this call, so callers must have finished their own
    // set-up before they call.
    if (done) done();
    return;
  }
  engine()
      .tweens()
      .MoveX(*scrollContent, marker->position().x, kSlideSeconds)
      .SetDelay(kSlideDelay)
      .OnComplete(std::move(done));
}

// Opens scrolling but leaves the goods locked: TutCheesePointReached frees the cheese on a first
// visit, ScrolledSecTime frees everything on later ones. The hint shown here is also what
// ScrolledSecTime looks for, so it must go up for the goods to be released.
void ShopingScene::OpenShelf(bool showCheeseSpot) {
  SetScrollable(true);
  scene_data::SetShown(InputBlocker(), false);
  scene_data::SetShown(Indicator(kScrollHint), true);
  scene_data::SetShown(cheeseSpotCollider.get(), showCheeseSpot);
  // Nothing on the shelf can be bought: the prompt shows the way on, through the checkout.
  if (CashCoversNothing()) scene_data::SetShown(tapToPayBillObject.get(), true);
}

// --- Start-up and every frame --------------------------------------------------------------------

void ShopingScene::Start() {
  engine::Preferences& store = engine().preferences();
  // The visit is counted before anything calls TutCount, because the tutorial's guards rely on the
  // new number. The sum saturates, so a count at its maximum cannot wrap round and bring the
  // tutorial back.
  store.SetInt(prefs::kTutCount, saturating::Sum(store.GetInt(prefs::kTutCount), 1));
  // Read now because IntroSlideEnded overwrites the saved step with 1.
  entryStep_ = store.GetInt(prefs::kShopTut1);
  // Stays up during the slide; OpenShelf takes it down.
  scene_data::SetShown(InputBlocker(), true);

  shopingItems.clear();
  for (ShopingItem* item : engine().FindObjectsOfType<ShopingItem>()) {
    item->SetTakeable(false);
    shopingItems.emplace_back(item);
  }

  SlideShelfTo(scrollContentPos, engine::WeakCall(*this, &ShopingScene::IntroSlideEnded));

  if (SoundManager* sounds = Sounds()) sound::Play(sounds->bg_2);
  engine().analytics().LogEvent("ShoppingScene_Start");
}

// Decides by the step found on entry, not by the visit count. A stored 0 opens the shelf at once
// with the cheese spot; a stored 4, left by a finished tutorial, opens it half a second later
// without the spot. Either way the saved step becomes 1.
void ShopingScene::IntroSlideEnded() {
  if (entryStep_ == 0) {
    OpenShelf(true);
    SetTutorialStep(1);
  } else {
    SetTutorialStep(1);
    StartRoutine(OpenShelfLater());
  }
}

engine::Routine ShopingScene::OpenShelfLater() {
  co_await engine::Wait(0.5);
  OpenShelf(false);
}

void ShopingScene::Update() {
  // A held arrow that leads nowhere (any more) does not roll on.
  if (!(isRightBtnPressed && ArrowLeadsOn(true)) && !(isLeftBtnPressed && ArrowLeadsOn(false))) {
    SetArrowSound(false);
  }
  engine::Scrollbar* bar = _scrollBar.get();
  const engine::GameObject* shelf = mainBg.get();
  // A frozen shelf stays where it is (the checkout's disabled scrollbar included).
  if (!bar || !shelf || ShelfFrozen()) return;
  // At most one direction acts per frame. With both arrows held, the right one wins until the
  // shelf reaches bg_max.
  const float x = shelf->position().x;
  if (isRightBtnPressed && bg_max && x > bg_max->position().x) {
    // The shelf is moved through its scrollbar, so bar and shelf stay in step. At 0.005 a frame,
    // half the bar takes 100 held frames, and the speed follows the frame rate.
    bar->SetValue(bar->value() + kArrowStep);
    return;
  }
  if (isLeftBtnPressed && bg_min && x < bg_min->position().x) {
    bar->SetValue(bar->value() - kArrowStep);
  }
}

// --- Arrows and scrolling ------------------------------------------------------------------------

void ShopingScene::RightDown() {
  // Set even when the arrow leads nowhere: Update checks again each frame, so a press held until
  // the shelf is unfrozen begins to move it then.
  isRightBtnPressed = true;
  // The cart rolls where the arrow leads; where it leads nowhere the press still answers.
  if (ArrowLeadsOn(true)) {
    SetArrowSound(true);
  } else if (SoundManager* sounds = Sounds()) {
    sounds->PlayClickSound();
  }
}

void ShopingScene::RightUp() {
  isRightBtnPressed = false;
  SetArrowSound(false);
}

void ShopingScene::LeftDown() {
  // As with the right arrow, the flag records the finger and Update decides whether the shelf
  // moves.
  isLeftBtnPressed = true;
  if (ArrowLeadsOn(false)) {
    SetArrowSound(true);
  } else if (SoundManager* sounds = Sounds()) {
    sounds->PlayClickSound();
  }
}

void ShopingScene::LeftUp() {
  isLeftBtnPressed = false;
  SetArrowSound(false);
}

void ShopingScene::ScrolledSecTime() {
  engine().log().Info("MOVED");
  // On a first visit scrolling frees nothing; the goods wait for the cheese spot.
  if (TutCount() <= 1) return;
  engine::GameObject* hint = Indicator(kScrollHint);
  // The visible hint serves as a once-only flag: the first scroll that finds it hides it and frees
  // the goods, and later scrolls return here.
  if (!hint || !hint->activeSelf()) return;
  hint->SetActive(false);
  scene_data::SetShown(cheeseSpotCollider.get(), false);
  SetScrollable(true);
  for (const auto& item : shopingItems) {
    if (item) item->SetTakeable(true);
  }
}

// --- Tutorial ------------------------------------------------------------------------------------

void ShopingScene::TutContentMoved() {
  // Sets the same stage as OpenShelf(true), but leaves the input blocker and the checkout prompt
  // as they are.
  engine().log().Info("TUT 1");
  scene_data::SetShown(Indicator(kScrollHint), true);
  scene_data::SetShown(cheeseSpotCollider.get(), true);
  SetScrollable(true);
  SetTutorialStep(1);
}

void ShopingScene::TutCheesePointReached() {
  if (TutCount() >= 2) return;
  scene_data::SetShown(Indicator(kScrollHint), false);
  // The shelf is placed before it is frozen: a frozen scroll view no longer follows its
  // scrollbar.
  if (_scrollBar) _scrollBar->SetValue(kCheeseBesideCart);
  SetScrollable(false);
  // Only the cheese is freed here, so it is the one item the guided player can pick up.
  if (cheeseItem) cheeseItem->SetTakeable(true);
  scene_data::SetShown(Indicator(kCheeseHint), true);
  SetTutorialStep(ShopingItem::kCheeseStep);
}

// The blocker goes up before the slide and CheckoutEndSlideEnded takes it down. Because
// SlideShelfTo calls back even when its marker is missing, the player is not left blocked.
void ShopingScene::TutCheeseAdded() {
  if (TutCount() >= 2) return;
  scene_data::SetShown(Indicator(kCheeseHint), false);
  scene_data::SetShown(InputBlocker(), true);
  SlideShelfTo(scrollContentEndPos, engine::WeakCall(*this, &ShopingScene::CheckoutEndSlideEnded));
}

void ShopingScene::CheckoutEndSlideEnded() {
  scene_data::SetShown(Indicator(kPayHint), true);
  scene_data::SetShown(InputBlocker(), false);
  SetTutorialStep(ShopingItem::kCheckoutStep);
}

// --- Checkout ------------------------------------------------------------------------------------

void ShopingScene::TapToPayBill() {
  // The hint goes even if Checkout then refuses an empty cart.
  scene_data::SetShown(Indicator(kPayHint), false);
  StartRoutine(Checkout());
}

// Takes the next belt slot for each item. With three slots the counter runs 0, 1, 2 and stays at
// 2, so a fourth item jumps to slot 2 as well. The size is compared as a signed number: an empty
// list gives -1 and the counter stays put, where an unsigned size minus one would wrap to a huge
// value.
void ShopingScene::SendToConveyor(engine::GameObject& item) {
  if (tapToPayButton) item.SetParent(tapToPayButton.get(), true);
  if (engine::GameObject* slot = scene_data::EntryAt(engine(), conveyerBeltPositions,
                                                     con_pos_counter, "conveyerBeltPositions")) {
    engine().tweens().Jump(item, slot->position(), kConveyorJumpHeight, 1, kConveyorJumpSeconds);
  }
  // Items beyond the last slot all go to the last slot.
  if (int64_t{con_pos_counter} < static_cast<int64_t>(conveyerBeltPositions.size()) - 1) {
    ++con_pos_counter;
  }
}

// Each wait covers the movement started before it. Two items take 1 s on the belt, then come a
// pause of 1 s, the scanner's jump of 1 s, two passes of 2 s each and 0.4 s of short waits: 7.4 s
// before Leave begins. A missing cart is treated as an empty one.
engine::Routine ShopingScene::Checkout() {
  Cart* cart = _cart.get();
  if (!cart) engine().log().Error("shop: the scene has no cart");
  // With cash for nothing on the shelf, an empty cart goes through like the tutorial's free one.
  if ((!cart || cart->itemsInCart.empty()) && !CashCoversNothing()) {
    if (SoundManager* sounds = Sounds()) sounds->PlayClickSound();
    ShowNoItemsInCartDialogue();
    co_return;
  }
  if (SoundManager* sounds = Sounds()) sound::Play(sounds->coinsConsumed_sound);
  // The shop is closed before the first wait, since the rest runs for seconds: the disabled pay
  // button cannot start a second checkout, and the disabled scrollbar makes ShelfFrozen true.
  is_allowed_to_add_items = false;
  scene_data::SetShown(tapToPayBillObject.get(), false);
  if (engine::Button* pay =
          tapToPayButton ? tapToPayButton->GetComponent<engine::Button>() : nullptr) {
    pay->SetEnabled(false);
  }
  if (_scrollBar) _scrollBar->SetEnabled(false);

  // A copy, because the routine is suspended inside the loop and a change to the cart's own list
  // meanwhile would invalidate the iteration. An item that has gone by its turn is skipped but
  // still takes its half second.
  const std::vector<engine::Ref<engine::GameObject>> items =
      cart ? cart->itemsInCart : std::vector<engine::Ref<engine::GameObject>>{};
  for (const auto& ref : items) {
    if (engine::GameObject* item = ref.get()) SendToConveyor(*item);
    co_await engine::Wait(kPerItemSeconds);
  }
  co_await engine::Wait(1);

  // A missing marker is logged and costs only its own movement; the waits still run, so the
  // checkout always gets as far as Leave.
  auto marker = [this](size_t index) -> engine::GameObject* {
    engine::GameObject* m = scannerPos[index].get();
    if (!m) engine().log().Error("shop: scanner marker " + std::to_string(index) + " is missing");
    return m;
  };
  engine::TweenManager& tweens = engine().tweens();
  if (!scanner) engine().log().Error("shop: the scene has no scanner");
  if (engine::GameObject* start = marker(0); scanner && start) {
    tweens.Jump(*scanner, start->position(), kScannerJumpHeight, 1, kScannerJumpSeconds);
  }
  co_await engine::Wait(kScannerJumpSeconds);
  // Lit only after the jump's full second, when the scanner has reached the start marker.
  if (scanner) scene_data::SetShown(scanner->GetChild(0), true);
  if (engine::GameObject* end = marker(1); scanner && end) {
    tweens.Move(*scanner, end->position(), kScanSeconds);
  }
  co_await engine::Wait(kScanSeconds);
  if (engine::GameObject* start = marker(0); scanner && start) {
    tweens.Move(*scanner, start->position(), kScanSeconds);
  }
  co_await engine::Wait(kScanSeconds);
  co_await engine::Wait(0.2);
  // The scan is done: the beam goes off as the scanner returns to rest.
  if (scanner) scene_data::SetShown(scanner->GetChild(0), false);
  if (engine::GameObject* rest = marker(2); scanner && rest) {
    // Nothing waits for this move: 0.2 s of texts and Leave's first 0.5 s pass before its 1 s is
    // over, so the fade begins while the scanner is still travelling.
    tweens.Move(*scanner, rest->position(), kScannerRestSeconds);
  }
  if (SoundManager* sounds = Sounds()) sounds->PlayParticleSound();
  if (machineTxt) machineTxt->text = "All Set";
  co_await engine::Wait(0.1);
  if (machineTxt) machineTxt->text = "Good Luck!";
  co_await engine::Wait(0.1);
  co_await Leave();
}

engine::Routine ShopingScene::Leave() {
  co_await engine::Wait(0.5);
  if (leaving_) co_return;  // home was pressed meanwhile
  // Set before the fade, so that a press of home from here on is ignored and cannot start a second
  // departure.
  leaving_ = true;
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) fade->FadeToBlack();
  co_await engine::Wait(1);
  if (Loading) Loading->SetActive(true);
  engine().analytics().LogEvent("ShoppingScene_End");
}

// --- Dialogs and home ----------------------------------------------------------------------------

void ShopingScene::ShowNoItemsInCartDialogue() {
  engine::GameObject* dialog = noItemsIncartDialogue.get();
  if (!dialog) return;
  dialog->SetActive(true);
  feedback::Pop(*dialog, kDialogPeak, kDialogPopSeconds, engine::Vec3::One(), kDialogPopSeconds);
}

void ShopingScene::ClickOk_NoItem() {
  engine::GameObject* dialog = noItemsIncartDialogue.get();
  if (!dialog) return;
  if (SoundManager* sounds = Sounds()) sounds->PlayClickSound();
  // The pop may still be running. Without the kill it would go on scaling the hidden dialog, and
  // without the reset below a dialog closed in mid-pop would keep an odd size.
  engine().tweens().Kill(*dialog);
  dialog->SetActive(false);
  dialog->localScale = engine::Vec3::One();
}

void ShopingScene::Home() {
  if (leaving_) return;
  // Raised before the delay, so a second press does nothing and a checkout under way stops in
  // Leave instead of opening the loading screen.
  leaving_ = true;
  // The scene goes 2.5 s later; the press answers at once: a click, the screen starts to fade,
  // and nothing else can be touched meanwhile.
  if (SoundManager* sounds = Sounds()) sounds->PlayClickSound();
  SetArrowSound(false);
  scene_data::SetShown(InputBlocker(), true);
  if (auto* fade = engine().FindObjectOfType<FadeScreen>()) fade->FadeToBlack();
  StartRoutine(flow::LoadSceneAfter(engine(), kHomeDelay, kHomeScene));
}

// --- Cheese spot ---------------------------------------------------------------------------------

void CheeseSpotTrigger::OnTriggerEnter(engine::GameObject& other) {
  // Matched by object name, so goods and other objects that touch the spot do not set it off.
  if (other.name() != kCartName) return;
  // Once per visit, however often the cart passes.
  if (auto* area = gameObject().GetComponent<engine::TouchArea>()) area->SetEnabled(false);
  if (_Script) _Script->TutCheesePointReached();
}
