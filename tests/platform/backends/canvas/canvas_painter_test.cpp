/*
 * Checks how a draw list in design units, y up, becomes calls on a 2D canvas whose y runs down.
 * Each test builds a DrawList, paints it into a RecordingCanvas and reads back what was recorded.
 * Matrices are checked by sending corner points through them rather than by comparing
 * coefficients. Parts and outlines of pictures are in fractions of the picture, from 0 to 1.
 */
#include "platform/backends/canvas/canvas_painter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// The columns (a, b) and (c, d) are where the x and y axes go, and (e, f) is the shift: x' = a*x +
// c*y + e, y' = b*x + d*y + f.
Vec2 Apply(const CanvasMatrix& m, Vec2 p) {
  return {m.a * p.x + m.c * p.y + m.e, m.b * p.x + m.d * p.y + m.f};
}

// Keeps every call, with copies of what the views point at.
struct RecordingCanvas : Canvas2D {
  // Owns its name and outline, so the checks can read them after PaintDrawList has returned.
  struct Picture {
    std::string name;
    CanvasMatrix matrix;
    Rect part;
    std::vector<Vec2> outline;
    Color tint;
  };
  void BeginFrame(const Rect& s, Color c) override {
    screen = s;
    clear = c;
  }
  void DrawPicture(const CanvasPicture& p) override {
    pictures.push_back({std::string(p.picture), p.matrix, p.part,
                        std::vector<Vec2>(p.outline.begin(), p.outline.end()), p.tint});
  }
  void DrawText(const CanvasText& t) override { texts.push_back(t); }
  void EndFrame() override { ++ended; }

  Rect screen;
  Color clear;
  std::vector<Picture> pictures;
  std::vector<CanvasText> texts;
  // Counted rather than flagged, so that a frame ended twice would show.
  int ended = 0;
};

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
  EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

// The rectangle starts at (0, 0), which makes 'at' the bottom left corner of the picture in design
// units.
PictureQuad Quad(Vec2 at, Vec2 size) {
  PictureQuad quad;
  quad.picture = "Pan";
  quad.transform.origin = at;
  quad.rect = {{0, 0}, size};
  return quad;
}

// A square output of 960 pixels shows the 1920x1080 design screen at half size, with bars of
// 210 pixels above and below.
constexpr Vec2 kSquareOutput{960, 960};

// The quad spans design x 100 to 500 and y 200 to 300. At half size, with the 210 pixel bar added,
// its corners land at (50, 600) and (250, 650).
TEST(CanvasPainter, APictureLandsLetterboxedWithItsTopLeftCornerFirst) {
  DrawList list;
  list.clearColor = {0.2f, 0.4f, 0.6f, 1};
  PictureQuad quad = Quad({100, 200}, {400, 100});
  quad.tint = {1, 0.5f, 0.5f, 0.25f};
  list.items.push_back(quad);
  RecordingCanvas canvas;
  PaintDrawList(list, kSquareOutput, canvas);

  // The scale is the smaller of 960/1920 and 960/1080, so 0.5. The screen is then 540 pixels high
  // and leaves (960 - 540) / 2 = 210 above it, ending at 750.
  ExpectNear(canvas.screen.min, {0, 210});
  ExpectNear(canvas.screen.max, {960, 750});
  EXPECT_EQ(canvas.clear, list.clearColor);
  EXPECT_EQ(canvas.ended, 1);
  ASSERT_EQ(canvas.pictures.size(), 1u);
  const auto& drawn = canvas.pictures[0];
  EXPECT_EQ(drawn.name, "Pan");
  EXPECT_EQ(drawn.tint, quad.tint);
  // A picture that is not radially filled has no outline to clip to.
  EXPECT_TRUE(drawn.outline.empty());
  ExpectNear(drawn.part.min, {0, 0});
  ExpectNear(drawn.part.max, {1, 1});
  // Design (100, 300) is the picture's top left; y runs down on the output.
  ExpectNear(Apply(drawn.matrix, {0, 0}), {50, 210 + (1080 - 300) * 0.5f});
  ExpectNear(Apply(drawn.matrix, {1, 1}), {250, 210 + (1080 - 200) * 0.5f});
}

TEST(CanvasPainter, FillsKeepTheirPartOfThePictureWithYDown) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect part;
  };
  // A vertical fill of 0.25 from the bottom keeps 0.75 to 1, because y is measured from the top of
  // the picture. The amount 2.0 has to be held to 1, or the part would reach outside the picture.
  const Case cases[] = {
      {FillMethod::kHorizontal, FillOrigin::kLeftOrBottom, 0.25f, {{0, 0}, {0.25f, 1}}},
      {FillMethod::kHorizontal, FillOrigin::kRightOrTop, 0.25f, {{0.75f, 0}, {1, 1}}},
      {FillMethod::kVertical, FillOrigin::kLeftOrBottom, 0.25f, {{0, 0.75f}, {1, 1}}},
      {FillMethod::kVertical, FillOrigin::kRightOrTop, 2.0f, {{0, 0}, {1, 1}}},
  };
  for (const Case& c : cases) {
    PictureQuad quad = Quad({0, 0}, {10, 10});
    quad.fillMethod = c.method;
    quad.fillOrigin = c.origin;
    quad.fillAmount = c.amount;
    DrawList list;
    list.items.push_back(quad);
    RecordingCanvas canvas;
    PaintDrawList(list, {1920, 1080}, canvas);
    ASSERT_EQ(canvas.pictures.size(), 1u);
    ExpectNear(canvas.pictures[0].part.min, c.part.min);
    ExpectNear(canvas.pictures[0].part.max, c.part.max);
  }
}

// A quarter turn from the bottom middle, going clockwise, ends at the left middle. The fan needs
// the corner between them as a point of its own, or the clip would cut straight across.
TEST(CanvasPainter, ARadialFillIsClippedToItsFanFromTheBottomClockwise) {
  PictureQuad quad = Quad({0, 0}, {10, 10});
  quad.fillMethod = FillMethod::kRadial360;
  quad.fillAmount = 0.25f;
  DrawList list;
  list.items.push_back(quad);
  RecordingCanvas canvas;
  PaintDrawList(list, {1920, 1080}, canvas);
  ASSERT_EQ(canvas.pictures.size(), 1u);
  const auto& outline = canvas.pictures[0].outline;
  // Centre, the bottom middle, the bottom left corner, the left middle (y down).
  ASSERT_EQ(outline.size(), 4u);
  ExpectNear(outline[0], {0.5f, 0.5f});
  ExpectNear(outline[1], {0.5f, 1});
  ExpectNear(outline[2], {0, 1});
  ExpectNear(outline[3], {0, 0.5f});
}

TEST(CanvasPainter, TextStandsUprightInsideItsRectangle) {
  TextRun run;
  run.text = "Play";
  run.transform.origin = {960, 540};
  // In design units, y up, the text reaches 60 above its origin and 20 below it.
  run.rect = {{-100, -20}, {100, 60}};
  run.fontSize = 40;
  DrawList list;
  list.items.push_back(run);
  RecordingCanvas canvas;
  PaintDrawList(list, {1920, 1080}, canvas);
  ASSERT_EQ(canvas.texts.size(), 1u);
  const CanvasText& text = canvas.texts[0];
  // Turning y over swaps the edges: the top, 60 above the origin, becomes the minimum of -60, and
  // the bottom becomes the maximum of 20.
  ExpectNear(text.rect.min, {-100, -60});
  ExpectNear(text.rect.max, {100, 20});
  // The rectangle's top left is design (860, 600), 480 pixels from the top.
  ExpectNear(Apply(text.matrix, text.rect.min), {860, 480});
  EXPECT_GT(text.matrix.d, 0);  // y down stays down: the glyphs are not mirrored
  EXPECT_EQ(text.fontSize, 40);
}

TEST(CanvasPainter, WhatCannotBeDrawnIsLeftOut) {
  DrawList list;
  PictureQuad empty = Quad({0, 0}, {10, 10});
  empty.fillMethod = FillMethod::kHorizontal;
  empty.fillAmount = 0;
  list.items.push_back(empty);
  // A position that is not finite must be caught before it reaches the canvas matrix; NaN and
  // infinity are tried apart because a comparison with NaN is false while one with infinity may
  // hold.
  PictureQuad lost = Quad({std::numeric_limits<float>::quiet_NaN(), 0}, {10, 10});
  list.items.push_back(lost);
  PictureQuad far = Quad({std::numeric_limits<float>::infinity(), 0}, {10, 10});
  list.items.push_back(far);
  TextRun blank;
  list.items.push_back(blank);
  RecordingCanvas canvas;
  PaintDrawList(list, {1920, 1080}, canvas);
  // All four items go through one call, so none of them may stop the painter from ending the list.
  EXPECT_TRUE(canvas.pictures.empty());
  EXPECT_TRUE(canvas.texts.empty());

  // An output with no area (a hidden tab) still begins and ends its frame.
  list.items.push_back(Quad({0, 0}, {10, 10}));
  RecordingCanvas hidden;
  PaintDrawList(list, {0, 0}, hidden);
  // The list now holds a quad that can be drawn, so its absence here comes from the output's size
  // and not from the item.
  EXPECT_TRUE(hidden.pictures.empty());
  EXPECT_EQ(hidden.ended, 1);
}

}  // namespace
}  // namespace engine
