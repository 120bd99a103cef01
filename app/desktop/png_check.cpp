// Checks that a screenshot is a real picture: a PNG of at least the given size that is not one
// flat colour. Used by the desktop program's test under a virtual display.
#include <charconv>
#include <iostream>
#include <string>

#include "platform/backends/sdl/rgba_image.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: kitchen_png_check FILE MIN_WIDTH MIN_HEIGHT\n";
    return 2;
  }
  int minWidth = 0, minHeight = 0;
  const std::string w = argv[2], h = argv[3];
  std::from_chars(w.data(), w.data() + w.size(), minWidth);
  std::from_chars(h.data(), h.data() + h.size(), minHeight);
  std::string error;
  const auto image = engine::ReadPngFile(argv[1], &error);
  if (!image) {
    std::cerr << "png_check: " << error << "\n";
    return 1;
  }
  if (image->width < minWidth || image->height < minHeight) {
    std::cerr << "png_check: " << argv[1] << " is " << image->width << "x" << image->height
              << ", smaller than " << minWidth << "x" << minHeight << "\n";
    return 1;
  }
  const engine::RgbaImage::Pixel first = image->At(0, 0);
  int differing = 0;
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x)
      differing += image->At(x, y) == first ? 0 : 1;
  }
  // A drawn scene has its background, pictures and text; a blank or black window has one colour.
  if (differing < image->width * image->height / 100) {
    std::cerr << "png_check: " << argv[1] << " is blank\n";
    return 1;
  }
  std::cout << argv[1] << ": " << image->width << "x" << image->height << ", " << differing
            << " pixels differ from the corner\n";
  return 0;
}
