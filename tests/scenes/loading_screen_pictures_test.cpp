#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "ads/big_bannerin_loading.h"
#include "core/flow/loading_screen.h"
#include "core/pref_keys.h"
#include "pizza/shop/shop_names.h"
#include "platform/backends/sdl/offscreen.h"
#include "platform/render/draw_list_builder.h"
#include "scenes/game_scenes.h"
#include "tests/kit/game_host.h"
#include "tests/platform/render/render_test_support.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using render_test::Pixel;

constexpr Pixel kBarFill{255, 210, 63, 255};    // bar_fill.svg
constexpr Pixel kBarEmpty{255, 244, 214, 255};  // the inside of bar_frame.svg

// The bar of whichever loading screen or overlay is shown, if one is.
engine::Image* ShownBar(engine::Engine& engine) {
  for (auto* loading : engine.FindObjectsOfType<LoadingScreen>()) {
    if (loading->FillBar) return loading->FillBar.get();
  }
  for (auto* overlay : engine.FindObjectsOfType<LoadingNew>()) {
    if (overlay->FillBar) return overlay->FillBar.get();
  }
  return nullptr;
}

// What the drawn picture shows along the middle of the bar: the share of it in the fill's colour
// and whether its unfilled end shows the empty bar.
struct DrawnBar {
  float filled = 0;
  bool emptyEndShown = false;
};
DrawnBar ReadBar(const engine::RgbaImage& image, Vec2 centre, float width) {
  DrawnBar bar;
  int fill = 0, samples = 0;
  for (float x = centre.x - width / 2 + 4; x < centre.x + width / 2 - 4; x += 2, ++samples) {
    if (render_test::Near(render_test::AtDesign(image, x, centre.y), kBarFill, 12)) ++fill;
  }
  bar.filled = static_cast<float>(fill) / static_cast<float>(samples);
  bar.emptyEndShown = render_test::Near(
      render_test::AtDesign(image, centre.x + width / 2 - 30, centre.y), kBarEmpty, 12);
  return bar;
}

// The first visit to the shop is a tutorial; a later one lets the child fill the cart.
engine::PreferenceValues LaterShopVisit() {
  return {{std::string(prefs::kTutCount), 1},
          {std::string(prefs::kShopTut1), 4},
          {std::string(prefs::kAvailableDollars), 200}};
}

// Buys the cheese and pays, as a child would.
void ShopAndPay(kit::GameHost& game) {
  engine::HeadlessHost& host = game.host();
  host.RunFor(3.1);
  host.DragBetween(host.ScreenPointOf(*game.Find(shop::names::kScrollHintFrom)),
                   host.ScreenPointOf(*game.Find(shop::names::kScrollHintTo)), 0.5);
  host.RunFor(2);
  const std::string cheese = std::string(shop::names::kShelfItems) + "Cheese";
  host.DragBetween(host.ScreenPointOf(*game.Find(cheese)),
                   host.ScreenPointOf(*game.Find(shop::names::kCart)), 0.5);
  host.RunFor(1.5);
  host.Tap(*game.Find(shop::names::kCheckout));
}

struct Case {
  const char* name;
  const char* scene;
  engine::PreferenceValues saved;
  std::function<void(kit::GameHost&)> leave;
};

// During every loading screen of the way in and of the shop, the drawn picture shows the bar as
// it fills, at its start, its middle and its end, over whatever the scene's fade has covered.
TEST(LoadingScreenPictures, TheBarIsDrawnOverTheFadeWhileItFills) {
  const auto tap = [](const char* button) {
    return [button](kit::GameHost& game) { game.host().Tap(*game.Find(button)); };
  };
  const Case cases[] = {
      {"Play", "1MainMenu", {}, tap("PlayButton")},
      {"cake party", "1MainMenu", {}, tap("CakeMenuButton")},
      {"pizza card", "2PizzaSelection", {}, tap("PizzaCard0")},
      {"checkout", "3GroceryShop", LaterShopVisit(), ShopAndPay},
  };
  std::string error;
  engine::Log renderLog;
  auto renderer = engine::OffscreenRenderer::Create(engine::BuiltRenderAssets(), renderLog, &error);
  ASSERT_NE(renderer, nullptr) << error;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::GameHost game(scenes::GameBuildList(), c.saved);
    game.Load(c.scene);
    game.host().RunFor(2);  // past the opening fade
    c.leave(game);
    engine::Image* bar = nullptr;
    for (int frame = 0; frame < 60 * 30 && !(bar = ShownBar(game.engine())); ++frame)
      game.host().Frame();
    ASSERT_NE(bar, nullptr) << "no loading screen was shown";
    const GameObject& barObject = bar->gameObject();
    double shown = 0;
    for (double at : {0.1, 3.3, 6.5}) {
      game.host().RunFor(at - shown);
      shown = at;
      ASSERT_EQ(game.engine().sceneName(), c.scene) << "left before " << at << " s";
      const DrawnBar drawn = ReadBar(renderer->Render(engine::BuildDrawList(game.engine())),
                                     game.host().ScreenPointOf(barObject), bar->size.x);
      EXPECT_NEAR(drawn.filled, bar->fillAmount, 0.05) << at << " s after the screen showed";
      EXPECT_NEAR(bar->fillAmount, at * LoadingScreen::kFillPerSecond, 0.02);
      if (bar->fillAmount < 0.9f) {
        EXPECT_TRUE(drawn.emptyEndShown) << at << " s: the bar's empty end is not drawn";
      }
    }
  }
}

}  // namespace

namespace {

// What is drawn over a loading screen's backdrop, without its bar, which moves on every screen.
std::vector<engine::PictureQuad> DrawnOver(engine::Engine& engine, const std::string& backdrop) {
  const engine::DrawList list = engine::BuildDrawList(engine);
  std::vector<engine::PictureQuad> over;
  bool past = false;
  for (const engine::DrawItem& item : list.items) {
    const auto* quad = std::get_if<engine::PictureQuad>(&item);
    if (!quad) continue;
    if (quad->picture == backdrop) past = true;
    if (past && quad->picture != backdrop && quad->picture != "bar_fill") over.push_back(*quad);
  }
  return over;
}

bool SameDrawing(const std::vector<engine::PictureQuad>& a,
                 const std::vector<engine::PictureQuad>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const engine::Affine2& s = a[i].transform;
    const engine::Affine2& t = b[i].transform;
    if (a[i].picture != b[i].picture || !(s.origin == t.origin) || !(s.axisX == t.axisX) ||
        !(s.axisY == t.axisY) || !(a[i].tint == b[i].tint))
      return false;
  }
  return true;
}

// A child waits about 6.7 s on a loading screen: its picture moves all that time, not its bar
// alone. Every loading screen of every scene, shown as its scene shows it.
TEST(LoadingScreenPictures, EveryLoadingScreenMovesWhileItsBarFills) {
  const engine::BuildList list = scenes::GameBuildList();
  int screens = 0;
  for (size_t index = 0; index < list.size(); ++index) {
    kit::GameHost game(scenes::GameBuildList());
    game.Load(static_cast<int>(index));
    game.host().Frame();
    const std::string scene = game.engine().sceneName();
    // Hidden until their scene leaves, so looked for among every object.
    std::vector<GameObject*> panels;
    game.engine().ForEachObject([&](GameObject& object) {
      if (object.GetComponent<LoadingScreen>() || object.GetComponent<LoadingNew>() ||
          object.GetComponent<BigBannerinLoading>())
        panels.push_back(&object);
    });
    for (GameObject* panel : panels) {
      SCOPED_TRACE(scene + " " + panel->name());
      const auto* image = panel->GetComponent<engine::Image>();
      ASSERT_NE(image, nullptr);
      panel->SetActive(true);
      game.host().RunFor(0.5);
      const auto before = DrawnOver(game.engine(), image->picture);
      bool moved = false;
      for (int step = 0; step < 8 && !moved; ++step) {
        game.host().RunFor(0.4);
        moved = !SameDrawing(before, DrawnOver(game.engine(), image->picture));
      }
      EXPECT_TRUE(moved) << "only the bar moves on " << image->picture;
      panel->SetActive(false);
      ++screens;
    }
  }
  EXPECT_GE(screens, 9) << "the round's loading screens were not all found";
}

}  // namespace
