/*
 * Checks the size an image takes from its picture's natural size, on a canvas, in the world and
 * when the catalogue doesn't know the picture.
 */
#include "platform/ui/image.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/render/picture_catalogue.h"
#include "platform/ui/canvas.h"
#include "tests/kit/fixture.h"

namespace {

class FakeCatalogue : public engine::PictureCatalogue {
 public:
  std::optional<engine::Vec2> NaturalSize(std::string_view picture) const override {
    if (picture == "plate") return engine::Vec2{216, 108};
    return std::nullopt;
  }
};

TEST(Image, SetNativeSizeUsesThePicturesOwnSizeInTheUnitsOfWhereItLives) {
  struct Case {
    const char* name;
    const char* picture;
    bool onCanvas;
    engine::Vec2 size;
    bool error;
  };
  // In the world 216 x 108 pixels become 216 / 108 = 2 by 108 / 108 = 1 units.
  const Case cases[] = {
      {"on a canvas: design pixels", "plate", true, {216, 108}, false},
      {"in the world: 108 pixels a unit", "plate", false, {2, 1}, false},
      {"unknown picture: unchanged", "nothing", true, {50, 50}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the fixture, which holds a pointer to it, so it is destroyed after it.
    FakeCatalogue catalogue;
    kit::Fixture f({.pictures = &catalogue});
    auto& canvas = f.Object("Canvas").object();
    canvas.AddComponent<engine::Canvas>();
    auto& image = f.Object("Plate", c.onCanvas ? &canvas : nullptr).Add<engine::Image>(c.picture);
    // Differs from both expected native sizes, so an untouched size shows.
    image.size = {50, 50};
    image.SetNativeSize();
    EXPECT_EQ(image.size, c.size);
    EXPECT_EQ(f.Logged("no natural size for picture 'nothing'"), c.error);
  }
}

}  // namespace
