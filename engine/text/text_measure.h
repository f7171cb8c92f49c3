// Fixed-advance text measuring: every glyph advances half the font size and
// lines are as high as their largest glyph's font size, wrapped at the
// rectangle width. Preferred sizes, character positions and link hits of
// labels all come from this one layout, so tests can compute them by hand.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/rich_text.h"

namespace engine {

inline constexpr float kGlyphAdvance = 0.5F;  // of the font size

struct MeasureOptions {
  float fontSize = 36.0F;
  float width = 0.0F;  // the rectangle width; 0 for none (no wrapping, aligned to the widest line)
  bool wrap = true;
  TextAlign align = TextAlign::Left;  // where no align tag says otherwise
};

// A glyph's box, from the top left of the text, y growing downwards.
struct GlyphBox {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;   // the advance
  float height = 0.0F;  // the line's height
  std::size_t line = 0;
  bool visible = false;  // spaces, line breaks and control characters are not
};

struct TextLine {
  std::size_t begin = 0;  // glyph range [begin, end)
  std::size_t end = 0;
  float x = 0.0F;  // alignment offset
  float y = 0.0F;
  float width = 0.0F;  // without trailing spaces
  float height = 0.0F;
};

struct TextLayout {
  std::vector<GlyphBox> glyphs;  // one per glyph of the text
  std::vector<TextLine> lines;
  float width = 0.0F;  // the widest line
  float height = 0.0F;
};

struct TextSize {
  float width = 0.0F;
  float height = 0.0F;
};

TextLayout LayOutText(const RichText& text, const MeasureOptions& options);

// The width the text takes without wrapping, and the height it takes wrapped
// at the options' width.
TextSize PreferredSize(const RichText& text, const MeasureOptions& options);

// The id of the link whose glyph lies under the point (layout coordinates),
// if any.
std::optional<std::string> LinkAt(const RichText& text, const TextLayout& layout, float x, float y);

}  // namespace engine
