/*
 * Asks the scene on every update whether this arrow leads on and passes the answer to its button;
 * no scene means no.
 */
#include "pizza/shop/shelf_arrow.h"

#include "core/carousel/carousel_arrows.h"
#include "pizza/shop/shoping_scene.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

void ShelfArrow::Update() {
  const ShopingScene* scene = _shopingScript.get();
  const bool leads = scene && scene->ArrowLeadsOn(right);
  arrows::SetLeadsSomewhere(gameObject().GetComponent<engine::Button>(), leads);
}
