#pragma once

#include <array>

#include "pizza/pieces/topping_rows.h"
#include "pizza/toppings/addon_drag.h"
#include "pizza/toppings/ingredients_addition.h"

namespace toppings {

// The toppings that the scene's controller and handfuls also keep in fields of their own: the
// handful's flag, the bowl, its landing slot and the pieces on the pizza. The scene fills them
// from the same objects as its lists by topping index, which are what it plays from; a topping
// with no fields here needs none.
struct ToppingFields {
  int topping;  // its row
  bool AddonDrag::*flag;
  IngredientsAddition::Object IngredientsAddition::*bowl;
  IngredientsAddition::Object IngredientsAddition::*slot;
  IngredientsAddition::Object IngredientsAddition::*onPizza;
};

using A = IngredientsAddition;
using D = AddonDrag;
using topping_rows::IndexOf;

inline constexpr std::array<ToppingFields, 21> kFields{{
    {IndexOf("Olives"), &D::is_olive, &A::oliveBowl, &A::oliveBowlPos, &A::olivesObj},
    {IndexOf("Capsicum"), &D::is_capsicum, &A::capsicumBowl, &A::capsicumBowlPos, &A::capsicumObj},
    {IndexOf("Pepperoni"), &D::is_peproni, &A::peproniBowl, &A::peproniBowlPos, &A::peproniObj},
    {IndexOf("Mushrooms"), &D::is_mushroom, &A::mushroomBowl, &A::mushroomBowlPos, &A::mushroomObj},
    {IndexOf("Onion"), &D::isOnion, &A::onionBowl, &A::onionPos, &A::onionObj},
    {IndexOf("HawaiianPepperoni"), &D::is_HawaiianPeperoni, &A::HawaiianPeperoniBowl,
     &A::HawaiianPeperoniBowlPos, &A::HawaiianPeperoniObj},
    {IndexOf("HawaiianTomato"), &D::is_HawaiianTomatto, &A::HawaiianTomatoBowl,
     &A::HawaiianTomatoPos, &A::HawaiianTomatoObj},
    {IndexOf("HawaiianOlives"), &D::is_HawaiianOlive, &A::HawaiianOliveBowl, &A::HawaiianOlivePos,
     &A::HawaiianOliveObj},
    {IndexOf("HawaiianMiniOlives"), &D::is_HawaiianMiniOlive, &A::HawaiianMiniOliveBowl,
     &A::HawaiianMiniOlivePos, &A::HawaiianMiniOliveObj},
    {IndexOf("SupremePepperoni"), &D::is_PeperoniSupreme, &A::PeperoniSupremeBowl,
     &A::PeperoniSupremePos, &A::PeperoniSupremeObj},
    {IndexOf("SupremeLeaves"), &D::is_LeavesSupreme, &A::LeavesSupremeBowl, &A::LeavesSupremePos,
     &A::LeavesSupremeObj},
    {IndexOf("SupremeOlives"), &D::is_OlivesSupreme, &A::OlivesSupremeBowl, &A::OlivesSupremePos,
     &A::OlivesSupremeObj},
    {IndexOf("SupremeMiniOlives"), &D::is_MiniOlivesSupreme, &A::MiniOlivesSupremeBowl,
     &A::MiniOlivesSupremePos, &A::MiniOlivesSupremeObj},
    {IndexOf("SupremeCapsicum"), &D::is_CapsicumSupreme, &A::CapsicumSupremeBowl,
     &A::CapsicumSupremePos, &A::CapsicumSupremeObj},
    {IndexOf("TexanOlives"), &D::is_OlivesTexan, &A::OlivesTexanBowl, &A::OlivesTexanPos,
     &A::OlivesTexanObj},
    {IndexOf("TexanMiniOlives"), &D::is_MiniOlivesTexan, &A::MiniOlivesTexanBowl,
     &A::MiniOlivesTexanPos, &A::MiniOlivesTexanObj},
    {IndexOf("TexanPepperoni"), &D::is_PeperoniTexan, &A::PeperoniTexanBowl, &A::PeperoniTexanPos,
     &A::PeperoniTexanObj},
    {IndexOf("TexanLeaves"), &D::is_LeavesTexan, &A::LeavesTexanBowl, &A::LeavesTexanPos,
     &A::LeavesTexanObj},
    {IndexOf("TexanGreenCapsicum"), &D::is_GreenCapsicumTexan, &A::GreenCapsicumTexanBowl,
     &A::GreenCapsicumTexanPos, &A::GreenCapsicumTexanObj},
    {IndexOf("TexanRedCapsicum"), &D::is_RedCapsicumTexan, &A::RedCapsicumTexanBowl,
     &A::RedCapsicumTexanPos, &A::RedCapsicumTexanObj},
    {IndexOf("TexanOrangeCapsicum"), &D::is_OrangeCapsicumTexan, &A::OrangeCapsicumTexanBowl,
     &A::OrangeCapsicumTexanPos, &A::OrangeCapsicumTexanObj},
}};

static_assert(topping_rows::EachNamedOnce(kFields), "one entry per topping");

// The fields of the topping, or null for one that has none.
inline const ToppingFields* FieldsOf(int topping) {
  for (const ToppingFields& fields : kFields) {
    if (fields.topping == topping) return &fields;
  }
  return nullptr;
}

}  // namespace toppings
