#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"

namespace engine {

// The game's font rasterised once, at one size, into an atlas of coverage values; text of any
// size is drawn by scaling its glyphs. Covers printable ASCII, Latin-1 and typographic quotes;
// any other character is drawn as '?'. A run's font size is the font's em size, as in CSS.
class FontAtlas {
 public:
  static constexpr float kBakedEmSize = 64;
  // Baseline to baseline, in ems: open enough for early readers.
  static constexpr float kLineSpacing = 1.3f;

  // Null with a one-line *error when the file cannot be read or is not a usable TrueType font.
  static std::unique_ptr<FontAtlas> Load(const std::filesystem::path& file, std::string* error);

  int width() const { return width_; }
  int height() const { return height_; }
  // One byte per atlas pixel, rows from the top: how much of the pixel the glyph covers.
  const std::vector<uint8_t>& coverage() const { return coverage_; }

  // Where a glyph goes, in the run's local units (y up), and where it is in the atlas (0-1, v
  // down): local.min, the glyph's bottom left corner, samples the atlas at (atlas.min.x,
  // atlas.max.y).
  struct GlyphQuad {
    Rect local;
    Rect atlas;
  };
  // Lays out a run inside its rectangle: lines break at '\n' and before a word that would pass
  // the right edge; each line is aligned as the run says; the block, from the first line's
  // capitals to the last line's baseline, is centred vertically.
  void LayOut(const TextRun& run, std::vector<GlyphQuad>& out) const;

 private:
  struct Glyph {
    Rect atlas;     // atlas pixels, y down
    Rect offset;    // from the pen at the baseline, baked pixels, y down
    float advance;  // baked pixels
  };
  struct Line {
    std::vector<std::pair<char32_t, const Glyph*>> glyphs;
    float width = 0;  // baked pixels
  };
  const Glyph& GlyphFor(char32_t codepoint) const;
  std::vector<Line> BreakLines(const std::u32string& text, float maxWidth) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> coverage_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  Glyph fallback_{};
  float capHeight_ = 0;  // baked pixels from the baseline to the top of a capital
};

// Decodes UTF-8; a malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
