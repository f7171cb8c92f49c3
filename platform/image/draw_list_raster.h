// A picture of a headless screen: a recorded UI draw list drawn with Cairo
// into an RGBA image for WritePngFile, in draw order, each item cut to its
// clip rectangle. An image or mesh fills its geometry (its mesh carried to
// the screen by its object's transform, or its screen rectangle when it has
// no mesh) in its effective colour. The engine has no sprite pixels, so a
// placeholder (an image with a sprite, or an untinted one without, whose art
// the layout leaves out) is drawn as its tint over a mid-dark tone its name
// picks, a whole one with the name (the sprite's, else the object's) small in
// its bottom right corner; a whole image gets a darker edge. A label sets
// its text in DejaVu Sans (size, colour, alignment, bold and italic,
// wrapping within its rectangle) with a thin contrasting outline, so text
// reads on any background; without the font its glyphs come out as blocks.
#pragma once

#include "engine/ui/draw_list.h"
#include "platform/image/rgba_image.h"

namespace engine {
class Object;
}

namespace platform {

class FontBook;

struct RasterOptions {
  int width = 1920;
  int height = 1080;
  // Only the items under this object (a canvas drawn into a render texture
  // can be drawn alone); null: every item.
  const engine::Object* root = nullptr;
  Rgba32 background{0, 0, 0, 255};
  // The faces text is drawn in; null: the system's DejaVu Sans.
  const FontBook* fonts = nullptr;
};

// An empty image for a size that is not positive or too large to draw.
RgbaImage RasterizeDrawList(const engine::DrawList& list, const RasterOptions& options = {});

}  // namespace platform
