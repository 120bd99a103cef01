#pragma once

#include "core/scene_names.h"

// Names of the scene's objects that players and tests look for.
namespace shop::names {
inline constexpr const char* kScene = scene_names::kGroceryShop;
inline constexpr const char* kNextScene = scene_names::kDoughMaking;
inline constexpr const char* kShelf = "Shelf";
inline constexpr const char* kShelfContent = "ShelfContent";
inline constexpr const char* kCart = "Cart";
inline constexpr const char* kCheckout = "CheckoutCounter";
inline constexpr const char* kMachineText = "MachineText";
inline constexpr const char* kCashAmount = "CashAmount";
inline constexpr const char* kScrollHint = "ScrollHint";
inline constexpr const char* kScrollHintFrom = "ScrollHintFrom";
inline constexpr const char* kScrollHintTo = "ScrollHintTo";
inline constexpr const char* kCheeseHint = "CheeseHint";
inline constexpr const char* kPayHint = "PayHint";
inline constexpr const char* kPayHintFrom = "PayHintFrom";
inline constexpr const char* kPayHintTo = "PayHintTo";
inline constexpr const char* kTapToPay = "TapToPay";
inline constexpr const char* kCheeseSpot = "CheeseSpot";
inline constexpr const char* kInputBlocker = "InputBlocker";
inline constexpr const char* kNoItemsDialog = "NoItemsDialogue";
inline constexpr const char* kNoItemsOk = "NoItemsOkButton";
inline constexpr const char* kDialogues = "Dialogues";
inline constexpr const char* kNoCashDialog = "InsufficientCashDialogue";
inline constexpr const char* kNoCashClose = "NoCashCloseButton";
inline constexpr const char* kLeftArrow = "LeftArrow";
inline constexpr const char* kRightArrow = "RightArrow";
inline constexpr const char* kHome = "HomeButton";
inline constexpr const char* kLoading = "LoadingScreen";
// The path of the shelf's items: kShelfItems + the item's name ("Cheese"). The text of its price
// tag is the object named the item's name + kPriceLabelSuffix ("CheesePriceLabel").
inline constexpr const char* kShelfItems = "Canvas/Shelf/ShelfContent/";
inline constexpr const char* kPriceLabelSuffix = "PriceLabel";
}  // namespace shop::names
