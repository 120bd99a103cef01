/*
 * Checks UTF-8 decoding and the text layout of the font atlas against the font the build copied.
 * The layout test gives FontAtlas::LayOut a run of text and gets back a flat list of glyph boxes
 * with no line marks. Lines() rebuilds the lines from those boxes, and the test then checks their
 * number, order, alignment and position in the box.
 */
#include "platform/backends/sdl/font_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/backends/sdl/render_assets.h"

namespace {

using engine::FontAtlas;
using engine::Rect;
using engine::TextRun;

TEST(Utf8, DecodesAndReplacesMalformedSequences) {
  struct Case {
    const char* bytes;
    std::u32string expected;
  };
  // A malformed sequence gives one U+FFFD for each of its bytes in these cases, so the two bytes
  // of the cut-short euro sign give two. The literal after \xff is split because a following b
  // would be read as another hex digit.
  const Case cases[] = {
      {"abc", U"abc"},
      {"caf\xc3\xa9", U"caf\u00e9"},
      {"5\xe2\x82\xac", U"5\u20ac"},
      {"\xf0\x9f\x8d\x95", U"\U0001F355"},
      {"a\xff"
       "b",
       U"a\uFFFDb"},
      {"\xe2\x82", U"\uFFFD\uFFFD"},            // cut short
      {"\xc0\xaf", U"\uFFFD\uFFFD"},            // overlong
      {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  for (const Case& c : cases)
    EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.expected) << c.bytes;
}

// The lines a layout made, each as the box around its glyphs.
std::vector<Rect> Lines(const std::vector<FontAtlas::GlyphQuad>& glyphs) {
  // Relies on glyphs arriving line by line, left to right. A glyph that starts more than one unit
  // left of the current line's right edge opens a new line: with the edge at 200, a glyph at 199.5
  // still joins and one at 10 does not.
  std::vector<Rect> lines;
  for (const auto& g : glyphs) {
    if (lines.empty() || g.local.min.x < lines.back().max.x - 1) {
      lines.push_back(g.local);
      continue;
    }
    Rect& line = lines.back();
    line.min = {std::min(line.min.x, g.local.min.x), std::min(line.min.y, g.local.min.y)};
    line.max = {std::max(line.max.x, g.local.max.x), std::max(line.max.y, g.local.max.y)};
  }
  return lines;
}

TEST(FontAtlas, BreaksLinesAlignsThemAndKeepsTextThatFitsInsideItsBox) {
  std::string error;
  const auto font = FontAtlas::Load(engine::BuiltRenderAssets().font, &error);
  ASSERT_NE(font, nullptr) << error;
  using Align = engine::TextAlign;
  struct Case {
    const char* text;
    float width;
    Align alignment;
    size_t lines;
  };
  const Case cases[] = {
      {"Make a pizza", 1000, Align::kCenter, 1},
      {"Make a pizza", 220, Align::kLeft, 2},  // one word does not fit any more
      {"Make\na pizza", 1000, Align::kRight, 2},
      {"Make   a pizza", 10, Align::kLeft, 3},  // words longer than the box still show
  };
  for (const Case& c : cases) {
    TextRun run;
    run.text = c.text;
    run.fontSize = 50;
    run.alignment = c.alignment;
    // The box is centred on the origin, so a width of 220 spans x from -110 to 110 and the height
    // spans y from -200 to 200.
    run.rect = Rect::FromSizeAndPivot({c.width, 400}, {0.5f, 0.5f});
    std::vector<FontAtlas::GlyphQuad> glyphs;
    font->LayOut(run, glyphs);
    const auto lines = Lines(glyphs);
    ASSERT_EQ(lines.size(), c.lines) << c.text;
    // y grows upwards, so a later line has smaller values. The 20 units let the boxes of
    // neighbouring lines overlap a little.
    for (size_t i = 1; i < lines.size(); ++i)
      EXPECT_LT(lines[i].max.y, lines[i - 1].min.y + 20) << c.text << ": line " << i << " is below";
    // In the box 10 wide the words stick out on purpose, so the edge checks do not apply.
    if (c.width < 100) continue;
    for (const Rect& line : lines) {
      EXPECT_GE(line.min.x, run.rect.min.x) << c.text;
      EXPECT_LE(line.max.x, run.rect.max.x) << c.text;
      // Turns each alignment into a distance that should be about 0: the gap at the left edge, the
      // gap at the right edge, or the offset of the line's middle from x = 0.
      const float expectedEdge = c.alignment == Align::kLeft    ? line.min.x - run.rect.min.x
                                 : c.alignment == Align::kRight ? run.rect.max.x - line.max.x
                                                                : (line.min.x + line.max.x) / 2;
      EXPECT_NEAR(expectedEdge, 0, 8) << c.text << ": aligned";
    }
    // The block sits in the middle of the box's height.
    EXPECT_NEAR(lines.front().max.y + lines.back().min.y, 0, 40) << c.text;
  }
}

}  // namespace
