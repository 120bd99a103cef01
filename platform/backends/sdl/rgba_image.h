#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory: 4 bytes each (red, green, blue, straight alpha), rows from the top.
struct RgbaImage {
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Pixel, Pixel) = default;
  };

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4) {}
  // Transparent black outside the image.
  Pixel At(int x, int y) const;
  void Set(int x, int y, Pixel p);
};

// Reads a PNG file; nullopt with a one-line *error when it cannot be read or decoded.
std::optional<RgbaImage> ReadPngFile(const std::filesystem::path& file, std::string* error);
// Writes a PNG file; false with a one-line *error when it cannot be written.
bool WritePngFile(const RgbaImage& image, const std::filesystem::path& file, std::string* error);

}  // namespace engine
