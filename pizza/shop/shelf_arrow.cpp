#include "pizza/shop/shelf_arrow.h"

#include "pizza/shop/shoping_scene.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

void ShelfArrow::Update() {
  const ShopingScene* scene = _shopingScript.get();
  const bool leads = scene && scene->ArrowLeadsOn(right);
  auto* button = gameObject().GetComponent<engine::Button>();
  // Only on a change, so that the button's own darkening while held is left alone.
  if (!button || button->interactable == leads) return;
  button->interactable = leads;
  if (auto* picture = gameObject().GetComponent<engine::Graphic>()) {
    picture->color = leads ? engine::Color::White() : kOffTint;
  }
}
