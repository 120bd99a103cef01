// Plays the grocery shop as a child would. On the first visit the hint hands lead: follow the
// scroll hand along the shelf until the cart reaches the cheese, carry the cheese into the cart,
// tap the checkout the hand points at. On later visits: scroll once (which opens the shelf),
// carry a few different items the cash covers into the cart, reading the price tags and the cash
// counter, then tap the checkout (also with an empty cart when the "Tap to pay!" prompt says the
// cash covers nothing). Only presses, drags and releases at objects' screen points.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/autoplay/player.h"
#include "core/pref_keys.h"
#include "pizza/shop/shop_names.h"
#include "pizza/shop/shoping_item.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"

namespace sim::autoplay {

namespace {

namespace names = shop::names;
using engine::GameObject;
using engine::Vec2;

constexpr double kLookSeconds = 1.0;
constexpr double kStrokeSeconds = 0.5;
constexpr double kSettleSeconds = 5;
constexpr size_t kItemsToBuy = 3;
constexpr double kDeadEndSeconds = 20;

GameObject* Shown(engine::Engine& engine, std::string_view path) {
  GameObject* object = engine.Find(path);
  return object && object->activeInHierarchy() ? object : nullptr;
}

bool OnScreen(Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x <= engine::Engine::kScreenSize.x &&
         point.y <= engine::Engine::kScreenSize.y;
}

// What a finger could touch: on the screen, and nothing else in the way.
bool CanTouch(Player& player, const GameObject& object) {
  return OnScreen(player.host().ScreenPointOf(object)) && player.Reachable(object);
}

// The number a label shows ("$ 10", "185", "-5", a balance of ten digits); "Free" reads as 0.
std::optional<long long> NumberOn(const GameObject* label) {
  const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
  if (!text) return std::nullopt;
  if (text->text == "Free") return 0;
  std::string digits;
  bool negative = false;
  for (char c : text->text) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
    } else if (c == '-' && digits.empty()) {
      negative = true;
    }
  }
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  const long long value = std::stoll(digits);
  return negative ? -value : value;
}

bool IsShopItem(const GameObject& object) {
  return object.GetComponent<ShopingItem>() != nullptr;
}

std::vector<const GameObject*> ShopItemsUnder(const GameObject* parent) {
  std::vector<const GameObject*> items;
  for (size_t i = 0; parent && i < parent->childCount(); ++i) {
    const GameObject* child = parent->GetChild(i);
    if (IsShopItem(*child)) items.push_back(child);
  }
  return items;
}

bool Tap(Player& player, std::string_view path) {
  GameObject* object = player.engine().Find(path);
  if (!object || !CanTouch(player, *object)) return false;
  player.host().Tap(*object);
  return true;
}

// Watches the shelf roll on after a swipe until it stands still.
void WaitForShelfToSettle(Player& player) {
  const GameObject* content = player.engine().Find(names::kShelfContent);
  if (!content) return;
  const double until = player.engine().time().time + kSettleSeconds;
  float last = content->position().x;
  int still = 0;
  while (still < 2 && player.engine().time().time < until) {
    player.host().Frame();
    const float now = content->position().x;
    still = std::abs(now - last) < 1e-4f ? still + 1 : 0;
    last = now;
  }
}

// Swipes the shelf the way the scroll hand slides.
bool FollowScrollHint(Player& player) {
  engine::Engine& engine = player.engine();
  const GameObject* from = engine.Find(names::kScrollHintFrom);
  const GameObject* to = engine.Find(names::kScrollHintTo);
  const GameObject* shelf = engine.Find(names::kShelf);
  if (!from || !to || !shelf) return false;
  const Vec2 start = player.host().ScreenPointOf(*from);
  const GameObject* under = engine::Input::HitTest(engine, start);
  if (!under || !under->IsChildOf(*shelf)) return false;
  player.host().DragBetween(start, player.host().ScreenPointOf(*to), kStrokeSeconds);
  WaitForShelfToSettle(player);
  return true;
}

// Picks the item up, carries it over the cart, pauses there and lets go.
bool CarryToCart(Player& player, const GameObject& item) {
  const GameObject* cart = player.engine().Find(names::kCart);
  if (!cart || !CanTouch(player, item)) return false;
  player.Carry(item, *cart);
  return true;
}

// The leftmost item on show that is not in the cart yet and that the cash covers.
const GameObject* NextItemToBuy(Player& player) {
  engine::Engine& engine = player.engine();
  const std::optional<long long> cash = NumberOn(engine.Find(names::kCashAmount));
  if (!cash) return nullptr;
  std::vector<std::string> inCart;
  for (const GameObject* item : ShopItemsUnder(engine.Find(names::kCart))) {
    inCart.push_back(item->name());
  }
  const GameObject* best = nullptr;
  float bestX = 0;
  for (const GameObject* item : ShopItemsUnder(engine.Find(names::kShelfContent))) {
    if (std::find(inCart.begin(), inCart.end(), item->name()) != inCart.end()) continue;
    const std::optional<long long> price =
        NumberOn(engine.Find(item->name() + names::kPriceLabelSuffix));
    if (!price || *price > *cash || !CanTouch(player, *item)) continue;
    const float x = player.host().ScreenPointOf(*item).x;
    if (!best || x < bestX) {
      best = item;
      bestX = x;
    }
  }
  return best;
}

// A dialog is read once it has popped up and stopped moving.
bool Settled(engine::Engine& engine, const GameObject& dialog) {
  return !engine.tweens().IsTweening(dialog) && std::abs(dialog.localScale.x - 1) < 1e-3f;
}

}  // namespace

bool PlayGroceryShop(Player& player) {
  engine::Engine& engine = player.engine();
  if (player.sceneSeconds() < kLookSeconds || Shown(engine, names::kLoading)) return false;
  if (GameObject* noCash = Shown(engine, names::kNoCashDialog)) {
    return Settled(engine, *noCash) && Tap(player, names::kNoCashClose);
  }
  if (Shown(engine, names::kNoItemsDialog)) return Tap(player, names::kNoItemsOk);
  if (Shown(engine, names::kInputBlocker)) return false;
  // Paid: the goods have gone onto the conveyor belt.
  if (!ShopItemsUnder(engine.Find(names::kCheckout)).empty()) return false;

  if (Shown(engine, names::kPayHint)) return Tap(player, names::kCheckout);
  if (Shown(engine, names::kCheeseHint)) {
    const GameObject* cheese = engine.Find(std::string(names::kShelfItems) + "Cheese");
    return cheese && CarryToCart(player, *cheese);
  }
  if (Shown(engine, names::kScrollHint)) {
    // A tutorial that a saved game out of its range left with no cheese spot to reach (a visit
    // count below one with a later step) leads nowhere: the child goes home and comes back, and
    // each visit counts, until the shop plays as a later visit does.
    const GameObject* spot = engine.Find(names::kCheeseSpot);
    const bool tutorial = engine.preferences().GetInt(prefs::kTutCount) <= 1;
    if (tutorial && (!spot || !spot->activeInHierarchy()) &&
        player.sceneSeconds() > kDeadEndSeconds) {
      return Tap(player, names::kHome);
    }
    return FollowScrollHint(player);
  }

  const bool firstVisit = engine.preferences().GetInt(prefs::kTutCount) <= 1;
  if (firstVisit) return false;  // the hands lead the way
  const size_t inCart = ShopItemsUnder(engine.Find(names::kCart)).size();
  if (inCart < kItemsToBuy) {
    if (const GameObject* item = NextItemToBuy(player)) return CarryToCart(player, *item);
  }
  // Done shopping, or nothing on the shelf that the cash covers: the prompt shows the way on.
  return (inCart > 0 || Shown(engine, names::kTapToPay)) && Tap(player, names::kCheckout);
}

}  // namespace sim::autoplay
