#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/carousel/card_carousel.h"
#include "core/layout/scene_kit.h"

// How a card carousel is laid out on its scene: the cards, one on show and the others waiting
// small as paging leaves them, and the arrows that page them, which swell when pressed and look
// off where they lead nowhere.
namespace carousel {

struct Card {
  const char* picture;
  const char* name;  // written on the card's ribbon
};

struct Look {
  layout::Vec2 cardAt;
  layout::Vec2 nameAt;  // on the card, so that it pages along with it
  float nameSize;
  layout::Vec2 nameBox;
  float arrowX;  // either side of the card; clear of its pop to 1.2
  layout::Vec2 cardSize{620, 620};
  layout::Vec2 arrowSize{200, 200};
};

struct ArrowNames {
  const char* next = "NextButton";
  const char* back = "BackButton";
};

// The arrows beside the cards, bound to the carousel's paging.
void LayArrows(layout::SceneKit& kit, layout::GameObject& canvas, CardCarousel& carousel,
               const Look& look, ArrowNames names = {});

// The cards, in paging order: a card's place is the index it chooses through `select`.
template <class Carousel>
void LayCards(layout::SceneKit& kit, layout::GameObject& canvas, Carousel& carousel,
              std::span<const Card> cards, const Look& look,
              const std::function<std::string(int)>& cardName, void (Carousel::*select)(int)) {
  for (size_t i = 0; i < cards.size(); ++i) {
    const int index = static_cast<int>(i);
    layout::GameObject& card = kit.Button(canvas, cardName(index), cards[i].picture, look.cardAt,
                                          look.cardSize, carousel, select, index);
    kit.Label(card, "NameLabel", cards[i].name, look.nameAt, look.nameSize, layout::kInk,
              look.nameBox);
    if (index > 0) {
      card.localScale = {0.3f, 0.3f, 1};
      card.SetActive(false);
    }
    carousel.allBtns.push_back(card);
  }
}

}  // namespace carousel
