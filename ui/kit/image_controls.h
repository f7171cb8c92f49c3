// Null-safe writes to a screen's images and tints, as controls.h does for
// texts and visibility: each does nothing when the control is missing or
// destroyed.
#pragma once

#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/tracked.h"

namespace engine {
class Image;
}  // namespace engine

namespace ui::kit {

void SetSprite(const engine::Ref<engine::Image>& image, engine::SpritePtr sprite);
// The filled share of a filled image (a bar), 0 to 1.
void SetFill(const engine::Ref<engine::Image>& image, float amount);
// The tint of an image or the colour of a label (any graphic).
template <class G>
void SetColour(const engine::Ref<G>& graphic, const engine::Color& colour) {
  if (G* g = graphic.Get()) g->SetColor(colour);
}

}  // namespace ui::kit
