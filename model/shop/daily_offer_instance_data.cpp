/*
 * Turns the day's deal slots into ordinary shop offers for a player's ELO, and maps the records to
 * JSON. GetShopItems walks the slots and passes each one's position and the document's creation
 * time to ToShopItem, which picks a reward band and builds the offer from it. A slot that yields
 * no offer is left out without stopping the others. The visitor templates below it list the JSON
 * keys, and the record macros tie them to their types.
 */
#include "model/shop/daily_offer_instance_data.h"

#include <algorithm>
#include <memory>

#include "core/log/game_log.h"
#include "model/json/enum_names.h"
#include "sim/json/json_fields.h"

namespace Model {

std::optional<ShopItemInstanceData> DailyOfferInstanceData::DailySlot::ToShopItem(int32_t slotIndex, int32_t elo,
                                                                                  int64_t creationTime) const {
  if (!m_RatedDailySlots || m_RatedDailySlots->empty()) {
    GameUtils::GameLog::LogError("Daily offer slot " + std::to_string(slotIndex) + " has no bands.");
    return std::nullopt;
  }
  ShopItemInstanceData item;
  item.m_CreationTime = creationTime;
  item.m_Type = ShopItemInstanceData::ShopItemType::OFFERS;
  item.m_Size = ShopItemInstanceData::ShopItemSize::SMALL;
  item.m_Available = true;
  item.m_DailyDealSlot = slotIndex;
  item.m_MinElo = m_RequiredELO;
  // A player below the slot's requirement gets the reward they would see on just reaching it: ELO
  // 500 with 2000 required looks up 2000.
  const int32_t effective = std::max(elo, m_RequiredELO);
  const std::vector<RatedDailySlot>& bands = *m_RatedDailySlots;
  // Starting at 1 keeps band - 1 valid and makes band 0 the fallback. The scan stops at the first
  // bound above the effective ELO, so the bounds must ascend. With bounds 0, 1000, 2000 and ELO
  // 1500 it stops at 2 and picks the 1000 band.
  std::size_t band = 1;
  while (band < bands.size() && bands[band].m_ELO <= effective) ++band;
  const RatedDailySlot& chosen = bands[band - 1];
  item.m_Items = std::make_shared<std::vector<ShopItemInstanceData::ShopItem>>(
      std::vector<ShopItemInstanceData::ShopItem>{{chosen.m_Id, chosen.m_Amount, m_Type}});
  item.m_Costs[Json::EnumText(m_Currency)] = chosen.m_Cost;
  return item;
}

std::vector<ShopItemInstanceData> DailyOfferInstanceData::GetShopItems(int32_t elo) const {
  std::vector<ShopItemInstanceData> items;
  if (!m_DailySlots) return items;
  int32_t index = 0;
  for (const DailySlot& slot : *m_DailySlots) {
    if (std::optional<ShopItemInstanceData> item = slot.ToShopItem(index, elo, m_CreationTime)) {
      item->m_DailyDealSlot = index;
      items.push_back(std::move(*item));
    }
    // Advances for skipped slots too, so an offer's slot number is its position in m_DailySlots
    // and not in the returned list.
    ++index;
  }
  return items;
}

namespace {

template <class V, class R>
void RatedDailySlotFields(V& visit, R& r) {
  visit("m_ELO", r.m_ELO);
  visit("m_Amount", r.m_Amount);
  visit("m_Id", r.m_Id);
  visit("m_Cost", r.m_Cost);
}

template <class V, class R>
void DailySlotFields(V& visit, R& r) {
  visit("m_Type", r.m_Type);
  visit("m_Currency", r.m_Currency);
  visit("m_RequiredELO", r.m_RequiredELO);
  visit("m_RatedDailySlots", r.m_RatedDailySlots);
}

template <class V, class R>
void DailyOfferFields(V& visit, R& r) {
  InstanceDataFields(visit, r);
  visit("m_DailySlots", r.m_DailySlots);
  visit("m_InitialDate", r.m_InitialDate);
  visit("m_ExpirationDate", r.m_ExpirationDate);
}

}  // namespace

RAID_JSON_RECORD(DailyOfferInstanceData::DailySlot::RatedDailySlot, RatedDailySlotFields)
RAID_JSON_RECORD(DailyOfferInstanceData::DailySlot, DailySlotFields)
RAID_JSON_RECORD(DailyOfferInstanceData, DailyOfferFields)

}  // namespace Model
