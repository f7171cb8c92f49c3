// The colours pictures of the screen are drawn in, beyond the draw items'
// own: Cairo's source colour, a contrasting colour for text and edges, and
// the stand-in tone of a sprite whose pixels the headless engine lacks.
#pragma once

#include <cairo.h>

#include <string_view>

#include "engine/core/color.h"

namespace platform {

// Sets the colour Cairo draws with, each channel clamped to 0..1.
void SetSource(cairo_t* cr, const engine::Color& color);

// Black on a light colour, white on a dark one, at its alpha.
engine::Color Legible(const engine::Color& on);

// Half as bright: an image's edge.
engine::Color Darker(const engine::Color& c);

// A sprite's tint over a muted tone picked by its name, so that sprites
// tinted alike (most are white) still differ from each other and from the
// text drawn on them; the same name always gives the same tone.
engine::Color SpriteTone(std::string_view sprite, const engine::Color& tint);

// White or nearly: the colour an image has until a designer tints it, which
// only its art turns into a picture.
bool IsUntinted(const engine::Color& c);

}  // namespace platform
