/*
 * Lays parsed glyphs out in two passes. The first walks the glyphs with a running x, keeps each
 * position relative to its line and closes a line at a newline or when the next glyph would pass
 * the width. The second shifts each line by its alignment and fills the glyph boxes; it has to
 * wait because, with no width given, lines align within the widest one. PreferredSize and LinkAt
 * build on that layout.
 */
#include "engine/text/text_measure.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps rounding in the summed advances from wrapping text that fills the line exactly, such as
// five glyphs of 5 in a width of 25.
constexpr float kWrapTolerance = 1e-4F;

// The no-break space U+00A0 is left out, so a line never breaks after it.
bool IsBreakingSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x200B; }

bool TakesNoRoom(char32_t cp) {
  return cp == U'\n' || cp == 0x200B || cp == 0xFEFF || (cp < 0x20 && cp != U'\t') || (cp >= 0x7F && cp < 0xA0);
}

bool IsVisible(const RichGlyph& glyph) {
  if (glyph.sprite >= 0) return true;
  const char32_t cp = glyph.codePoint;
  return !TakesNoRoom(cp) && !IsBreakingSpace(cp) && cp != 0x00A0 && cp != 0x3000;
}

float Advance(const RichGlyph& glyph, float fontSize) {
  return TakesNoRoom(glyph.codePoint) ? 0.0F : kGlyphAdvance * glyph.FontSize(fontSize);
}

// Appends one line below those already in the layout, so lines must be finished from top to
// bottom. An empty range is allowed only when a glyph comes before it, since the height is then
// read from begin - 1.
void FinishLine(const RichText& text, const MeasureOptions& options, std::vector<float>& xs, std::size_t begin,
                std::size_t end, TextLayout& layout) {
  TextLine line;
  line.begin = begin;
  line.end = end;
  line.y = layout.height;
  // An empty line after a final line break is as high as that break.
  const std::size_t sizeFrom = begin < end ? begin : begin - 1;
  line.height = text.glyphs[sizeFrom].FontSize(options.fontSize);
  for (std::size_t i = begin; i < end; ++i) {
    const RichGlyph& glyph = text.glyphs[i];
    line.height = std::max(line.height, glyph.FontSize(options.fontSize));
    // Skipping spaces here leaves trailing ones out of the width, while inner ones still count
    // through the x of the glyph after them.
    if (!IsBreakingSpace(glyph.codePoint) && !TakesNoRoom(glyph.codePoint)) {
      line.width = std::max(line.width, xs[i] + Advance(glyph, options.fontSize));
    }
  }
  layout.height += line.height;
  layout.width = std::max(layout.width, line.width);
  layout.lines.push_back(line);
}

}  // namespace

TextLayout LayOutText(const RichText& text, const MeasureOptions& options) {
  TextLayout layout;
  const std::size_t count = text.glyphs.size();
  // The code below reads the last glyph, so empty text must leave here.
  if (count == 0) return layout;
  const bool wrapping = options.wrap && options.width > 0.0F;
  std::vector<float> xs(count, 0.0F);  // x within the line

  std::size_t lineStart = 0;
  std::size_t lastBreak = count;  // the last space of the line a break may follow, or none
  float x = 0.0F;
  for (std::size_t i = 0; i < count; ++i) {
    const RichGlyph& glyph = text.glyphs[i];
    if (glyph.codePoint == U'\n') {
      xs[i] = x;
      FinishLine(text, options, xs, lineStart, i + 1, layout);
      lineStart = i + 1;
      lastBreak = count;
      x = 0.0F;
      continue;
    }
    const float advance = Advance(glyph, options.fontSize);
    // Spaces may hang past the edge; anything else moves to a new line, after
    // the last space when there is one, else by itself (a word too long for
    // the line is broken).
    while (wrapping && !IsBreakingSpace(glyph.codePoint) && i > lineStart &&
           x + advance > options.width + kWrapTolerance) {
      const std::size_t breakAt = lastBreak < count ? lastBreak + 1 : i;
      FinishLine(text, options, xs, lineStart, breakAt, layout);
      // Glyph i has no x stored yet, so x stands in when the break falls right before it. For "cd
      // ef" at size 10 and width 20, "f" would end at 25: the break goes before "e" at 15, "e"
      // moves to 0 and x drops from 20 to 5.
      const float shift = breakAt < i ? xs[breakAt] : x;
      for (std::size_t j = breakAt; j < i; ++j) xs[j] -= shift;
      x -= shift;
      lineStart = breakAt;
      // With the break used up, a second pass can only break right before glyph i, which ends the
      // loop.
      lastBreak = count;
    }
    xs[i] = x;
    x += advance;
    if (IsBreakingSpace(glyph.codePoint) && !glyph.noBreak) lastBreak = i;
  }
  if (lineStart < count || text.glyphs.back().codePoint == U'\n') {
    FinishLine(text, options, xs, lineStart, count, layout);
  }

  const float boxWidth = options.width > 0.0F ? options.width : layout.width;
  layout.glyphs.resize(count);
  for (std::size_t l = 0; l < layout.lines.size(); ++l) {
    TextLine& line = layout.lines[l];
    // The first glyph of a line decides for the whole line.
    const TextAlign align =
        line.begin < line.end ? text.glyphs[line.begin].align.value_or(options.align) : options.align;
    if (align == TextAlign::Center) line.x = (boxWidth - line.width) / 2.0F;
    if (align == TextAlign::Right) line.x = boxWidth - line.width;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.glyphs[i] = GlyphBox{line.x + xs[i], line.y, Advance(text.glyphs[i], options.fontSize),
                                  line.height,    l,      IsVisible(text.glyphs[i])};
    }
  }
  return layout;
}

TextSize PreferredSize(const RichText& text, const MeasureOptions& options) {
  MeasureOptions unwrapped = options;
  unwrapped.wrap = false;
  return TextSize{LayOutText(text, unwrapped).width, LayOutText(text, options).height};
}

// The layout must come from this same text, as both are read by one glyph index. Right and bottom
// edges are exclusive, so a point between two glyphs hits only the right one.
std::optional<std::string> LinkAt(const RichText& text, const TextLayout& layout, float x, float y) {
  for (const TextLine& line : layout.lines) {
    if (y < line.y || y >= line.y + line.height) continue;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const GlyphBox& box = layout.glyphs[i];
      const int link = text.glyphs[i].link;
      if (link >= 0 && x >= box.x && x < box.x + box.width) return text.links[static_cast<std::size_t>(link)].id;
    }
  }
  return std::nullopt;
}

}  // namespace engine
