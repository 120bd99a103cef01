/*
 * Bakes a font's glyphs into one coverage bitmap at a fixed size, then lays text out as textured
 * quads cut from it. Load checks the file, packs the glyphs and records their metrics in baked
 * pixels. LayOut decodes the text, breaks it into lines in those same pixels and scales the result
 * to the run's font size. Characters that were not baked use the fallback glyph.
 */
#include "platform/backends/sdl/font_atlas.h"

#include <stb_rect_pack.h>
#include <stb_truetype.h>

#include <array>
#include <fstream>
#include <iterator>

namespace engine {

namespace {
// A block of consecutive codepoints: {0x2018, 6} covers 0x2018 to 0x201D.
struct CodepointRange {
  int first;
  int count;
};
// Printable ASCII, Latin-1 (accented letters of the languages the game may be translated into),
// typographic quotes, the ellipsis and the euro sign.
constexpr std::array<CodepointRange, 5> kRanges{
    {{32, 95}, {160, 96}, {0x2018, 6}, {0x2026, 1}, {0x20AC, 1}}};

// Does no bounds check; the caller must know that `at + bytes` lies inside the data.
uint32_t ReadBigEndian(const std::vector<uint8_t>& data, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value = (value << 8) | data[at + i];
  return value;
}

// stb_truetype trusts the offsets in the file. A truncated or foreign file is refused here, before
// they are followed: the header must be a TrueType or OpenType one and every table must lie
// inside the file.
bool TablesLieInside(const std::vector<uint8_t>& data) {
  if (data.size() < 12) return false;
  const uint32_t version = ReadBigEndian(data, 0, 4);
  if (version != 0x00010000 && version != 0x74727565 /* true */ && version != 0x4F54544F /* OTTO */)
    return false;
  const size_t tables = ReadBigEndian(data, 4, 2);
  // A 12-byte header is followed by 16 bytes per table, so 10 tables need at least 172 bytes. This
  // must hold before the loop reads the records.
  if (12 + 16 * tables > data.size()) return false;
  for (size_t i = 0; i < tables; ++i) {
    const size_t offset = ReadBigEndian(data, 12 + 16 * i + 8, 4);
    const size_t length = ReadBigEndian(data, 12 + 16 * i + 12, 4);
    // Subtracting avoids `offset + length`, which could wrap around where size_t has 32 bits and
    // let a huge length pass.
    if (offset > data.size() || length > data.size() - offset) return false;
  }
  return true;
}
}  // namespace

// Gathers the payload bits of each sequence: C3 A9 gives 3 from the lead, then (3 << 6) | 0x29 =
// 0xE9. A malformed sequence yields U+FFFD for its first byte and decoding resumes at the very
// next byte, so one bad byte does not swallow the good text after it.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80         ? 1
                       : (lead >> 5) == 6  ? 2
                       : (lead >> 4) == 14 ? 3
                       : (lead >> 3) == 30 ? 4
                                           : 0;
    char32_t c = length == 1   ? lead
                 : length == 2 ? lead & 0x1F
                 : length == 3 ? lead & 0x0F
                               : lead & 0x07;
    // Checked before the loop so that a sequence cut off by the end of the text is not read past
    // it.
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next >> 6) == 2;
      c = (c << 6) | (next & 0x3F);
    }
    // Smallest codepoint that needs each length. C0 80 decodes to 0, below the 0x80 required of
    // two bytes, so it is refused as overlong; surrogates are refused too.
    constexpr char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && c >= kShortest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    out.push_back(valid ? c : U'\uFFFD');
    i += valid ? length : 1;
  }
  return out;
}

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::filesystem::path& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ignored;
  // Opening a directory can succeed on some systems, hence the second test; the error_code
  // overload reports failure without throwing.
  if (!in || !std::filesystem::is_regular_file(file, ignored)) {
    *error = "cannot open the font " + file.string();
    return nullptr;
  }
  // stbtt_fontinfo points into these bytes rather than copying them, so they must stay alive and
  // unmoved until Load is done with `info`.
  const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  stbtt_fontinfo info;
  if (!TablesLieInside(data) || !stbtt_InitFont(&info, data.data(), 0)) {
    *error = file.string() + " is not a usable TrueType font";
    return nullptr;
  }

  auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas());
  std::vector<stbtt_packedchar> packed[kRanges.size()];
  std::array<stbtt_pack_range, kRanges.size()> ranges{};
  for (size_t r = 0; r < kRanges.size(); ++r) {
    // Sized once, before data() is taken below; a later resize could leave the range pointing at
    // freed memory.
    packed[r].resize(kRanges[r].count);
    // STBTT_POINT_SIZE makes this an em size instead of an ascent-to-descent height, matching the
    // em scale used for the capitals below.
    ranges[r].font_size = STBTT_POINT_SIZE(kBakedEmSize);
    ranges[r].first_unicode_codepoint_in_range = kRanges[r].first;
    ranges[r].num_chars = kRanges[r].count;
    ranges[r].chardata_for_range = packed[r].data();
  }
  // The smallest atlas that holds every glyph.
  bool fitted = false;
  for (const auto& [w, h] : {std::pair{1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 2048}}) {
    atlas->width_ = w;
    atlas->height_ = h;
    // Every attempt starts from a blank bitmap of its own size, as packing draws straight into it.
    // One pixel of padding keeps neighbouring glyphs apart.
    atlas->coverage_.assign(static_cast<size_t>(w) * h, 0);
    stbtt_pack_context context;
    if (!stbtt_PackBegin(&context, atlas->coverage_.data(), w, h, 0, 1, nullptr)) break;
    fitted = stbtt_PackFontRanges(&context, data.data(), 0, ranges.data(),
                                  static_cast<int>(ranges.size())) != 0;
    stbtt_PackEnd(&context);
    if (fitted) break;
  }
  if (!fitted) {
    *error = "the glyphs of " + file.string() + " do not fit in a font atlas";
    return nullptr;
  }

  for (size_t r = 0; r < kRanges.size(); ++r) {
    for (int i = 0; i < kRanges[r].count; ++i) {
      const char32_t codepoint = static_cast<char32_t>(kRanges[r].first + i);
      // A character the font lacks would come out as its empty box; '?' reads better.
      if (codepoint != U' ' && stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint)) == 0)
        continue;
      const stbtt_packedchar& p = packed[r][i];
      // The first rectangle is the glyph's place in the atlas in pixels. The second is its offset
      // from the pen on the baseline, with y down, and the last value moves the pen; both are in
      // baked pixels.
      atlas->glyphs_[codepoint] = {{{float(p.x0), float(p.y0)}, {float(p.x1), float(p.y1)}},
                                   {{p.xoff, p.yoff}, {p.xoff2, p.yoff2}},
                                   p.xadvance};
    }
  }
  if (const auto question = atlas->glyphs_.find(U'?'); question != atlas->glyphs_.end())
    atlas->fallback_ = question->second;

  // Labels are centred on their capitals, as a designer would centre them; the font's own line
  // metrics leave room for stacked accents and would push a single line off centre.
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakedEmSize);
  int x0 = 0, y0 = 0, x1 = 0, capTop = 0;
  // The last argument receives the top of the box in font units, y up, so the scaled top of 'H' is
  // the capital height. A font without 'H' gets 0.7 of the em size.
  atlas->capHeight_ = stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &capTop)
                          ? static_cast<float>(capTop) * scale
                          : 0.7f * kBakedEmSize;
  return atlas;
}

const FontAtlas::Glyph& FontAtlas::GlyphFor(char32_t codepoint) const {
  const auto found = glyphs_.find(codepoint);
  return found != glyphs_.end() ? found->second : fallback_;
}

// Greedy wrapping at spaces, with `maxWidth` in baked pixels. A word wider than that is not split
// and sticks out. Empty text still gives one empty line, so the result is never empty. The lines
// point at glyphs held by this atlas and must not outlive it.
std::vector<FontAtlas::Line> FontAtlas::BreakLines(const std::u32string& text,
                                                   float maxWidth) const {
  std::vector<Line> lines(1);
  // Where the current line may break: the index of its last space.
  size_t lastSpace = SIZE_MAX;
  // Drops trailing spaces, and their width, so that centred and right-aligned lines are placed by
  // their visible text. Works on the last line, so it must run before the next one is added.
  const auto finish = [&] {
    Line& line = lines.back();
    while (!line.glyphs.empty() && line.glyphs.back().first == U' ') {
      line.width -= line.glyphs.back().second->advance;
      line.glyphs.pop_back();
    }
  };
  for (char32_t c : text) {
    if (c == U'\r') continue;
    if (c == U'\n') {
      finish();
      lines.emplace_back();
      lastSpace = SIZE_MAX;
      continue;
    }
    const Glyph& glyph = GlyphFor(c);
    Line& line = lines.back();
    // Spaces never cause a break; they may hang over the edge and are trimmed later.
    if (c != U' ' && lastSpace != SIZE_MAX && line.width + glyph.advance > maxWidth) {
      Line next;
      // Moves the unfinished word down. With glyphs 10 wide and a limit of 55, adding 'e' to "ab
      // cd" would reach 60: "cd" moves on with width 20, and "ab " is left with 30, trimmed to 20.
      next.glyphs.assign(line.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1,
                         line.glyphs.end());
      for (const auto& [_, moved] : next.glyphs)
        next.width += moved->advance;
      line.glyphs.resize(lastSpace + 1);
      line.width -= next.width;
      finish();
      lines.push_back(std::move(next));
      // The moved word followed the last space, so the new line has nowhere to break yet.
      lastSpace = SIZE_MAX;
    }
    // Fetched again because push_back may have moved the lines, leaving `line` dangling.
    Line& current = lines.back();
    if (c == U' ') lastSpace = current.glyphs.size();
    current.glyphs.emplace_back(c, &glyph);
    current.width += glyph.advance;
  }
  finish();
  return lines;
}

void FontAtlas::LayOut(const TextRun& run, std::vector<GlyphQuad>& out) const {
  const float k = run.fontSize / kBakedEmSize;
  // Written to refuse NaN as well as zero and negative sizes, before the division by k below.
  if (!(k > 0)) return;
  const std::vector<Line> lines = BreakLines(DecodeUtf8(run.text), run.rect.width() / k);
  const float lineAdvance = kLineSpacing * kBakedEmSize;
  // From the first line's capitals down to the last line's baseline.
  const float blockHeight = (capHeight_ + static_cast<float>(lines.size() - 1) * lineAdvance) * k;
  // Centres the block in the rectangle, y up. One line with capitals 35 high at k = 0.5 is 17.5
  // tall: in a rectangle from 0 to 100 its top is at 58.75 and its baseline at 41.25.
  const float top = (run.rect.min.y + run.rect.max.y) / 2 + blockHeight / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const float baseline = top - (capHeight_ + static_cast<float>(i) * lineAdvance) * k;
    float pen = run.rect.min.x;
    if (run.alignment == TextAlign::kCenter) {
      pen = (run.rect.min.x + run.rect.max.x - line.width * k) / 2;
    } else if (run.alignment == TextAlign::kRight) {
      pen = run.rect.max.x - line.width * k;
    }
    for (const auto& [_, glyph] : line.glyphs) {
      // A glyph without area adds no quad but still moves the pen.
      if (glyph->atlas.width() > 0 && glyph->atlas.height() > 0) {
        // Offsets have y down and the run y up, so the offset's bottom gives the quad's min.y:
        // offsets -30 to 2 on a baseline at 40 span 38 to 70 at k = 1. Texture rows still run
        // downwards, so the texture's min.y belongs to the quad's max.y.
        const Rect local{{pen + glyph->offset.min.x * k, baseline - glyph->offset.max.y * k},
                         {pen + glyph->offset.max.x * k, baseline - glyph->offset.min.y * k}};
        const Vec2 size{static_cast<float>(width_), static_cast<float>(height_)};
        out.push_back({local,
                       {{glyph->atlas.min.x / size.x, glyph->atlas.min.y / size.y},
                        {glyph->atlas.max.x / size.x, glyph->atlas.max.y / size.y}}});
      }
      pen += glyph->advance * k;
    }
  }
}

}  // namespace engine
