/*
 * Checks the way from a scene to triangles. BuildDrawList turns the scene, after a frame has run,
 * into a clear colour and an ordered list of picture quads and text runs, and
 * AppendPictureTriangles turns a quad into vertices. The scene tests compare the boxes these cover
 * in design pixels, and read the items by index because their order decides what lies on top. The
 * geometry test needs no scene: it builds quads by hand and compares texture bounds, area and
 * positions.
 */
#include "platform/render/draw_list_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/particles/particle_effect.h"
#include "platform/render/picture_geometry.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/kit/fixture.h"

namespace {

using engine::Image;
using engine::PictureQuad;
using engine::PictureVertex;
using engine::Rect;
using engine::TextRun;
using engine::Vec2;

// The screen box that a quad's triangles cover.
Rect Bounds(const std::vector<PictureVertex>& vertices, bool uv) {
  // Starts inside out so that the first vertex sets both corners. With no vertices it stays that
  // way and matches no real box.
  Rect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const PictureVertex& v : vertices) {
    const Vec2 p = uv ? v.uv : v.position;
    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
  }
  return box;
}

// The slack absorbs float rounding; the label tells which box was wrong when several are checked
// in one test.
void ExpectBox(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3) << what;
  EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3) << what;
  EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3) << what;
  EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3) << what;
}

TEST(DrawList, MapsWorldAndCanvasGraphicsIntoDesignPixelsThroughTheMainCamera) {
  kit::Fixture f;
  auto& camera = f.Object("Camera").At(2, 1).Add<engine::Camera>();
  camera.background = {0.1f, 0.2f, 0.3f, 1};
  // Bottom-left pivot at the camera's centre: 2x1 world units from the middle of the screen.
  f.Object("World").At(2, 1).Picture("tray", {2, 1});
  f.engine().Find("World")->GetComponent<Image>()->pivot = {0, 0};
  auto& canvas = f.Object("Canvas").object();
  canvas.AddComponent<engine::Canvas>();
  f.Object("Badge", &canvas).At(100, -50).Picture("star", {10, 20});
  auto& label = f.Object("Label", &canvas).At(-300, 200).Add<engine::Text>("Hi");
  label.size = {200, 60};
  label.fontSize = 40;
  label.alignment = engine::TextAlign::kRight;
  label.color = {0, 0, 0, 1};
  // None of these is drawn.
  f.Object("Hidden", &canvas).Picture("star", {10, 10}).object().SetActive(false);
  f.Object("Switched off", &canvas)
      .Picture("star", {10, 10})
      .object()
      .GetComponent<Image>()
      ->SetEnabled(false);
  f.Object("Invisible", &canvas)
      .Picture("star", {10, 10})
      .object()
      .GetComponent<Image>()
      ->SetAlpha(0);
  f.Object("Empty label", &canvas).Add<engine::Text>("");
  f.Frame();

  const engine::DrawList list = engine::BuildDrawList(f.engine());
  EXPECT_EQ(list.clearColor, camera.background);
  // Seven graphics were made, and the inactive, disabled, fully transparent and empty ones are
  // left out. The rest keep the order in which they were created.
  ASSERT_EQ(list.items.size(), 3u);
  std::vector<PictureVertex> world, badge;
  const auto& worldQuad = std::get<PictureQuad>(list.items[0]);
  EXPECT_EQ(worldQuad.picture, "tray");
  engine::AppendPictureTriangles(worldQuad, world);
  // The camera's centre lands on (960, 540), and 2x1 world units cover 216x108 pixels, which is
  // 108 pixels to a unit.
  ExpectBox(Bounds(world, false), {{960, 540}, {960 + 216, 540 + 108}}, "world picture");
  engine::AppendPictureTriangles(std::get<PictureQuad>(list.items[1]), badge);
  // Canvas positions count in pixels from the middle of the screen: 960 + 100 = 1060 and 540 - 50
  // = 490. The 10x20 picture reaches 5 and 10 pixels to either side of that point.
  ExpectBox(Bounds(badge, false), {{1055, 480}, {1065, 500}}, "canvas picture");

  const auto& run = std::get<TextRun>(list.items[2]);
  EXPECT_EQ(run.text, "Hi");
  EXPECT_EQ(run.fontSize, 40);
  EXPECT_EQ(run.alignment, engine::TextAlign::kRight);
  EXPECT_EQ(run.color, label.color);
  // Two opposite corners are enough because nothing in this scene is turned. The centre is (960 -
  // 300, 540 + 200) = (660, 740), and half of 200x60 on either side gives the box below.
  const Vec2 low = run.transform.Apply(run.rect.min), high = run.transform.Apply(run.rect.max);
  ExpectBox({low, high}, {{560, 710}, {760, 770}}, "text box");
}

TEST(DrawList, DrawsEachLiveParticleAsItsEffectsPictureInTheEffectsSlot) {
  kit::Fixture f;
  auto& canvas = f.Object("Canvas").object();
  canvas.AddComponent<engine::Canvas>();
  auto& sparkle = f.Object("Sparkle", &canvas).At(100, 0).Picture("star", {50, 50}).object();
  auto& effect = sparkle.AddComponent<engine::ParticleEffect>();
  effect.picture = "sparkle";
  // A burst of three with no steady emission fixes the number of particles. Zero speed keeps them
  // on the emitter, and an end alpha equal to the starting one keeps the tint from fading, so the
  // exact comparisons below hold.
  effect.burstCount = 3;
  effect.emissionRate = 0;
  effect.startSpeed = {0, 0};
  effect.startSize = {20, 20};
  effect.startColor = {1, 0.5f, 0, 1};
  effect.endAlpha = 1;
  f.Object("Above", &canvas).Picture("panel", {10, 10});
  f.Frame();

  const engine::DrawList list = engine::BuildDrawList(f.engine());
  // The effect's own star comes first, then its three particles, then the panel made after it.
  ASSERT_EQ(list.items.size(), 5u);
  EXPECT_EQ(std::get<PictureQuad>(list.items[0]).picture, "star");
  for (size_t i = 1; i <= 3; ++i) {
    const auto& particle = std::get<PictureQuad>(list.items[i]);
    EXPECT_EQ(particle.picture, "sparkle");
    EXPECT_EQ(particle.tint, effect.startColor);
    std::vector<PictureVertex> out;
    engine::AppendPictureTriangles(particle, out);
    // The emitter sits at (960 + 100, 540), and a 20x20 particle reaches 10 pixels to each side.
    ExpectBox(Bounds(out, false), {{1050, 530}, {1070, 550}}, "particle " + std::to_string(i));
  }
  EXPECT_EQ(std::get<PictureQuad>(list.items[4]).picture, "panel") << "later objects on top";
}

TEST(PictureGeometry, FillsCropTheQuadAndItsTextureCoordinates) {
  using Method = Image::FillMethod;
  using Origin = Image::FillOrigin;
  struct Case {
    const char* what;
    Method method;
    Origin origin;
    float amount;
    Rect uvBounds;
    // Needed beside the bounds, which cannot tell some fills apart: a quarter and an eighth swept
    // from the top both span {0.5, 0.5} to {1, 1}, but cover 0.25 and 0.125.
    float area;  // of the drawn part, as a fraction of the picture
  };
  const float nan = std::nanf("");
  const Case cases[] = {
      {"no fill ignores the amount",
       Method::kNone,
       Origin::kLeftOrBottom,
       0.3f,
       {{0, 0}, {1, 1}},
       1},
      {"horizontal from the left",
       Method::kHorizontal,
       Origin::kLeftOrBottom,
       0.25f,
       {{0, 0}, {0.25f, 1}},
       0.25f},
      {"horizontal from the right",
       Method::kHorizontal,
       Origin::kRightOrTop,
       0.25f,
       {{0.75f, 0}, {1, 1}},
       0.25f},
      {"vertical from the bottom",
       Method::kVertical,
       Origin::kLeftOrBottom,
       0.5f,
       {{0, 0}, {1, 0.5f}},
       0.5f},
      {"vertical from the top",
       Method::kVertical,
       Origin::kRightOrTop,
       0.5f,
       {{0, 0.5f}, {1, 1}},
       0.5f},
      {"radial from the bottom, clockwise",
       Method::kRadial360,
       Origin::kLeftOrBottom,
       0.25f,
       {{0, 0}, {0.5f, 0.5f}},
       0.25f},
      {"radial from the top, clockwise",
       Method::kRadial360,
       Origin::kRightOrTop,
       0.25f,
       {{0.5f, 0.5f}, {1, 1}},
       0.25f},
      {"radial to a corner",
       Method::kRadial360,
       Origin::kRightOrTop,
       0.125f,
       {{0.5f, 0.5f}, {1, 1}},
       0.125f},
      {"radial seven eighths",
       Method::kRadial360,
       Origin::kLeftOrBottom,
       0.875f,
       {{0, 0}, {1, 1}},
       0.875f},
      {"radial full", Method::kRadial360, Origin::kRightOrTop, 1, {{0, 0}, {1, 1}}, 1},
      {"an amount above one is full",
       Method::kHorizontal,
       Origin::kLeftOrBottom,
       2,
       {{0, 0}, {1, 1}},
       1},
      {"zero draws nothing", Method::kVertical, Origin::kLeftOrBottom, 0, {}, 0},
      {"a negative amount draws nothing", Method::kRadial360, Origin::kLeftOrBottom, -1, {}, 0},
      {"NaN draws nothing", Method::kHorizontal, Origin::kLeftOrBottom, nan, {}, 0},
  };
  for (const Case& c : cases) {
    PictureQuad quad;
    // The sides differ on purpose to the radial cases: an eighth of a turn must end at the
    // picture's corner and cover 0.125. Measured as a true 45 degrees on 40x20 it would end
    // halfway to that corner and cover only 0.0625.
    quad.rect = Rect::FromSizeAndPivot({40, 20}, {0.5f, 0.5f});
    // Turned a quarter, doubled and moved: positions must follow the texture coordinates.
    quad.transform = {{0, 2}, {-2, 0}, {300, 200}};
    quad.fillMethod = c.method;
    quad.fillOrigin = c.origin;
    quad.fillAmount = c.amount;
    std::vector<PictureVertex> out;
    engine::AppendPictureTriangles(quad, out);
    // Every three vertices form a triangle, and the loop below reads them in threes.
    ASSERT_EQ(out.size() % 3, 0u) << c.what;
    float area = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
      const Vec2 a = out[i].uv, b = out[i + 1].uv, d = out[i + 2].uv;
      // Half the cross product of two edges, made positive so that the winding does not matter.
      // The whole picture has area 1 in texture coordinates, so the sum is already a fraction;
      // overlapping triangles would make it too large.
      area += std::fabs((b.x - a.x) * (d.y - a.y) - (d.x - a.x) * (b.y - a.y)) / 2;
    }
    EXPECT_NEAR(area, c.area, 1e-4) << c.what;
    if (c.area == 0) {
      // A tiny area would pass the tolerance above, so an empty fill must give no vertices at all.
      // There is then no box to compare either, hence the early continue.
      EXPECT_TRUE(out.empty()) << c.what;
      continue;
    }
    ExpectBox(Bounds(out, true), c.uvBounds, c.what);
    for (const PictureVertex& v : out) {
      // Ties each position to its texture coordinate. Cropping only the texture would squeeze the
      // whole picture's quad onto part of the image, and the bounds and area above would not
      // notice.
      const Vec2 expected = quad.transform.Apply(quad.rect.At(v.uv));
      EXPECT_NEAR(v.position.x, expected.x, 1e-3) << c.what;
      EXPECT_NEAR(v.position.y, expected.y, 1e-3) << c.what;
    }
  }
}

}  // namespace
