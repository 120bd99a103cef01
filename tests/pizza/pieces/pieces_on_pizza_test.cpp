// Every topping piece lies whole on the pizza it was put on, in every scene that shows it, for
// every pizza and every shape: read from what is drawn, so that a piece drawn giant, one drawn off
// the pizza on the tray or the plate, and one that moves between scenes all fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/autoplay/player.h"
#include "core/game_manager.h"
#include "pizza/eating/eating_layout.h"
#include "pizza/eating/eating_names.h"
#include "pizza/pieces/topping_rows.h"
#include "platform/backends/sdl/rgba_image.h"
#include "platform/engine.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_list_builder.h"
#include "tests/kit/game_host.h"
#include "tests/pizza/baking/baking_host.h"
#include "tests/pizza/toppings/toppings_host.h"

namespace {

constexpr int kPizzas = pizza_rows::kPizzaCount;
constexpr int kShapes = pizza_pieces::kShapeCount;

// A picture of the build, as the renderers draw it.
const engine::RgbaImage& Picture(const std::string& name) {
  static std::map<std::string, engine::RgbaImage> pictures;
  auto found = pictures.find(name);
  if (found != pictures.end()) return found->second;
  std::string error;
  auto image = engine::ReadPngFile(
      std::filesystem::path(TK_BUILT_ASSETS_DIR) / "pictures" / (name + ".png"), &error);
  EXPECT_TRUE(image) << error;
  return pictures.emplace(name, image.value_or(engine::RgbaImage(1, 1))).first->second;
}

// The local point of a quad's rectangle that a screen point falls on, as fractions across it.
engine::Vec2 FractionOf(const engine::PictureQuad& quad, engine::Vec2 screen) {
  const engine::Affine2& t = quad.transform;
  const engine::Vec2 d = screen - t.origin;
  const float det = t.axisX.x * t.axisY.y - t.axisY.x * t.axisX.y;
  const engine::Vec2 local{(d.x * t.axisY.y - t.axisY.x * d.y) / det,
                           (t.axisX.x * d.y - d.x * t.axisX.y) / det};
  return {(local.x - quad.rect.min.x) / quad.rect.width(),
          (local.y - quad.rect.min.y) / quad.rect.height()};
}

// Whether the base's picture is solid where the screen point falls: rows of a picture run from
// the top, fractions up from the rectangle's bottom.
bool OnBase(const engine::PictureQuad& base, engine::Vec2 screen) {
  const engine::Vec2 at = FractionOf(base, screen);
  if (at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) return false;
  const engine::RgbaImage& picture = Picture(base.picture);
  const int x = static_cast<int>(at.x * static_cast<float>(picture.width - 1));
  const int y = static_cast<int>((1 - at.y) * static_cast<float>(picture.height - 1));
  return picture.At(x, y).a >= 200;
}

// One drawn piece: its picture and where its middle is drawn on the screen.
struct DrawnPiece {
  std::string picture;
  engine::Vec2 middle;
  bool onBase = true;
};

// Checks every topping piece drawn on the screen against the pizza base drawn under it: its
// middle and the middles of its rectangle's four sides lie on the base. Returns the pieces drawn.
std::vector<DrawnPiece> CheckPiecesOnPizza(engine::Engine& engine, const std::string& moment) {
  const engine::DrawList list = engine::BuildDrawList(engine);
  std::optional<engine::PictureQuad> base;
  std::vector<DrawnPiece> pieces;
  for (const engine::DrawItem& item : list.items) {
    const auto* quad = std::get_if<engine::PictureQuad>(&item);
    if (!quad) continue;
    if (quad->picture.starts_with("pizza_base_")) base = *quad;
    if (!quad->picture.starts_with("topping_")) continue;
    const engine::Vec2 middle = quad->transform.Apply(quad->rect.At({0.5f, 0.5f}));
    pieces.push_back({quad->picture, middle});
    if (!base) {
      ADD_FAILURE() << moment << ": " << quad->picture << " drawn with no pizza under it";
      continue;
    }
    for (const engine::Vec2 uv :
         {engine::Vec2{0.5f, 0.5f}, engine::Vec2{0, 0.5f}, engine::Vec2{1, 0.5f},
          engine::Vec2{0.5f, 0}, engine::Vec2{0.5f, 1}}) {
      const engine::Vec2 at = quad->transform.Apply(quad->rect.At(uv));
      if (!OnBase(*base, at)) {
        ADD_FAILURE() << moment << ": " << quad->picture << " at (" << middle.x << ", " << middle.y
                      << ") reaches off the " << base->picture << " at (" << at.x << ", " << at.y
                      << ")";
        break;
      }
    }
  }
  return pieces;
}

// The drawn pictures of a name, each with whether its middle lies on the pizza base under it.
std::vector<DrawnPiece> DrawnOnBase(engine::Engine& engine, const std::string& picture) {
  const engine::DrawList list = engine::BuildDrawList(engine);
  std::optional<engine::PictureQuad> base;
  std::vector<DrawnPiece> drawn;
  for (const engine::DrawItem& item : list.items) {
    const auto* quad = std::get_if<engine::PictureQuad>(&item);
    if (!quad) continue;
    if (quad->picture.starts_with("pizza_base_")) base = *quad;
    if (quad->picture != picture) continue;
    const engine::Vec2 middle = quad->transform.Apply(quad->rect.At({0.5f, 0.5f}));
    drawn.push_back({quad->picture, middle, base && OnBase(*base, middle)});
  }
  return drawn;
}

// The pieces' places relative to the pizza's middle, scaled to the pizza's drawn size, so
// that the same piece can be followed from one scene to the next.
std::vector<engine::Vec2> Places(engine::Engine& engine, const std::vector<DrawnPiece>& pieces) {
  const engine::DrawList list = engine::BuildDrawList(engine);
  for (const engine::DrawItem& item : list.items) {
    const auto* quad = std::get_if<engine::PictureQuad>(&item);
    if (!quad || !quad->picture.starts_with("pizza_base_")) continue;
    std::vector<engine::Vec2> places;
    for (const DrawnPiece& piece : pieces) {
      places.push_back(FractionOf(*quad, piece.middle));
    }
    return places;
  }
  return {};
}

std::vector<engine::Vec2> Sorted(std::vector<engine::Vec2> places) {
  std::sort(places.begin(), places.end(),
            [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  return places;
}

void SetToppingsOf(int pizza) {
  for (int i = 0; i < topping_rows::kToppingCount; ++i) {
    if (topping_rows::kToppings[static_cast<size_t>(i)].pizzas.Has(pizza))
      topping_rows::NoteAdded(GameManager::Instance(), i);
  }
}

// Whether two lists hold the same places, within a pixel of the pizza's picture.
::testing::AssertionResult SamePlaces(const std::vector<engine::Vec2>& a,
                                      const std::vector<engine::Vec2>& b) {
  if (a.size() != b.size()) {
    return ::testing::AssertionFailure() << a.size() << " pieces against " << b.size();
  }
  constexpr float kPixel = 1.0f / 560;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i].x - b[i].x) > kPixel || std::abs(a[i].y - b[i].y) > kPixel) {
      return ::testing::AssertionFailure() << "piece " << i << " at (" << a[i].x << ", " << a[i].y
                                           << ") against (" << b[i].x << ", " << b[i].y << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

bool AllLanded(toppings_test::ToppingsHost& t, int pizza) {
  for (const topping_rows::ToppingRow& row : topping_rows::kToppings) {
    if (row.pizzas.Has(pizza) && !t.Shown(toppings_test::OnPizzaOf(row))) return false;
  }
  return true;
}

int OfferedWithPieces(int pizza) {
  int count = 0;
  for (const topping_rows::ToppingRow& row : topping_rows::kToppings)
    count += row.pizzas.Has(pizza) ? 1 : 0;
  return count;
}

TEST(PiecesOnPizza, EveryPieceLiesOnThePizzaFromItsLandingToTheEatingForEveryPizzaAndShape) {
  for (int pizza = 0; pizza < kPizzas; ++pizza) {
    for (int shape = 0; shape < kShapes; ++shape) {
      const std::string which =
          "pizza " + std::to_string(pizza) + " shape " + std::to_string(shape);
      SCOPED_TRACE(which);
      std::vector<engine::Vec2> landed;
      {
        toppings_test::ToppingsHost t(pizza, shape);
        sim::AutoplayOptions options;
        sim::autoplay::Player player(t.host(), options);
        player.SceneLoaded();
        // Every offered topping on the pizza: the last moment before the child leaves.
        ASSERT_TRUE(t.RunUntil(
            [&] {
              if (AllLanded(t, pizza)) return true;
              if (!sim::autoplay::PlayToppings(player)) t.host().Frame();
              return false;
            },
            90));
        t.host().RunFor(0.5);
        auto drawn = CheckPiecesOnPizza(t.engine(), which + ", toppings");
        EXPECT_EQ(drawn.size(), static_cast<size_t>(OfferedWithPieces(pizza)) * 5);
        // The onion stays in the toppings scene; the scenes after it have no onion.
        std::erase_if(drawn, [](const DrawnPiece& p) { return p.picture == "topping_onion"; });
        landed = Sorted(Places(t.engine(), drawn));
      }
      {
        SetToppingsOf(pizza);
        GameManager::Instance().selectedShape = shape;
        baking_test::BakingHost s;
        const auto raw = CheckPiecesOnPizza(s.engine(), which + ", baking, before the bake");
        EXPECT_FALSE(raw.empty());
        const auto rawPlaces = Places(s.engine(), raw);
        EXPECT_TRUE(SamePlaces(Sorted(rawPlaces), landed))
            << "moved between the toppings and the oven";
        s.TrayIn();
        s.Bake();
        // Baked, in the oven and then out on the counter.
        const auto baked = CheckPiecesOnPizza(s.engine(), which + ", baking, after the bake");
        EXPECT_TRUE(SamePlaces(Places(s.engine(), baked), rawPlaces)) << "moved in the bake";
        s.Press(baking::names::kOvenButton);
        s.Press(baking::names::kOvenButton);
        s.host().RunFor(0.6);
        CheckPiecesOnPizza(s.engine(), which + ", baking, taken out");
        landed = rawPlaces;
      }
      {
        kit::GameHost e(
            kit::SceneBeside(eating::names::kScene, BuildEatingScene,
                             {eating::names::kNextScene, eating::names::kHomeScene, "1MainMenu"}));
        GameManager::Instance().ResetForNewPizza();
        GameManager::Instance().selectedShape = shape;
        SetToppingsOf(pizza);
        e.Load(0);
        e.host().RunFor(2);
        const auto eaten = CheckPiecesOnPizza(e.engine(), which + ", eating");
        EXPECT_TRUE(SamePlaces(Places(e.engine(), eaten), landed))
            << "moved between baking and eating";
        // Every bite is taken out of the pizza, not out of the plate beside it.
        e.engine().ForEachObject([](engine::GameObject& object) {
          if (object.name() == eating::names::kBiteMask) object.SetActive(true);
        });
        for (const DrawnPiece& bite : DrawnOnBase(e.engine(), "eating_bite")) {
          EXPECT_TRUE(bite.onBase) << which << ": a bite at (" << bite.middle.x << ", "
                                   << bite.middle.y << ") lies off the pizza";
        }
        GameManager::Instance().ResetForNewPizza();
      }
    }
  }
}

}  // namespace
