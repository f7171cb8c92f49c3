// The shop's skin preview of an item, from its tile or its purchase
// section: the preview cutscene of the item's first skin line.
#pragma once

#include "model/shop/shop_item_instance_data.h"

namespace menus {

class ShopShellLinks;

// The item has a skin line: its preview button shows.
bool HasSkinLine(const Model::ShopItemInstanceData& item);

// Starts the shop preview cutscene of the first skin line's hero variant in
// the loaded menus `shell`. Without such a line, a variant the tables know
// or loaded menus: the error "Aspect not found", nothing else, and false.
bool StartShopPreview(ShopShellLinks* shell, const Model::ShopItemInstanceData& item);

}  // namespace menus
