/*
 * Moves pictures between PNG files and RgbaImage buffers. The stb libraries work on memory only,
 * while standard streams do the file access. Writing encodes the whole picture before it opens the
 * file, so a failed encode leaves an existing file untouched.
 */
#include "platform/backends/sdl/rgba_image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine {

RgbaImage::Pixel RgbaImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Widening y first keeps the product out of int range limits. In an image 10 wide, pixel (3, 2)
  // starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void RgbaImage::Set(int x, int y, Pixel p) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* q = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  q[0] = p.r;
  q[1] = p.g;
  q[2] = p.b;
  q[3] = p.a;
}

namespace {
struct StbFree {
  void operator()(stbi_uc* data) const { stbi_image_free(data); }
};

// The encoder's output callback: it may be called more than once for a picture, so each piece goes
// after the last.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::optional<RgbaImage> ReadPngFile(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ignored;
  // On some platforms a directory opens as a stream, hence the second test; the error_code
  // overload reports failure without throwing.
  if (!in || !std::filesystem::is_regular_file(file, ignored)) {
    *error = "cannot open " + file.string();
    return std::nullopt;
  }
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  // stb takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
    *error = file.string() + " is empty or too large";
    return std::nullopt;
  }
  int width = 0, height = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, which is what makes the copy
  // below the right length.
  std::unique_ptr<stbi_uc, StbFree> decoded(stbi_load_from_memory(
      bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4));
  if (!decoded) {
    *error = file.string() + " is not a readable PNG (" + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  RgbaImage image(width, height);
  std::memcpy(image.pixels.data(), decoded.get(), image.pixels.size());
  return image;
}

bool WritePngFile(const RgbaImage& image, const std::filesystem::path& file, std::string* error) {
  // The encoder is given only the dimensions and would read past the end of a shorter buffer.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4) {
    *error = "no picture to write to " + file.string();
    return false;
  }
  std::vector<uint8_t> encoded;
  if (!stbi_write_png_to_func(AppendBytes, &encoded, image.width, image.height, 4,
                              image.pixels.data(), image.width * 4)) {
    *error = "cannot encode the PNG for " + file.string();
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(encoded.data()),
            static_cast<std::streamsize>(encoded.size()));
  // Closing pushes out the buffered bytes, so a late write failure shows in the test that follows.
  out.close();
  if (!out) {
    *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace engine
