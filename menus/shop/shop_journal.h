// The shop's detail lines on the journal channel "menus.shop": a purchase
// with its price, a claim with its lines in claim order, the badges.
#pragma once

#include <string>
#include <vector>

#include "model/shop/shop_item_instance_data.h"
#include "sim/records/enums.h"

namespace engine {
class Engine;
}

namespace menus {

inline constexpr const char* kShopChannel = "menus.shop";

// "bought ID currency=SOFT price=500".
void JournalBought(engine::Engine& engine, const std::string& shopItemId, Raid::CurrencyType currency, float price);
// "claim ID items=SOFT_CURRENCY:×500,CHEST:chest_0001×2".
void JournalClaim(engine::Engine& engine, const std::string& shopItemId,
                  const std::vector<Model::ShopItemInstanceData::ShopItem>& items);
// "badges todo=N free=N marketplace=0|1".
void JournalBadges(engine::Engine& engine, int toDo, bool free, bool marketplace);

}  // namespace menus
