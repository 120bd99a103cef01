#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cake/decoration/decoration.h"
#include "cake/decoration/decoration_layout.h"
#include "cake/decoration/decoration_names.h"
#include "core/game_manager.h"
#include "platform/ui/button.h"
#include "tests/kit/game_host.h"

namespace decoration_test {

namespace names = decoration::names;
using engine::GameObject;

inline std::string Tab(int category) {
  return names::kTabPrefix + std::to_string(category);
}
inline std::string Grid(int category) {
  return names::kGridPrefix + std::to_string(category);
}
inline std::string Item(int category, int item) {
  return Grid(category) + names::kItemInfix + std::to_string(item);
}

// The real "CakeDecoration" for the given cake, as the baking scene leaves it, with this build's
// pictures and sounds, beside an empty cake selection to leave for. Events and error lines are
// collected; the chosen cake is put back as a fresh process has it.
class DecorationHost {
 public:
  using Tweak = std::function<void(engine::Engine&)>;
  explicit DecorationHost(int cake = 0, engine::PreferenceValues saved = {}, int fps = 60)
      : game_(Scenes(cake), std::move(saved), fps) {
    game_.Load(names::kScene);
    game_.host().Frame();  // loaded, then started
  }
  ~DecorationHost() {
    unicorn::GameManagerUnicorn::Instance().selectedCake = 3;
    GameManager::BindPreferences(nullptr);
  }

  kit::GameHost& game() { return game_; }
  engine::HeadlessHost& host() { return game_.host(); }
  engine::Engine& engine() { return game_.engine(); }
  const std::vector<std::string>& errors() const { return game_.errors(); }
  double Now() { return engine().time().time; }
  GameObject& Find(std::string_view path) { return game_.Require(path); }
  bool Shown(std::string_view path) { return game_.Shown(path); }
  Decoration& scene() { return *engine().FindObjectOfType<Decoration>(); }

  // A finger taps the tab and the child waits for the grid to come to rest.
  void OpenTab(int category) {
    host().Tap(Find(Tab(category)));
    host().RunFor(0.6);
  }
  // Opens the category's tab and taps the item.
  void Apply(int category, int item) {
    OpenTab(category);
    host().Tap(Find(Item(category, item)));
  }
  // Every category gets its first item, and the submit button is tapped.
  void DecorateAndSubmit() {
    for (int category = 0; category < decoration::kCategoryCount; ++category)
      Apply(category, 0);
    host().RunFor(0.3);
    host().Tap(Find(names::kSubmit));
  }

 private:
  static engine::BuildList Scenes(int cake) {
    unicorn::GameManagerUnicorn::Instance().selectedCake = cake;
    return kit::SceneBeside(names::kScene, BuildDecorationScene, {names::kNextScene});
  }
  kit::GameHost game_;
};

}  // namespace decoration_test
