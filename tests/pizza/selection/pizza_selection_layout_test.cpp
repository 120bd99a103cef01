/*
 * Plays the pizza selection scene with simulated taps and game time, and checks what it shows,
 * sounds, logs and stores. SelectionHost loads the scene, the arrows page through its cards, and a
 * tap on a card puts that card's index in GameManager::selectedPizza and brings up the loading
 * screen, which leads to "3GroceryShop". Animations and scene changes advance with the host's
 * frames, so checks that depend on them follow a RunFor or Frame. GameManager is shared between
 * tests, so the tests that choose a pizza hold a ResetGameState.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/sim/autoplay/player.h"
#include "core/carousel/carousel_arrows.h"
#include "core/flow/loading_screen.h"
#include "core/game_manager.h"
#include "core/sound/sound_manager.h"
#include "pizza/selection/pizza_rows.h"
#include "pizza/selection/pizza_selection.h"
#include "platform/audio/audio_source.h"
#include "platform/render/picture_catalogue.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/pizza/selection/selection_host.h"

namespace {

using pizza_selection_test::SelectionHost;

// Paging order is the pizza index that later scenes read: card i is pizza row i.
const char* CardPicture(int pizza) {
  // The index is not checked here, so callers pass 0 to kPizzaCount - 1.
  return pizza_rows::kPizzas[static_cast<size_t>(pizza)].card;
}

// Declared before the host in a test, it is destroyed after it, so the reset comes once the scene
// is gone. It also runs when a failed ASSERT leaves the test early.
struct ResetGameState {
  ~ResetGameState() { GameManager::Instance().ResetForNewPizza(); }
};

TEST(PizzaSelectionScene, OpensOnTheFirstCardWithTheOthersWaitingSmall) {
  ResetGameState reset;
  SelectionHost game;
  ASSERT_NE(game.assets().pictures, nullptr);
  for (int i = 0; i < PizzaSelection::kPizzaCount; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* card = game.Find("PizzaCard" + std::to_string(i));
    ASSERT_NE(card, nullptr);
    const auto* image = card->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->picture, CardPicture(i));
    EXPECT_EQ(game.assets().pictures->NaturalSize(CardPicture(i)), (engine::Vec2{620, 620}));
    engine::GameObject* name = card->FindChild("NameLabel");
    ASSERT_NE(name, nullptr);
    const auto* label = name->GetComponent<engine::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->text.empty());
    // Find must return the waiting cards too, although they are inactive.
    EXPECT_EQ(card->activeSelf(), i == 0);
    EXPECT_FLOAT_EQ(card->localScale.x, i == 0 ? 1 : 0.3f);
  }
  for (const char* name : {"NextButton", "BackButton", "HomeButton"}) {
    EXPECT_NE(game.Find(name), nullptr) << name;
  }
  engine::GameObject* loading = game.Find("LoadingScreen");
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_EQ(loading->GetComponent<LoadingScreen>()->SceneName, "3GroceryShop");
  ASSERT_TRUE(SoundManager::instance);
  EXPECT_TRUE(SoundManager::instance->bg_3->isPlaying());
  // The whole list is compared, so a second or an extra event at the start fails as well.
  EXPECT_EQ(game.events(), std::vector<std::string>{"PizzaSelection"});
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

TEST(PizzaSelectionScene, TapsThroughTheInputPathPageToTheSupremeAndChooseIt) {
  ResetGameState reset;
  SelectionHost game;
  engine::HeadlessHost& host = game.host();
  // Six presses lead from card 0 to card 6, with 0.6 s after each for the page to settle.
  for (int page = 0; page < 6; ++page) {
    host.Tap(*game.Find("NextButton"));
    host.RunFor(0.6);
  }
  // The arrows at their ends change nothing; Back then Next comes back to the same card.
  host.Tap(*game.Find("BackButton"));
  // Now on card 5; the Next below returns to card 6.
  host.RunFor(0.6);
  host.Tap(*game.Find("NextButton"));
  host.RunFor(0.6);
  EXPECT_TRUE(game.Find("PizzaCard6")->activeSelf());
  host.Tap(*game.Find("PizzaCard6"));
  // The choice is logged at the tap, while PizzaSelectionEnd must still be absent; it is counted
  // after the loading screen has run.
  EXPECT_EQ(game.events(), (std::vector<std::string>{"PizzaSelection", "LevelStart6"}));
  EXPECT_EQ(GameManager::Instance().selectedPizza, 6);
  EXPECT_TRUE(game.Find("LoadingScreen")->activeSelf());
  host.RunFor(7);
  EXPECT_EQ(game.engine().sceneName(), "3GroceryShop");
  EXPECT_EQ(game.EventCount("PizzaSelectionEnd"), 1);
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

// An arrow that leads nowhere looks switched off and takes no press; it lights up again as soon
// as there is a card its way.
TEST(PizzaSelectionScene, AnArrowIsDimmedAndDeadExactlyWhenThereIsNoCardItsWay) {
  ResetGameState reset;
  SelectionHost game;
  engine::HeadlessHost& host = game.host();
  auto* selection = game.engine().FindObjectOfType<PizzaSelection>();
  ASSERT_NE(selection, nullptr);
  struct Arrow {
    const char* name;
    bool (*leads)(int card);
  };
  // The lambdas capture nothing, so they convert to plain function pointers. On card 0 Back leads
  // nowhere and Next does; on the last card it is the other way round.
  const Arrow arrows[] = {
      {"BackButton", [](int card) { return card > 0; }},
      {"NextButton", [](int card) { return card < PizzaSelection::kPizzaCount - 1; }},
  };
  // Reads currentBtn afresh on each call, so the same check serves whichever card is in front.
  const auto expectArrowsMatch = [&] {
    for (const Arrow& arrow : arrows) {
      SCOPED_TRACE(std::string(arrow.name) + " on card " + std::to_string(selection->currentBtn));
      engine::GameObject& object = *game.Find(arrow.name);
      const bool leads = arrow.leads(selection->currentBtn);
      EXPECT_EQ(object.GetComponent<engine::Button>()->interactable, leads);
      EXPECT_EQ(object.GetComponent<engine::Image>()->color,
                leads ? engine::Color::White() : arrows::kOffTint);
    }
  };
  expectArrowsMatch();
  // A press on the dead Back arrow: no darkening, no click, no paging.
  host.Press(*game.Find("BackButton"));
  // The press needs a frame to be handled before its lack of effect means anything.
  host.Frame();
  EXPECT_EQ(game.Find("BackButton")->GetComponent<engine::Image>()->color, arrows::kOffTint);
  host.Release();
  host.Frame();
  EXPECT_FALSE(SoundManager::instance->list_click_sounds[0]->isPlaying());
  EXPECT_FALSE(SoundManager::instance->list_click_sounds[1]->isPlaying());
  EXPECT_EQ(selection->currentBtn, 0);
  for (int page = 1; page < PizzaSelection::kPizzaCount; ++page) {
    host.Tap(*game.Find("NextButton"));
    host.RunFor(0.6);
    // A missed page ends the test here, since the later taps count on this position.
    ASSERT_EQ(selection->currentBtn, page);
    expectArrowsMatch();
  }
  // One step back from the last card must light Next again, and this is checked without the 0.6 s
  // settling time.
  host.Tap(*game.Find("BackButton"));
  host.Frame();
  expectArrowsMatch();
  EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

TEST(PizzaSelectionScene, HomeButtonGoesBackToTheModeSelection) {
  SelectionHost game;
  game.host().Tap(*game.Find("HomeButton"));
  game.host().RunFor(2.6);
  EXPECT_EQ(game.engine().sceneName(), "ModeSelection");
}

// The autoplay player pages to the wanted pizza with the arrows and taps it.
TEST(PizzaSelectionPlayer, ChoosesThePizzaOfTheCommandLine) {
  for (int pizza : {0, 5, 7}) {
    SCOPED_TRACE(pizza);
    ResetGameState reset;
    SelectionHost game;
    sim::AutoplayOptions options;
    options.pizza = {pizza};
    sim::autoplay::Player player(game.host(), options);
    player.SceneLoaded();
    // The limit is in game time, so a player that gets stuck fails the checks below instead of
    // looping on.
    while (game.engine().sceneName() == "2PizzaSelection" && game.engine().time().time < 60) {
      // When the player reports that it did nothing, the test runs the frame itself; otherwise the
      // clock would stand still and the limit would not be reached.
      if (!sim::autoplay::PlayPizzaSelection(player)) game.host().Frame();
    }
    EXPECT_EQ(game.engine().sceneName(), "3GroceryShop");
    EXPECT_EQ(game.events(),
              (std::vector<std::string>{"PizzaSelection", "LevelStart" + std::to_string(pizza),
                                        "PizzaSelectionEnd"}));
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
  }
}

}  // namespace
