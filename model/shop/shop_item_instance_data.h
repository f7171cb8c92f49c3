// The JSON form of the shop item record (the record itself lives in the
// content layer, where shop item definitions build it).
#pragma once

#include "content/shop/shop_item_instance_data.h"
#include "sim/json/json_declare.h"

namespace Model {

RAID_JSON_DECLARE(ShopItemInstanceData::ShopItem)
RAID_JSON_DECLARE(ShopItemInstanceData)

}  // namespace Model
