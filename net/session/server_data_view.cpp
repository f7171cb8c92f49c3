// The server data manager as core's server data slot reads it: the
// maintenance announcement, the weekly raid and the skills today's daily
// offers sell, each answered from what the manager holds now.
#include "net/session/server_data_manager.h"

namespace net {

std::int64_t ServerDataManager::GetMaintenanceTime() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->GetMaintenanceTime() : 0;
}

std::string ServerDataManager::GetWeeklyRaidId() const {
  return m_ServerConfigData != nullptr ? m_ServerConfigData->m_WeeklyRaidId.value_or(std::string()) : std::string();
}

std::optional<std::vector<std::string>> ServerDataManager::GetSingleSkillOfferIds(std::int32_t bestElo) const {
  if (m_ShopItemsResponse == nullptr || !m_ShopItemsResponse->m_DailyOffers) return std::nullopt;
  std::vector<std::string> ids;
  for (const Model::ShopItemInstanceData& offer : m_ShopItemsResponse->m_DailyOffers->GetShopItems(bestElo)) {
    // Only an offer of one skill copy alone shows that skill's picture.
    if (offer.m_Items == nullptr || offer.m_Items->size() != 1) continue;
    const Model::ShopItemInstanceData::ShopItem& item = offer.m_Items->front();
    if (item.m_ItemType == Raid::ItemType::SKILL_COPY && item.m_ItemId) ids.push_back(*item.m_ItemId);
  }
  return ids;
}

}  // namespace net
