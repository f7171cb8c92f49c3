// `DailyOfferInstanceData`: the day's deals: slots of one reward kind and one
// currency whose reward and price depend on the player's ELO band. Each slot
// becomes an ordinary shop offer for the shop screens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/documents/instance_data.h"
#include "model/shop/shop_item_instance_data.h"
#include "sim/json/json_declare.h"
#include "sim/records/enums.h"

namespace Model {

class DailyOfferInstanceData : public InstanceData {
 public:
  struct DailySlot {
    struct RatedDailySlot {
      int32_t m_ELO = 0;
      int32_t m_Amount = 0;
      std::optional<std::string> m_Id;
      float m_Cost = 0;
    };

    // The offer of this slot for a player of `elo`, priced and filled from
    // the last band whose bound does not exceed the larger of `elo` and the
    // slot's required ELO (band 0 when none does). A slot without bands
    // gives no offer, with an error line.
    std::optional<ShopItemInstanceData> ToShopItem(int32_t slotIndex, int32_t elo, int64_t creationTime) const;

    Raid::ItemType m_Type = Raid::ItemType::UNDEFINED;
    Raid::CurrencyType m_Currency = Raid::CurrencyType::UNDEFINED;
    int32_t m_RequiredELO = 0;
    std::optional<std::vector<RatedDailySlot>> m_RatedDailySlots;
  };

  // One offer per slot in slot order, locked slots included.
  std::vector<ShopItemInstanceData> GetShopItems(int32_t elo) const;

  std::optional<std::vector<DailySlot>> m_DailySlots;
  int64_t m_InitialDate = 0;
  int64_t m_ExpirationDate = 0;
};

RAID_JSON_DECLARE(DailyOfferInstanceData::DailySlot::RatedDailySlot)
RAID_JSON_DECLARE(DailyOfferInstanceData::DailySlot)
RAID_JSON_DECLARE(DailyOfferInstanceData)

}  // namespace Model
