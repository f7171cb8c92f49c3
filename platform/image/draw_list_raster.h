// A picture of a headless screen: a recorded UI draw list turned into an
// RGBA image for WritePngFile. Each item's geometry (its mesh carried to the
// screen by its object's transform, or its screen rectangle when it has no
// mesh) is filled in its effective colour, in draw order, alpha-blended and
// cut to its clip rectangle. The stand-in has no pixels: glyphs come out as
// blocks (a label's quads) and sprites as flat colour with a one-pixel
// outline.
#pragma once

#include "engine/ui/draw_list.h"
#include "platform/image/rgba_image.h"

namespace engine {
class Object;
}

namespace platform {

struct RasterOptions {
  int width = 1920;
  int height = 1080;
  // Only the items under this object (a canvas drawn into a render texture
  // can be drawn alone); null: every item.
  const engine::Object* root = nullptr;
  Rgba32 background{0, 0, 0, 255};
};

RgbaImage RasterizeDrawList(const engine::DrawList& list, const RasterOptions& options = {});

}  // namespace platform
