/*
 * Makes a sprite from an address and puts it on an image, taking the size from the image's rect
 * node, or zero by zero when it has none.
 */
#include "menus/progression/picture.h"

#include "engine/assets/asset_sprite.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"

namespace menus {

void ShowPicture(engine::Image* image, const std::string& address) {
  if (image == nullptr) return;
  if (address.empty()) {
    image->SetSprite(nullptr);
    return;
  }
  const engine::RectNode* rect = image->GetObject().Get<engine::RectNode>();
  const engine::Vec2 size = rect != nullptr ? rect->SizeDelta() : engine::Vec2{0.0f, 0.0f};
  image->SetSprite(engine::Sprite::Make(address, size.x, size.y));
}

}  // namespace menus
