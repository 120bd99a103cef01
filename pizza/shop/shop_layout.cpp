#include "pizza/shop/shop_layout.h"
#include "pizza/shop/shop_names.h"

#include <array>
#include <functional>
#include <string>

#include "core/idle/hint_hand.h"
#include "core/idle/spin.h"
#include "core/layout/scene_kit.h"
#include "core/layout/scene_opening.h"
#include "core/menu/in_game_menu_layout.h"
#include "core/pref_keys.h"
#include "pizza/shop/cart.h"
#include "pizza/shop/press_and_hold.h"
#include "pizza/shop/shelf_arrow.h"
#include "pizza/shop/shop.h"
#include "pizza/shop/shoping_item.h"
#include "pizza/shop/shoping_scene.h"
#include "platform/engine.h"
#include "platform/input/touch_area.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/scrollbar.h"

using engine::Vec2;
using layout::GameObject;
using layout::Marker;
namespace names = shop::names;

namespace {

using Item = ShopingItem::pizzaItem;

struct Goods {
  const char* name;
  Item kind;
  int price;
  const char* picture;
};

// The shelf from left to right. The cheese is the tutorial's item; its place decides where the
// cart stands (see kCartX).
constexpr std::array<Goods, 10> kShelf = {{
    {"Pepperoni", Item::pepperoni, 10, "shop_item_pepperoni"},
    {"Capsicum", Item::capsicum, 5, "shop_item_capsicum"},
    {"Olive", Item::olive, 5, "shop_item_olive"},
    {"Mushroom", Item::mushroom, 10, "shop_item_mushroom"},
    {"Cheese", Item::cheese, 10, "shop_item_cheese"},
    {"Onion", Item::onion, 5, "shop_item_onion"},
    {"CornFlour", Item::cornFlour, 5, "shop_item_corn_flour"},
    {"Yeast", Item::yeast, 5, "shop_item_yeast"},
    {"Salt", Item::salt, 5, "shop_item_salt"},
    {"Oil", Item::oil, 10, "shop_item_oil"},
}};
constexpr size_t kCheeseSlot = 4;

// --- Geometry, in design pixels from the screen's centre -----------------------------------------

// The shelf: a window the width of the screen onto a strip twice as long.
constexpr float kShelfY = 170;
constexpr Vec2 kViewport{1920, 500};
constexpr Vec2 kContent{3840, 500};
constexpr float kSlack = kContent.x - kViewport.x;
constexpr float kFirstSlotX = -1620, kSlotSpacing = 360;
constexpr float kItemY = 40, kTagY = -140;
// The scrollbar and the arrows along the shelf's foot: their finger-sized touch boxes end below
// the price tags, so a press on a price never moves the shelf.
constexpr float kControlsY = kShelfY - kViewport.y / 2 + 5;
constexpr Vec2 kItemArea{200, 200};
// Lifts a carried item clear of the finger.
constexpr Vec2 kCarryOffset{0, -80};
// The canvas lies at depth 0, this far in front of the camera.
constexpr float kCanvasDepth = 10;

// Where the strip's centre lies, relative to the window's, at a scroll value.
constexpr float ContentXAt(float value) {
  return kContent.x / 2 - kViewport.x / 2 - value * kSlack;
}
constexpr float SlotX(size_t slot) {
  return kFirstSlotX + kSlotSpacing * static_cast<float>(slot);
}
// The shelf slides in from here to its left end when the scene opens.
constexpr float kIntroStartValue = 0.25f;

// The cart stands just left of the cheese where the tutorial stops the shelf.
constexpr Vec2 kCartArea{400, 300};
constexpr float kCartY = -330;
constexpr float kCartX = ContentXAt(ShopingScene::kCheeseBesideCart) + SlotX(kCheeseSlot) - 80;
// The cheese spot hangs from the shelf down to the cart's height and has just rolled into the
// cart's area when the shelf stands at the tutorial's value: it fires a moment before.
constexpr Vec2 kSpotArea{60, 200};
constexpr float kSpotScreenX = kCartX + kCartArea.x / 2 + kSpotArea.x / 2 - 10;
constexpr float kSpotX = kSpotScreenX - ContentXAt(ShopingScene::kCheeseBesideCart);

constexpr Vec2 kCounterAt{520, -400};
constexpr std::array<Vec2, 3> kBeltSlots = {{{-240, 195}, {-80, 195}, {80, 195}}};

// A full-screen layer that catches every touch; dim dims what lies beneath.
GameObject& TouchBlocker(layout::SceneKit& kit, GameObject& parent, std::string name, float dim) {
  GameObject& layer = kit.FullScreen(parent, std::move(name), "fade_black");
  auto& image = *layer.GetComponent<engine::Image>();
  image.color = {1, 1, 1, dim};
  image.raycastTarget = true;
  return layer;
}

struct ShelfParts {
  GameObject* content = nullptr;
  engine::ScrollView* view = nullptr;
  engine::Scrollbar* bar = nullptr;
  GameObject* cheeseSpot = nullptr;
};

ShelfParts BuildShelf(layout::SceneKit& kit, GameObject& canvas, ShopingScene& scene,
                      GameObject& cartObject, bool firstVisit) {
  engine::Engine& engine = kit.engine();
  ShelfParts parts;
  GameObject& shelf = engine.CreateObject(names::kShelf, &canvas);
  shelf.localPosition = {0, kShelfY, 0};
  GameObject& content = kit.Picture(shelf, names::kShelfContent, "shop_shelf",
                                    {ContentXAt(kIntroStartValue), 0}, kContent);
  auto& strip = *content.GetComponent<engine::Image>();
  strip.size = kContent;
  strip.raycastTarget = true;  // a finger anywhere on the strip drags it
  auto& view = shelf.AddComponent<engine::ScrollView>();
  view.content = content;
  view.viewportSize = kViewport;
  view.contentSize = kContent;

  for (size_t slot = 0; slot < kShelf.size(); ++slot) {
    const Goods& goods = kShelf[slot];
    const float x = SlotX(slot);
    kit.Picture(content, std::string(goods.name) + "Goods", goods.picture, {x, kItemY}, kItemArea);
    GameObject& tag = kit.Picture(content, std::string(goods.name) + "Price", "shop_price_tag",
                                  {x, kTagY}, {130, 60});
    const bool free = firstVisit && slot == kCheeseSlot;
    kit.Label(tag, std::string(goods.name) + names::kPriceLabelSuffix,
              free ? "Free" : "$ " + std::to_string(goods.price), {0, -2}, 40, layout::kInk,
              {120, 50});

    GameObject& itemObject =
        kit.Picture(content, goods.name, goods.picture, {x, kItemY}, kItemArea);
    itemObject.GetComponent<engine::Image>()->SetEnabled(false);
    // Locked until the scene opens the shelf.
    itemObject.AddComponent<engine::TouchArea>(kItemArea).SetEnabled(false);
    auto& item = itemObject.AddComponent<ShopingItem>();
    item._shopingScript = scene;
    item._scrollRect = view;
    item.cart = cartObject;
    item.itemName = goods.kind;
    item.price = goods.price;
    item.offsetValue = kCarryOffset;
    item.screenPoint = {0, 0, kCanvasDepth};
    item.is_dragable = false;
    if (slot == kCheeseSlot) scene.cheeseItem = item;
  }

  GameObject& spot = engine.CreateObject(names::kCheeseSpot, &content);
  spot.localPosition = {kSpotX, kCartY - kShelfY, 0};
  spot.AddComponent<engine::TouchArea>(kSpotArea);
  spot.AddComponent<CheeseSpotTrigger>()._Script = scene;
  spot.SetActive(false);

  GameObject& barObject =
      kit.Picture(canvas, "ShelfScrollbar", "shop_scroll_track", {0, kControlsY}, {1500, 26});
  auto& track = *barObject.GetComponent<engine::Image>();
  track.raycastTarget = true;
  // A thin track, but a finger-sized strip to grab it by.
  track.minimumHitSize = {0, layout::kMinimumTouchSize};
  auto& bar = barObject.AddComponent<engine::Scrollbar>();
  bar.handle = kit.Picture(barObject, "Handle", "shop_scroll_handle", {0, 0}, {200, 26});
  view.horizontalScrollbar = bar;
  view.onValueChanged.Bind(scene, &ShopingScene::ScrolledSecTime);

  parts.content = &content;
  parts.view = &view;
  parts.bar = &bar;
  parts.cheeseSpot = &spot;
  return parts;
}

GameObject& BuildCart(layout::SceneKit& kit, GameObject& canvas, ShopingScene& scene) {
  GameObject& cartObject =
      kit.Picture(canvas, names::kCart, "shop_cart", {kCartX, kCartY}, {400, 320});
  cartObject.AddComponent<engine::TouchArea>(kCartArea);
  auto& cart = cartObject.AddComponent<Cart>();
  cart._shopingScript = scene;
  // Inside the basket, high enough that the goods stand out over its front's rim (80 above the
  // cart's centre) by most of their height: a bought item (160 tall in the cart) shows whole but
  // for its foot.
  const Vec2 places[] = {{-90, 125}, {-30, 140}, {30, 130}, {90, 125}, {0, 145}};
  int index = 0;
  for (Vec2 at : places) {
    cart.randomPositions.emplace_back(Marker(cartObject, "Place" + std::to_string(index++), at));
  }
  // Drawn over whatever lands in the basket.
  kit.Picture(cartObject, "CartFront", "shop_cart_front", {0, 0}, {400, 320});
  scene._cart = cart;
  return cartObject;
}

void BuildCheckout(layout::SceneKit& kit, GameObject& canvas, ShopingScene& scene) {
  GameObject& counter = kit.Button(canvas, names::kCheckout, "shop_checkout_counter", kCounterAt,
                                   {760, 240}, scene, &ShopingScene::TapToPayBill);
  kit.Picture(counter, "Conveyor", "shop_conveyor", {-80, 150}, {560, 60});
  for (size_t i = 0; i < kBeltSlots.size(); ++i) {
    scene.conveyerBeltPositions.emplace_back(
        Marker(counter, "BeltSlot" + std::to_string(i), kBeltSlots[i]));
  }
  scene.tapToPayButton = counter;

  // The till stands on the counter's right end, a part of it, below the right arrow.
  GameObject& machine = kit.Picture(counter, "CashMachine", "shop_cash_machine",
                                    Vec2{825, -245} - kCounterAt, {250, 220});
  scene.machineTxt = *kit.Label(machine, names::kMachineText, "$ 0", {0, 50}, 40,
                                {0.55f, 1.0f, 0.55f, 1}, {214, 56})
                          .GetComponent<engine::Text>();

  const Vec2 scanRest{680, -150};
  GameObject& scanner = kit.Picture(canvas, "Scanner", "shop_scanner", scanRest, {130, 110});
  kit.Picture(scanner, "Beam", "shop_scanner_beam", {0, -80}, {70, 110}).SetActive(false);
  scene.scanner = scanner;
  scene.scannerPos = {Marker(canvas, "ScanStart", {260, -150}),
                      Marker(canvas, "ScanEnd", {620, -150}), Marker(canvas, "ScanRest", scanRest)};

  GameObject& prompt =
      kit.Picture(canvas, names::kTapToPay, "shop_tap_to_pay", {430, -450}, {360, 90});
  kit.Label(prompt, "TapToPayLabel", "Tap to pay!", {0, 0}, 44, layout::kInk, {330, 70});
  prompt.SetActive(false);
  scene.tapToPayBillObject = prompt;
}

void BuildArrows(layout::SceneKit& kit, GameObject& canvas, ShopingScene& scene) {
  const float y = kControlsY;
  struct Arrow {
    const char* name;
    const char* picture;
    float x;
    void (ShopingScene::*down)();
    void (ShopingScene::*up)();
  };
  const Arrow arrows[] = {
      {names::kLeftArrow, "shop_arrow_left", -880, &ShopingScene::LeftDown, &ShopingScene::LeftUp},
      {names::kRightArrow, "shop_arrow_right", 880, &ShopingScene::RightDown,
       &ShopingScene::RightUp},
  };
  for (const Arrow& a : arrows) {
    GameObject& arrow = kit.Button(canvas, a.name, a.picture, {a.x, y}, {110, 110});
    auto& hold = arrow.AddComponent<PressAndHold>();
    hold.onDown.Bind(scene, a.down);
    hold.onUp.Bind(scene, a.up);
    auto& look = arrow.AddComponent<ShelfArrow>();
    look._shopingScript = scene;
    look.right = a.down == &ShopingScene::RightDown;
    if (!look.right) scene.leftBtn = *arrow.GetComponent<engine::Button>();
  }
}

GameObject& HintHandAt(layout::SceneKit& kit, GameObject& canvas, const char* name,
                       GameObject& from, GameObject& to) {
  GameObject& hand = kit.Picture(canvas, name, "hand", {0, 0}, {140, 160});
  // The fingertip is the hand's point.
  hand.GetComponent<engine::Image>()->pivot = {0.34f, 0.94f};
  auto& hint = hand.AddComponent<HintHand>();
  hint.from = from;
  hint.to = to;
  hand.SetActive(false);
  return hand;
}

// Both dialogs close the same way: the same OK button at the same place on their cards.
template <class... Binding>
GameObject& DialogCloseButton(layout::SceneKit& kit, GameObject& card, const char* name,
                              Binding&&... binding) {
  return kit.Button(card, name, "shop_btn_ok", {0, -160}, {220, 110},
                    std::forward<Binding>(binding)...);
}

void BuildDialogs(layout::SceneKit& kit, GameObject& canvas, ShopingScene& scene, Shop& shop) {
  GameObject& empty = TouchBlocker(kit, canvas, names::kNoItemsDialog, 0.45f);
  GameObject& emptyPanel =
      kit.Picture(empty, "Panel", "shop_dialog_empty_cart", {0, 0}, {760, 480});
  kit.Label(emptyPanel, "Message", "Your cart is empty!", {0, 130}, 60, layout::kInk, {700, 90});
  DialogCloseButton(kit, emptyPanel, names::kNoItemsOk, scene, &ShopingScene::ClickOk_NoItem);
  empty.SetActive(false);
  scene.noItemsIncartDialogue = empty;

  GameObject& layer = TouchBlocker(kit, canvas, names::kDialogues, 0.45f);
  GameObject& noCash =
      kit.Picture(layer, names::kNoCashDialog, "shop_dialog_no_cash", {0, 0}, {760, 480});
  kit.Label(noCash, "Message", "Not enough cash!", {0, 130}, 60, layout::kInk, {700, 90});
  DialogCloseButton(kit, noCash, names::kNoCashClose, shop, &Shop::CloseDialogue, noCash);
  noCash.localScale = shop.smallScale;
  noCash.SetActive(false);
  layer.SetActive(false);
  shop.dialogues = layer;
  shop.insufficientCashDialogue = noCash;
}

}  // namespace

void BuildShopScene(engine::Engine& engine) {
  layout::SceneKit kit(engine);
  GameObject& canvas = layout::BeginScene(kit, "shop_bg");

  auto& scene = engine.CreateObject("ShopingScene").AddComponent<ShopingScene>();
  auto& shop = engine.CreateObject("Shop").AddComponent<Shop>();
  // The first visit's cheese is free; the tag says so.
  const bool firstVisit = engine.preferences().GetInt(prefs::kTutCount) < 1;

  GameObject& cartObject = BuildCart(kit, canvas, scene);
  BuildCheckout(kit, canvas, scene);
  const ShelfParts shelf = BuildShelf(kit, canvas, scene, cartObject, firstVisit);
  scene.mainBg = *shelf.content;
  scene.scrollContent = *shelf.content;
  scene._scrollRect = *shelf.view;
  scene._scrollBar = *shelf.bar;
  scene.cheeseSpotCollider = *shelf.cheeseSpot;
  // The strip's centre at its two ends: the arrows' limits and the two slides' targets.
  scene.bg_min = Marker(canvas, "ShelfLeftEnd", {ContentXAt(0), kShelfY});
  scene.bg_max = Marker(canvas, "ShelfRightEnd", {ContentXAt(1), kShelfY});
  scene.scrollContentPos = scene.bg_min;
  scene.scrollContentEndPos = scene.bg_max;
  BuildArrows(kit, canvas, scene);

  kit.Button(canvas, names::kHome, "btn_home", {-850, 450}, {180, 180}, scene, &ShopingScene::Home);
  // Left of the settings button, which keeps the corner it has in every scene.
  GameObject& cash =
      kit.Picture(canvas, "CashCounter", "shop_cash_counter", {480, 470}, {320, 110});
  kit.Label(cash, names::kCashAmount, "", {40, 0}, 60, layout::kInk, {200, 80});
  // The counter's coin turns like a real one, so the cash reads as money to a child.
  kit.Picture(cash, "Coin", "coin", {-102, 0}, {92, 92}).AddComponent<Rotate>();
  shop.cashObject = cash;

  GameObject& scrollFrom = Marker(canvas, names::kScrollHintFrom, {500, 210});
  GameObject& scrollTo = Marker(canvas, names::kScrollHintTo, {-300, 210});
  // The pay hand taps the counter right of its "Tap to pay!" label and stays clear of the
  // screen's edge (the hand hangs 150 below its fingertip and reaches 92 to its right).
  GameObject& payFrom = Marker(canvas, names::kPayHintFrom, {700, -230});
  GameObject& payTo =
      Marker(*scene.tapToPayButton, names::kPayHintTo, Vec2{760, -360} - kCounterAt);
  GameObject& cheese = scene.cheeseItem->gameObject();
  scene.indicators = {
      HintHandAt(kit, canvas, names::kScrollHint, scrollFrom, scrollTo),
      HintHandAt(kit, canvas, names::kCheeseHint, cheese, cartObject),
      HintHandAt(kit, canvas, names::kPayHint, payFrom, payTo),
  };

  // Shown while the shelf slides by itself, so that nothing can be touched.
  scene.raycastSets = {TouchBlocker(kit, canvas, names::kInputBlocker, 0)};
  BuildDialogs(kit, canvas, scene, shop);
  scene.Loading = kit.LoadingPanel(names::kNextScene);
  layout::AddInGameMenu(kit);
  kit.Fade();
}
