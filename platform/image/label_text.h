// A label's text set with Cairo in a rectangle of the picture: its own line
// breaks kept and, when it wraps, lines broken at spaces to fit the width (a
// word wider than the rectangle between its characters); each line placed by
// the alignment, the block at the top, middle or bottom of the rectangle.
#pragma once

#include <cairo.h>

#include <string>

#include "engine/core/color.h"
#include "engine/ui/draw_list.h"

namespace platform {

// Picture pixels, rows from the top.
struct PictureRect {
  double x = 0.0;
  double top = 0.0;
  double width = 0.0;
  double height = 0.0;
};

struct TextPaint {
  engine::Color color;
  // A thin outline around the glyphs keeps text legible on a background of
  // its own colour; none when its alpha is zero.
  engine::Color halo = engine::Color::Clear();
};

// Draws `text` (UTF-8; malformed bytes show as U+FFFD) in the face at the
// look's size. Draws nothing at a size that is not positive.
void DrawLabelText(cairo_t* cr, cairo_font_face_t* face, const std::string& text, const engine::DrawTextLook& look,
                   const TextPaint& paint, const PictureRect& box);

}  // namespace platform
