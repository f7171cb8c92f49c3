// The purchase section of a shop item: the menus switch to SHOP_ITEM with
// the header's home bar hidden and the PURCHASE_SHOP_ITEM popup filled with
// the item.
#pragma once

#include <string>

#include "engine/assets/asset_sprite.h"
#include "model/shop/shop_item_instance_data.h"

class CustomImageDef;
class SkillDef;

namespace menus {

class PopupPurchaseShopItemHandler;

void SetPurchaseShopItemSection(const engine::SpritePtr& sprite, const CustomImageDef* customImage,
                                const Model::ShopItemInstanceData& item, const std::string& name,
                                const SkillDef* skill);
// The shown purchase section; null while none.
PopupPurchaseShopItemHandler* ShownPurchaseSection();

}  // namespace menus
