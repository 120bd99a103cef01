/*
 * Checks the mapping between the 1920x1080 design screen and a window of another size or shape.
 * Fit picks one scale and the offset of the bars, and the two mapping methods must then undo each
 * other. Design y grows upwards and window y downwards, so the mapping also flips the picture.
 */
#include "platform/render/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;
using engine::Vec2;

TEST(Letterbox, FitsTheDesignScreenIntoAnyWindowAndMapsPointsBothWays) {
  struct Case {
    Vec2 window;
    float scale;
    Vec2 offset;
  };
  // The smaller of the two ratios is the scale. For 1000x1000 that is 1000/1920, the picture is
  // 562.5 tall, and half of the remaining 437.5 is 218.75, expected as the whole pixel 218.
  const Case cases[] = {
      {{1920, 1080}, 1, {0, 0}},
      {{1280, 720}, 2.0f / 3, {0, 0}},
      {{3840, 2160}, 2, {0, 0}},
      {{1000, 1000}, 1000.0f / 1920, {0, 218}},  // bars above and below
      {{3000, 1080}, 1, {540, 0}},               // bars left and right
  };
  const Vec2 design{1920, 1080};
  for (const Case& c : cases) {
    const Letterbox box = Letterbox::Fit(design, c.window);
    EXPECT_FLOAT_EQ(box.scale, c.scale) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(box.offset, c.offset) << c.window.x << "x" << c.window.y;
    // The design origin is the bottom left corner of the picture area.
    const Vec2 corner = box.DesignToWindow({0, 0});
    EXPECT_FLOAT_EQ(corner.x, c.offset.x);
    EXPECT_FLOAT_EQ(corner.y, c.offset.y + design.y * c.scale);
    for (const Vec2 p : {Vec2{0, 0}, Vec2{1920, 1080}, Vec2{123.5f, 987}}) {
      const Vec2 back = box.WindowToDesign(box.DesignToWindow(p));
      EXPECT_NEAR(back.x, p.x, 1e-3);
      EXPECT_NEAR(back.y, p.y, 1e-3);
    }
  }
}

// With a scale of 0 the mapping back cannot divide by it, so the middle of the design screen is
// the answer.
TEST(Letterbox, AWindowWithNoAreaMapsEveryPointToTheCentre) {
  const Letterbox box = Letterbox::Fit({1920, 1080}, {0, 0});
  EXPECT_EQ(box.scale, 0);
  EXPECT_EQ(box.WindowToDesign({10, 10}), (Vec2{960, 540}));
}

}  // namespace
