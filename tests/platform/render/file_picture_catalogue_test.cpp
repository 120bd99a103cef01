/*
 * Checks how a picture manifest becomes a catalogue of names and natural sizes. One test parses a
 * manifest held in a string, one points Load at paths that cannot be read, and one compares the
 * manifest the build made with the PNG files beside it. Bad input is reported through the log
 * while the caller still gets a catalogue, so the tests look at both.
 */
#include "platform/render/file_picture_catalogue.h"

#include <gtest/gtest.h>

#include "platform/backends/sdl/render_assets.h"
#include "platform/backends/sdl/rgba_image.h"
#include "tests/platform/scratch.h"

namespace {

using engine::FilePictureCatalogue;
using engine::Vec2;
using engine::test_support::CapturedLog;

TEST(FilePictureCatalogue, ReadsNamesAndSizesAndSkipsLinesThatDoNotParse) {
  CapturedLog log;
  const char* manifest =
      "# name width height\n"
      "star 128 96\n"
      "\n"
      "panel 800 560\r\n"
      "short 10\n"
      "words ten 10\n"
      "flat 0 10\n"
      "../escape 1 1\n"
      "long 1 1 1\n";
  // Nine lines go in: two become entries, the comment and the blank line pass silently, and five
  // are reported. The panel line ends in a carriage return, which must not spoil its height.
  const auto catalogue = FilePictureCatalogue::Parse(manifest, "manifest.txt", log.log);
  EXPECT_EQ(catalogue.size(), 2u);
  EXPECT_EQ(catalogue.NaturalSize("star"), (Vec2{128, 96}));
  EXPECT_EQ(catalogue.NaturalSize("panel"), (Vec2{800, 560}));
  EXPECT_EQ(catalogue.NaturalSize("tray"), std::nullopt);
  ASSERT_EQ(log.errors.size(), 5u);
  EXPECT_EQ(log.errors[0],
            "manifest.txt:5: expected \"name width height\", got \"short 10\"; line skipped");
}

TEST(FilePictureCatalogue, AMissingManifestGivesAnEmptyCatalogueAndAnError) {
  CapturedLog log;
  engine::test_support::ScratchDirectory directory;
  // The second path is the directory itself: it exists but cannot be read as a file, so a check
  // for existence alone would not catch it.
  for (const auto& path : {directory.path() / "manifest.txt", directory.path()}) {
    log.errors.clear();
    EXPECT_EQ(FilePictureCatalogue::Load(path, log.log).size(), 0u);
    ASSERT_EQ(log.errors.size(), 1u) << path;
    EXPECT_NE(log.errors[0].find("cannot read the picture manifest"), std::string::npos);
  }
}

TEST(FilePictureCatalogue, TheBuiltManifestMatchesTheBuiltPictures) {
  CapturedLog log;
  const auto pictures = engine::BuiltRenderAssets().pictures;
  const auto catalogue =
      FilePictureCatalogue::Load(pictures / FilePictureCatalogue::kManifestName, log.log);
  EXPECT_TRUE(log.errors.empty());
  for (const char* name :
       {"box", "tray", "button_play", "panel", "hand", "star", "logo_tinykitchen"}) {
    const auto size = catalogue.NaturalSize(name);
    // Stops here when the name is absent, because the size is dereferenced below.
    ASSERT_TRUE(size) << name;
    std::string error;
    const auto image = engine::ReadPngFile(pictures / (std::string(name) + ".png"), &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(*size, (Vec2{static_cast<float>(image->width), static_cast<float>(image->height)}))
        << name;
  }
}

}  // namespace
