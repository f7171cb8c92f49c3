/*
 * Sets a label's text as one Cairo path and paints it, outline first and fill on top.
 * DrawLabelText repairs the text and puts the font into the context, Lines splits it at line
 * breaks and hands paragraphs to LineBreaker when wrapping, and the two Before functions turn
 * alignment into offsets. Measuring goes through the same context as drawing, so the font must be
 * set before any line is measured.
 */
#include "platform/image/label_text.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/text/text_utf8.h"
#include "platform/image/picture_paint.h"

namespace platform {

namespace {

// Half a pixel of slack, so a line that fits exactly is not broken by
// rounding.
constexpr double kFitSlack = 0.5;

// The advance, unlike the ink's width, includes trailing spaces.
double Advance(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// Gathers the lines of successive paragraphs in order. Take moves them out, so it is called once,
// at the end.
class LineBreaker {
 public:
  LineBreaker(cairo_t* cr, double width) : cr_(cr), width_(width) {}

  void Paragraph(std::string_view paragraph) {
    std::string line;
    std::size_t start = 0;
    // With <= an empty paragraph still passes one empty word and becomes a blank line. Repeated
    // spaces give empty words, so "a  b" keeps both spaces when it fits.
    while (start <= paragraph.size()) {
      const std::size_t space = paragraph.find(' ', start);
      const std::size_t end = space == std::string_view::npos ? paragraph.size() : space;
      Word(std::string(paragraph.substr(start, end - start)), line);
      start = end + 1;
    }
    lines_.push_back(std::move(line));
  }

  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  bool Fits(const std::string& text) const { return Advance(cr_, text) <= width_ + kFitSlack; }

  // Tries the word on the current line, then on a new one, and last splits it. What remains stays
  // in line for the next word to join.
  void Word(const std::string& word, std::string& line) {
    const std::string joined = line.empty() ? word : line + ' ' + word;
    if (Fits(joined)) {
      line = joined;
      return;
    }
    if (!line.empty()) lines_.push_back(std::move(line));
    // A moved-from string has unspecified contents.
    line.clear();
    if (Fits(word)) {
      line = word;
      return;
    }
    // Wider than the rectangle alone: as many characters a line as fit,
    // at least one.
    std::u32string piece;
    // Works on code points, so a multi-byte character is never cut. A lone character is accepted
    // even when too wide, or the loop would emit empty lines.
    for (const char32_t c : engine::utf8::Decode(word)) {
      std::u32string longer = piece + c;
      if (!piece.empty() && !Fits(engine::utf8::Encode(longer))) {
        lines_.push_back(engine::utf8::Encode(piece));
        longer = std::u32string(1, c);
      }
      piece = std::move(longer);
    }
    line = engine::utf8::Encode(piece);
  }

  cairo_t* cr_;
  double width_;
  std::vector<std::string> lines_;
};

std::vector<std::string> Lines(cairo_t* cr, const std::string& text, bool wrap, double width) {
  std::vector<std::string> lines;
  LineBreaker breaker(cr, width);
  std::size_t start = 0;
  // A trailing line break yields a last empty line, which counts towards the block's height.
  while (start <= text.size()) {
    const std::size_t newline = text.find('\n', start);
    const std::size_t end = newline == std::string::npos ? text.size() : newline;
    const std::string_view paragraph(text.data() + start, end - start);
    if (wrap) {
      breaker.Paragraph(paragraph);
    } else {
      lines.emplace_back(paragraph);
    }
    start = end + 1;
  }
  return wrap ? breaker.Take() : lines;
}

// The share of the spare room that goes before the text.
double Before(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Center:
      return 0.5;
    case engine::TextAlign::Right:
      return 1.0;
    // Justified lines are not stretched; they start at the left.
    case engine::TextAlign::Left:
    case engine::TextAlign::Justified:
      break;
  }
  return 0.0;
}

double Before(engine::VerticalAlign align) {
  switch (align) {
    case engine::VerticalAlign::Middle:
      return 0.5;
    case engine::VerticalAlign::Bottom:
      return 1.0;
    case engine::VerticalAlign::Top:
      break;
  }
  return 0.0;
}

}  // namespace

void DrawLabelText(cairo_t* cr, cairo_font_face_t* face, const std::string& text, const engine::DrawTextLook& look,
                   const TextPaint& paint, const PictureRect& box) {
  // The negated comparison also catches NaN, and isfinite catches infinity.
  if (!(look.size > 0.0f) || !std::isfinite(look.size) || text.empty()) return;
  // Cairo refuses malformed UTF-8 (and then draws nothing more): decoding
  // replaces it.
  const std::string shown = engine::utf8::Encode(engine::utf8::Decode(text));
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Without hinting, glyph shapes and advances are not rounded to whole pixels.
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, static_cast<double>(look.size));

  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // Without a positive width, wrapping would put every character on its own line.
  const std::vector<std::string> lines = Lines(cr, shown, look.wrap && box.width > 0.0, box.width);
  const double height = font.height * static_cast<double>(lines.size());
  // A 40 pixel block in a 100 pixel box starts 30 down when in the middle. A block taller than the
  // box gives a negative offset and overflows.
  const double top = box.top + (box.height - height) * Before(look.vertical);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A blank line draws nothing, but its index still moves later lines down.
    if (lines[i].empty()) continue;
    const double x = box.x + (box.width - Advance(cr, lines[i])) * Before(look.align);
    cairo_move_to(cr, x, top + font.height * static_cast<double>(i) + font.ascent);
    cairo_text_path(cr, lines[i].c_str());
  }
  if (paint.halo.a > 0.0f) {
    SetSource(cr, paint.halo);
    // Size 32 gives 0.96; size 16 would give 0.48 and is raised to 0.75.
    cairo_set_line_width(cr, std::clamp(static_cast<double>(look.size) * 0.03, 0.75, 1.25));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill, which then covers the inner half of the outline.
    cairo_stroke_preserve(cr);
  }
  SetSource(cr, paint.color);
  cairo_fill(cr);
}

}  // namespace platform
