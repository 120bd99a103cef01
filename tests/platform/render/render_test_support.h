#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backends/sdl/render_assets.h"
#include "platform/backends/sdl/rgba_image.h"
#include "tests/platform/scratch.h"

namespace render_test {

using Pixel = engine::RgbaImage::Pixel;

// A pictures directory of tiny PNGs whose every pixel the test knows.
struct TestPictures {
  engine::test_support::ScratchDirectory directory;

  // A picture of size w x h; paint(x, y) gives each pixel (y from the top row).
  template <class Paint>
  void Add(const std::string& name, int w, int h, Paint paint) {
    engine::RgbaImage image(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x)
        image.Set(x, y, paint(x, y));
    }
    std::string error;
    ASSERT_TRUE(engine::WritePngFile(image, directory.path() / (name + ".png"), &error)) << error;
  }
  void AddSolid(const std::string& name, Pixel p) {
    Add(name, 8, 8, [p](int, int) { return p; });
  }
  // The test's pictures with the font the build copied.
  engine::RenderAssets assets() const {
    return {directory.path(), engine::BuiltRenderAssets().font};
  }
};

// The pixel at a design-screen point (origin bottom left) of a 1920x1080 picture.
inline Pixel AtDesign(const engine::RgbaImage& image, float x, float y) {
  return image.At(static_cast<int>(x), image.height - 1 - static_cast<int>(y));
}

inline bool Near(Pixel a, Pixel b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

inline std::string Describe(Pixel p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
         ", " + std::to_string(p.a) + ")";
}

}  // namespace render_test
