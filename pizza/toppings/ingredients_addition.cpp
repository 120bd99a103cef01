/*
 * Leads the player through dressing a pizza: sauce, cheese, then toppings one bowl at a time.
 * Start sets the pictures for the chosen shape and queues the bowls. In each stage something jumps
 * in, is made usable and gets the moving hand; KetchupAdded, CheeseAdded and ItemAdded report a
 * stage as done and start the next. The front of selectedItemsList is the bowl on offer, and
 * WaitingThing works out the current task from the same state.
 */
#include "pizza/toppings/ingredients_addition.h"

#include <cstdint>
#include <string>

#include "core/flow/load_scene_after.h"
#include "core/scene_data.h"
#include "core/sound/sound_groups.h"
#include "core/sound/sound_manager.h"
#include "pizza/pieces/topping_rows.h"
#include "pizza/selection/pizza_rows.h"
#include "pizza/toppings/addon_drag.h"
#include "pizza/toppings/toppings_names.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/objects/weak_call.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"

namespace {

void SetTouchable(engine::GameObject& object, bool on) {
  if (auto* area = object.GetComponent<engine::TouchArea>()) area->SetEnabled(on);
}

// The handful a bowl holds: its first child.
AddonDrag* HandfulOf(engine::GameObject* bowl) {
  if (!bowl || bowl->childCount() == 0) return nullptr;
  return bowl->GetChild(0)->GetComponent<AddonDrag>();
}

// Puts the picture on the object at its natural size; a missing object or entry is logged.
void ShowPicture(engine::Engine& engine, engine::GameObject* object,
                 const std::vector<std::string>& pictures, int index, const char* what) {
  // The index is tested for being negative before the cast. With three pictures, 0 to 2 pass and 3
  // is logged, leaving the object's picture as it was.
  if (index < 0 || static_cast<size_t>(index) >= pictures.size()) {
    engine.log().Error(std::string("toppings ") + what + ": no picture " + std::to_string(index) +
                       " among " + std::to_string(pictures.size()));
    return;
  }
  auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
  if (!image) {
    engine.log().Error(std::string("toppings: no ") + what + " to show");
    return;
  }
  image->picture = pictures[static_cast<size_t>(index)];
  image->SetNativeSize();
}

}  // namespace

void IngredientsAddition::Start() {
  engine().analytics().LogEvent("IngredientsAddOnScene");
  const GameManager& game = GameManager::Instance();
  ShowPicture(engine(), pizza.get(), shapeSp, game.selectedShape, "pizza base");
  ShowPicture(engine(), ketchupObj.get(), ketchupSp, game.selectedShape, "sauce layer");
  StartRoutine(IntroduceKetchupBowl());
  if (SoundManager::instance) sound::Play(SoundManager::instance->bg_3);
  OfferBowls();
}

// Bowls that do not belong to the chosen pizza are hidden first, because the queue below takes
// whatever is still active. With no valid pizza chosen nothing is hidden here, and every active
// bowl is queued.
void IngredientsAddition::OfferBowls() {
  const int pizzaIndex = GameManager::Instance().selectedPizza;
  if (pizza_rows::IsPizza(pizzaIndex)) {
    engine().log().Info(pizza_rows::kPizzas[static_cast<size_t>(pizzaIndex)].logLine);
    for (size_t i = 0; i < toppingBowls.size() && i < topping_rows::kToppings.size(); ++i) {
      if (!topping_rows::kToppings[i].pizzas.Has(pizzaIndex))
        scene_data::SetShown(toppingBowls[i].get(), false);
    }
  }
  for (const Object& bowl : allItemsList) {
    if (!bowl || !bowl->activeSelf()) continue;
    // All handfuls start locked; OfferFirstQueued frees them one by one, which keeps the toppings
    // in list order.
    if (AddonDrag* handful = HandfulOf(bowl.get())) handful->is_dragable = false;
    selectedItemsList.push_back(bowl);
  }
}

void IngredientsAddition::RunHintFrom(const engine::GameObject& from, float delay) {
  engine::GameObject* hand = handIndicator.get();
  engine::GameObject* target = pizza.get();
  if (!hand || !target) {
    engine().log().Error("toppings: no hint hand or no pizza to point at");
    return;
  }
  // The hint loops without end, so the previous one must be killed or two movements would pull at
  // the same hand. The hand is then placed at the new start before its move is created.
  engine().tweens().Kill(*hand);
  hand->SetPosition(from.position());
  engine()
      .tweens()
      .Move(*hand, target->position(), kHintSeconds)
      .SetEase(engine::Ease::kLinear)
      .SetLoops(-1)
      .SetDelay(delay);
  hand->SetActive(true);
}

engine::Routine IngredientsAddition::IntroduceKetchupBowl() {
  co_await engine::Wait(1);
  // Looked up after the wait, since either object may have gone during that second.
  engine::GameObject* bowl = ketchupBowl.get();
  engine::GameObject* to = ketchupBowlPos.get();
  if (!bowl || !to) {
    engine().log().Error("toppings: the sauce bowl or its landing place is missing");
    co_return;
  }
  engine()
      .tweens()
      .Jump(*bowl, to->position(), kJumpHeight, 1, kJumpSeconds)
      .OnComplete(engine::WeakCall(*this, &IngredientsAddition::KetchupBowlLanded));
}

// The bowl becomes touchable only once it has landed, so it cannot be grabbed in mid-jump, and the
// hint starts from its final place.
void IngredientsAddition::KetchupBowlLanded() {
  engine::GameObject* bowl = ketchupBowl.get();
  if (!bowl) return;
  SetTouchable(*bowl, true);
  RunHintFrom(*bowl);
}

void IngredientsAddition::KetchupAdded() {
  StartRoutine(AfterKetchup());
}

engine::Routine IngredientsAddition::AfterKetchup() {
  co_await engine::Wait(1.5);
  engine::GameObject* grater = cheeseCutter.get();
  engine::GameObject* to = cheeseCutterPos.get();
  if (!grater || !to) {
    engine().log().Error("toppings: the grater or its landing place is missing");
    co_return;
  }
  engine().tweens().Jump(*grater, to->position(), kJumpHeight, 1, kJumpSeconds);
  co_await engine::Wait(1);
  // The reference is read again rather than the pointer taken before the wait, which would dangle
  // if the grater had been destroyed meanwhile.
  if (!cheeseCutter) co_return;
  SetTouchable(*cheeseCutter, true);
  RunHintFrom(*cheeseCutter, 0.5f);
}

void IngredientsAddition::CheeseAdded() {
  StartRoutine(AfterCheese());
}

engine::Routine IngredientsAddition::AfterCheese() {
  co_await engine::Wait(1.5);
  // Bowl, slot and topping row share one index. Hidden bowls are moved too, unseen, and a missing
  // bowl or slot costs only that one topping its jump.
  for (size_t i = 0; i < topping_rows::kToppings.size(); ++i) {
    engine::GameObject* bowl = i < toppingBowls.size() ? toppingBowls[i].get() : nullptr;
    engine::GameObject* to = i < toppingSlots.size() ? toppingSlots[i].get() : nullptr;
    if (!bowl || !to) {
      engine().log().Error(std::string("toppings: the ") + topping_rows::kToppings[i].name +
                           " bowl or its slot is missing");
      continue;
    }
    engine().tweens().Jump(*bowl, to->position(), kJumpHeight, 1, kJumpSeconds);
  }
  // The hint takes the bowl's position at the moment it starts, so the offer waits until 1.2 s
  // after the jumps began.
  co_await engine::Wait(1.2);
  OfferFirstQueued();
}

void IngredientsAddition::OfferFirstQueued() {
  if (selectedItemsList.empty()) return;
  engine::GameObject* bowl = selectedItemsList.front().get();
  AddonDrag* handful = HandfulOf(bowl);
  if (!handful) {
    engine().log().Error("toppings: the next bowl has no handful");
    return;
  }
  handful->is_dragable = true;
  RunHintFrom(*bowl);
}

void IngredientsAddition::ItemAdded() {
  if (count < INT32_MAX) ++count;
  // Hidden before the next offer, which shows the hand again; the other way round the new hint
  // would vanish at once.
  scene_data::SetShown(handIndicator.get(), false);
  engine().log().Info("HandIndFalse");
  // The first topping makes the count 1; the second makes it 2, brings up the button and starts
  // the count again from 0.
  if (count >= 2) {
    scene_data::SetShown(NextBtn.get(), true);
    count = 0;
  }
  // The used bowl must leave the queue first, or it would be offered again.
  if (!selectedItemsList.empty()) selectedItemsList.erase(selectedItemsList.begin());
  OfferFirstQueued();
}

namespace {
bool Touchable(const engine::GameObject* object) {
  const auto* area = object ? object->GetComponent<engine::TouchArea>() : nullptr;
  return area && area->enabled() && object->activeInHierarchy();
}
}  // namespace

// The sauce bowl is asked first, then the grater, so each of these stages counts as over once its
// object is hidden or its touch area is off. Between stages, while things are still jumping in,
// the result is null.
engine::GameObject* IngredientsAddition::WaitingThing() const {
  if (Touchable(ketchupBowl.get())) return ketchupBowl.get();
  if (Touchable(cheeseCutter.get())) return cheeseCutter.get();
  if (selectedItemsList.empty()) return nullptr;
  engine::GameObject* bowl = selectedItemsList.front().get();
  const AddonDrag* handful = HandfulOf(bowl);
  return handful && handful->is_dragable ? bowl : nullptr;
}

int IngredientsAddition::WaitingStep() const {
  const engine::GameObject* thing = WaitingThing();
  if (!thing) return -1;
  if (thing == ketchupBowl.get()) return 0;
  if (thing == cheeseCutter.get()) return 1;
  // Grows by one with each topping used, but bowls that were never queued count as well: with 8
  // bowls listed and 5 queued, the first topping is step 2 + 8 - 5 = 5 and the next is 6.
  return 2 + static_cast<int>(allItemsList.size() - selectedItemsList.size());
}

void IngredientsAddition::HintAgain() {
  if (const engine::GameObject* thing = WaitingThing()) RunHintFrom(*thing);
}

void IngredientsAddition::Home() {
  StartRoutine(WaitHome());
}

engine::Routine IngredientsAddition::WaitHome() {
  // Hands back the delayed load's own routine, so this method is a plain function and not a
  // coroutine itself.
  return flow::LoadSceneAfter(engine(), kHomeDelaySeconds, toppings::names::kHomeScene);
}
