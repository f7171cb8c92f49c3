/*
 * Resolves the image handle on each call and writes only when the image is still there.
 */
#include "ui/kit/image_controls.h"

#include <utility>

#include "engine/ui/image.h"

namespace ui::kit {

void SetSprite(const engine::Ref<engine::Image>& image, engine::SpritePtr sprite) {
  if (engine::Image* i = image.Get()) i->SetSprite(std::move(sprite));
}

void SetFill(const engine::Ref<engine::Image>& image, float amount) {
  if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}

}  // namespace ui::kit
