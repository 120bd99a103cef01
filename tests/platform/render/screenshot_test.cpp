/*
 * Draws scenes without a window and checks single pixels of the result. A scene is built with the
 * kit fixture, run for a frame, turned into a draw list by BuildDrawList and drawn by an
 * OffscreenRenderer into an RgbaImage. Pictures are mostly flat colours written to a scratch
 * directory, so the expected values can be worked out by hand. Points are given in design pixels
 * from the bottom left and read through AtDesign, except in the letterbox test, which reads image
 * rows from the top.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backends/sdl/offscreen.h"
#include "platform/render/draw_list_builder.h"
#include "platform/scene/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "tests/kit/fixture.h"
#include "tests/platform/render/render_test_support.h"

namespace {

using engine::Color;
using engine::Image;
using render_test::AtDesign;
using render_test::Describe;
using render_test::Pixel;

// One of the two cell colours of the checkerboard drawn in place of a picture that cannot be
// loaded.
constexpr Pixel kMagenta{255, 0, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kYellow{255, 255, 0, 255}, kWhite{255, 255, 255, 255};
constexpr Color kBackground{0.2f, 0.4f, 0.6f, 1};
// kBackground in bytes: 0.2, 0.4 and 0.6 times 255 give 51, 102 and 153. Change the two together.
constexpr Pixel kBackgroundPixel{51, 102, 153, 255};

// Everything the screenshot checks, each in its own spot of the design screen. Canvas children
// are placed in design pixels from the centre (960, 540); world objects in world units, 108
// pixels each, from the same centre.
struct FixtureScene {
  kit::Fixture f;
  render_test::TestPictures pictures;

  FixtureScene() {
    pictures.AddSolid("red", kRed);
    pictures.AddSolid("white", kWhite);
    pictures.AddSolid("green", kGreen);
    // Blue in columns 0 to 3 and yellow in 4 to 7, so that a turn or a mirroring shows in the
    // pixels.
    pictures.Add("split", 8, 8, [](int x, int) { return x < 4 ? kBlue : kYellow; });

    f.Object("Camera").Add<engine::Camera>().background = kBackground;
    auto& canvas = f.Object("Canvas").object();
    canvas.AddComponent<engine::Canvas>();
    // Adds a picture under the canvas and returns its Image for further changes. A position (x, y)
    // lands at design point (960 + x, 540 + y): "Plain" at (-800, 400) is centred on (160, 940)
    // and covers x 110 to 210.
    const auto onCanvas = [&](const char* name, float x, float y, const char* picture,
                              engine::Vec2 size = {100, 100}) -> Image& {
      f.Object(name, &canvas).At(x, y).Picture(picture, size);
      return *f.engine().Find(name)->GetComponent<Image>();
    };
    onCanvas("Plain", -800, 400, "red");
    onCanvas("Tinted", -600, 400, "white").color = {0, 0, 1, 1};
    // Red at half alpha over the background gives 255/2 + 51/2 = 153, 102/2 = 51 and 153/2 = 76.5,
    // the (153, 51, 77) expected below.
    onCanvas("HalfSeeThrough", -400, 400, "red").SetAlpha(0.5f);
    auto& half = onCanvas("HalfFilled", -200, 400, "white");
    half.fillMethod = Image::FillMethod::kHorizontal;
    // The picture covers x 710 to 810, so only the part up to 760 is drawn. The test samples 25
    // pixels to each side of that line.
    half.fillAmount = 0.5f;
    onCanvas("Turned", 0, 400, "split");
    // A positive angle turns counterclockwise, which brings the blue left half to the bottom.
    f.engine().Find("Turned")->localEulerAngles = {0, 0, 90};
    onCanvas("Mirrored", 400, 400, "split");
    f.engine().Find("Mirrored")->localScale = {-1, 1, 1};
    // The child is 40 wide and the parent doubles it to 80 around x = 1160, so it ends at 1200.
    // The samples at 1195 and 1205 lie on either side of that edge.
    auto& scaled = f.Object("ScaledParent", &canvas).At(200, 400).Scale(2).object();
    f.Object("SmallChild", &scaled).Picture("red", {40, 40});

    auto& label = f.Object("Label", &canvas).At(-400, 60).Add<engine::Text>("Hello");
    label.size = {400, 120};
    label.fontSize = 80;
    // About 26 in each channel, well under the limit of 90 that CountTextPixels uses to tell
    // letters from the background.
    label.color = {0.1f, 0.1f, 0.1f, 1};

    // The canvas comes first in the hierarchy and world objects have higher sorting orders, yet
    // the canvas is drawn over the world.
    onCanvas("CanvasGreen", 0, -216, "green");
    // Two units down is 216 pixels, so this square lies exactly behind CanvasGreen, around design
    // point (960, 324).
    f.Object("WorldRed").At(0, -2).Picture("red", {1, 1});
    f.engine().Find("WorldRed")->GetComponent<Image>()->sortingOrder = 100;
    // Among world objects the sorting order wins over the hierarchy order.
    f.Object("RedOnTop").At(-4, -2).Picture("red", {1, 1});
    // Both squares are centred on (528, 324). This one is created first, so by hierarchy order
    // alone the blue one would cover it.
    f.engine().Find("RedOnTop")->GetComponent<Image>()->sortingOrder = 1;
    f.Object("BlueBelow").At(-4, -2).Picture("white", {1, 1});
    f.engine().Find("BlueBelow")->GetComponent<Image>()->color = {0, 0, 1, 1};
    f.Frame();
  }

  // Makes a new renderer for each call, so one scene can be drawn with different assets, as the
  // font test does. It uses EXPECT and an early return because gtest's ASSERT macros work only in
  // functions that return void.
  engine::RgbaImage Render(engine::RenderAssets assets) {
    std::string error;
    auto offscreen = engine::OffscreenRenderer::Create(std::move(assets), f.log(), &error);
    EXPECT_NE(offscreen, nullptr) << error;
    if (!offscreen) return {};
    return offscreen->Render(engine::BuildDrawList(f.engine()));
  }
  engine::RgbaImage Render() { return Render(pictures.assets()); }
};

// Dark pixels (text) inside and around the label's box, which spans x 360-760, y 540-660.
struct TextPixels {
  int inside = 0;
  int around = 0;
};
TextPixels CountTextPixels(const engine::RgbaImage& image) {
  // Scans the label's box and a margin of 40 pixels around it. The background does not count as
  // dark because its green is 102 and its blue 153, and no other picture of the fixture scene
  // reaches into this area.
  TextPixels count;
  for (int y = 500; y < 700; ++y) {
    for (int x = 320; x < 800; ++x) {
      const Pixel p = AtDesign(image, static_cast<float>(x), static_cast<float>(y));
      if (p.r > 90 || p.g > 90 || p.b > 90) continue;
      const bool inBox = x >= 360 && x < 760 && y >= 540 && y < 660;
      // The conditional yields the counter itself, not a copy, so the increment changes the chosen
      // field.
      ++(inBox ? count.inside : count.around);
    }
  }
  return count;
}

TEST(Screenshot, FixtureSceneHasTheExpectedPixels) {
  FixtureScene scene;
  const engine::RgbaImage image = scene.Render();
  // The sample points below assume this size, so a wrong one ends the test before pixels are read.
  ASSERT_EQ(image.width, 1920);
  ASSERT_EQ(image.height, 1080);
  struct Case {
    const char* what;
    float x, y;
    Pixel expected;
    int tolerance;
  };
  // Points are kept away from picture edges so that smoothing there cannot change the result. The
  // blended case has a wider tolerance to leave room for rounding.
  const Case cases[] = {
      {"clear colour of the main camera", 20, 20, kBackgroundPixel, 2},
      {"a picture", 160, 940, kRed, 2},
      {"a tint multiplies the picture", 360, 940, kBlue, 2},
      {"alpha blends over what lies beneath", 560, 940, {153, 51, 77, 255}, 6},
      {"half filled: the left half is drawn", 735, 940, kWhite, 2},
      {"half filled: the right half is not", 785, 940, kBackgroundPixel, 2},
      {"turned 90 degrees: the left half is now below", 960, 915, kBlue, 2},
      {"turned 90 degrees: the right half is now above", 960, 965, kYellow, 2},
      {"mirrored: the left half is now on the right", 1385, 940, kBlue, 2},
      {"mirrored: the right half is now on the left", 1335, 940, kYellow, 2},
      {"a parent's scale doubles its child", 1195, 940, kRed, 2},
      {"and nothing beyond the doubled size", 1205, 940, kBackgroundPixel, 2},
      {"the canvas is drawn over the world", 960, 324, kGreen, 2},
      {"a higher sorting order is drawn on top", 528, 324, kRed, 2},
  };
  for (const Case& c : cases) {
    const Pixel actual = AtDesign(image, c.x, c.y);
    EXPECT_TRUE(render_test::Near(actual, c.expected, c.tolerance))
        << c.what << ": at (" << c.x << ", " << c.y << ") expected " << Describe(c.expected)
        << ", got " << Describe(actual);
  }
  const TextPixels text = CountTextPixels(image);
  EXPECT_GT(text.inside, 500) << "the label's letters are drawn inside its box";
  EXPECT_EQ(text.around, 0) << "and nothing of them outside it";
  // The message is built only on failure, when at least one line has been logged, so front() has
  // something to return.
  EXPECT_FALSE(scene.f.Logged("error")) << scene.f.logLines().front();
}

TEST(Screenshot, BadPicturesAreLoggedOnceAndNeverStopTheFrame) {
  FixtureScene scene;
  engine::test_support::WriteFile(scene.pictures.directory.path() / "broken.png",
                                  "not a png at all");
  auto& canvas = *scene.f.engine().Find("Canvas");
  struct Case {
    const char* picture;
    float x;
  };
  // Three ways to fail: no such file, a file that is not a PNG, and a name that points out of the
  // pictures directory. With y at -400 their centres lie at design height 140.
  const Case cases[] = {{"nothing_here", -800}, {"broken", -600}, {"../escape", -400}};
  for (const Case& c : cases) {
    scene.f.Object(std::string("Bad ") + c.picture, &canvas)
        .At(c.x, -400)
        .Picture(c.picture, {100, 100});
  }
  // And a picture placed at no drawable place by a slip in the scene.
  scene.f.Object("Nowhere", &canvas).At(std::nanf(""), 0).Picture("red", {100, 100});
  // The fixture scene ran its frame in its constructor; this one runs with the objects added
  // since.
  scene.f.Frame();
  std::string error;
  auto offscreen =
      engine::OffscreenRenderer::Create(scene.pictures.assets(), scene.f.log(), &error);
  ASSERT_NE(offscreen, nullptr) << error;
  // The first image is thrown away. Drawing twice with the same renderer is what shows that an
  // error is logged once and not on each frame.
  offscreen->Render(engine::BuildDrawList(scene.f.engine()));
  const engine::RgbaImage image = offscreen->Render(engine::BuildDrawList(scene.f.engine()));
  for (const Case& c : cases) {
    // The checkerboard has magenta and white cells; either is a placeholder.
    const Pixel p = AtDesign(image, 960 + c.x, 140);
    EXPECT_TRUE(p == kMagenta || p == kWhite) << c.picture << ": " << Describe(p);
    const auto lines = std::count_if(
        scene.f.logLines().begin(), scene.f.logLines().end(), [&](const std::string& line) {
          // The closing quote is part of the match, so one picture's name cannot match a longer
          // name that begins with it.
          return line.starts_with("error: picture '" + std::string(c.picture) + "'");
        });
    EXPECT_EQ(lines, 1) << c.picture;
  }
  EXPECT_TRUE(scene.f.Logged("lies at no drawable place"));
  EXPECT_TRUE(render_test::Near(AtDesign(image, 160, 940), kRed, 2)) << "the rest is drawn";
}

TEST(Screenshot, AFontThatCannotBeReadIsLoggedAndItsTextLeftOut) {
  FixtureScene scene;
  const auto& directory = scene.pictures.directory.path();
  // A TrueType header with one table that claims to run far past the end of the file.
  const char header[] = {0,   1,   0,   0,   0,    1, 0, 0, 0, 0, 0, 0,  // version, one table
                         'g', 'l', 'y', 'f', 0,    0, 0, 0,              // tag, checksum
                         0,   0,   0,   28,  0x7f, 0, 0, 0};             // offset, length
  // The size is passed because the bytes contain zeros and have no terminator. The file is 28
  // bytes long, so the table's offset of 28 is already its end.
  engine::test_support::WriteFile(directory / "lying.ttf", std::string(header, sizeof header));
  // The real font cut short, as an interrupted copy leaves it.
  const std::string font = engine::test_support::ReadFile(engine::BuiltRenderAssets().font);
  engine::test_support::WriteFile(directory / "cut.ttf", font.substr(0, font.size() / 3));
  for (const char* name : {"lying.ttf", "cut.ttf", "missing.ttf"}) {
    engine::RenderAssets assets = scene.pictures.assets();
    assets.font = directory / name;
    // The scene's log keeps growing over the three rounds, so each round counts from here and
    // expects exactly one new line.
    const auto before = scene.f.logLines().size();
    const engine::RgbaImage image = scene.Render(assets);
    ASSERT_EQ(scene.f.logLines().size(), before + 1) << name;
    EXPECT_NE(scene.f.logLines().back().find("text will not be drawn"), std::string::npos) << name;
    EXPECT_EQ(CountTextPixels(image).inside, 0) << name;
    EXPECT_TRUE(render_test::Near(AtDesign(image, 160, 940), kRed, 2)) << "pictures still drawn";
  }
}

TEST(Screenshot, TheDesignScreenIsLetterboxedIntoAnotherShape) {
  engine::test_support::CapturedLog log;
  render_test::TestPictures pictures;
  pictures.AddSolid("red", kRed);
  engine::DrawList list;
  list.clearColor = kBackground;
  // A red square on the design screen's bottom left corner.
  list.items.emplace_back(engine::PictureQuad{.picture = "red", .rect = {{0, 0}, {192, 108}}});
  std::string error;
  auto offscreen =
      engine::OffscreenRenderer::Create(pictures.assets(), log.log, &error, 1000, 1000);
  ASSERT_NE(offscreen, nullptr) << error;
  const engine::RgbaImage image = offscreen->Render(list);
  // 1920x1080 fits 1000 wide at 1000/1920: 562.5 tall, centred with bars of 218 above and below.
  EXPECT_EQ(image.At(500, 100), (Pixel{0, 0, 0, 255})) << "bar above";
  // The picture covers rows 218 to about 780, so rows 100 and 900 fall in the bars.
  EXPECT_EQ(image.At(500, 900), (Pixel{0, 0, 0, 255})) << "bar below";
  EXPECT_EQ(image.At(500, 500), kBackgroundPixel) << "the design screen";
  // The square's 192x108 design pixels become 100 by about 56, which puts it in columns 0 to 99
  // and rows 725 to 780. Column 110 in the next check is just past its right side.
  EXPECT_EQ(image.At(10, 770), kRed) << "the design screen's bottom left corner";
  EXPECT_EQ(image.At(110, 770), kBackgroundPixel) << "a tenth of the design width along";
}

TEST(Screenshot, WritePngDrawsTheEngineWithTheBuiltPictures) {
  kit::Fixture f;
  auto& canvas = f.Object("Canvas").object();
  canvas.AddComponent<engine::Canvas>();
  f.Object("Star", &canvas).Picture("star", {128, 128});
  f.Frame();
  engine::test_support::ScratchDirectory directory;
  const auto file = directory.path() / "frame.png";
  std::string error;
  ASSERT_TRUE(engine::WritePng(f.engine(), file, &error)) << error;
  // Reads the file back, so the check covers what reached the disk.
  const auto image = engine::ReadPngFile(file, &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 1920);
  EXPECT_EQ(image->height, 1080);
  // The star's yellow (#ffd23f) between its eyes, at the centre of the screen.
  EXPECT_TRUE(render_test::Near(AtDesign(*image, 960, 540), {255, 210, 63, 255}, 3))
      << Describe(AtDesign(*image, 960, 540));
  EXPECT_FALSE(f.Logged("error"));

  // The parent directory is missing, which must come back as false with a message.
  EXPECT_FALSE(
      engine::WritePng(f.engine(), directory.path() / "no such dir" / "frame.png", &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

}  // namespace
