// The price rules of the shop item record, which read currency names from
// the backend's enumeration tables.
#include "model/shop/shop_item_instance_data.h"

#include "core/log/game_log.h"
#include "model/json/enum_names.h"

namespace Model {

// Returns -1 for a currency the item has no price in, which keeps a missing price apart from a
// price of 0.
float ShopItemInstanceData::GetCost(Raid::CurrencyType currency) const {
  const float* cost = m_Costs.Find(Json::EnumText(currency));
  return cost != nullptr ? *cost : -1.0f;
}

// Any price outside TOLK takes precedence, and the token price is converted only when there is
// none. Unknown keys are logged and skipped.
Raid::CurrencyType ShopItemInstanceData::GetPriceCurrency(float& amount, double tolkToUsd) const {
  amount = 0;
  Raid::CurrencyType result = Raid::CurrencyType::UNDEFINED;
  for (const auto& [key, value] : m_Costs) {
    const std::optional<Raid::CurrencyType> currency = Json::EnumFromName<Raid::CurrencyType>(key);
    if (!currency) {
      GameUtils::GameLog::LogError("Shop item cost \"" + key + "\" names no currency.");
      continue;
    }
    if (*currency == Raid::CurrencyType::TOLK) continue;
    // Currency and amount are overwritten together on each match, so the last one in the
    // dictionary's order wins: SOFT 100 then HARD 5 gives HARD 5.
    result = *currency;
    amount = value;
  }
  if (result != Raid::CurrencyType::UNDEFINED) return result;
  const float rate = static_cast<float>(tolkToUsd);
  // Written as a negation so that NaN is refused along with zero and negative rates. It returns
  // before the division, with amount still 0.
  if (!(rate > 0.0f)) {
    GameUtils::GameLog::LogError("The token conversion rate is not above 0; the token price is shown as 0.");
    return Raid::CurrencyType::TOLK;
  }
  const float* tolk = m_Costs.Find("TOLK");
  // 10 TOLK at a rate of 0.5 gives 20. An item without costs also ends here, with 0.
  amount = tolk != nullptr ? *tolk / rate : 0.0f;
  return Raid::CurrencyType::TOLK;
}

std::string ShopItemInstanceData::GetVisualChest() const {
  return m_VisualChest && !m_VisualChest->empty() ? *m_VisualChest : std::string(kDefaultVisualChest);
}

// The item list is shared through its pointer, while the costs become the target's own. Fields not
// assigned here keep the target's values, among them m_Version, m_CreationTime, m_ActivationDate,
// m_ExternalIds and m_AlreadyBought.
void ShopItemInstanceData::CopyTo(ShopItemInstanceData& target) const {
  target.m_Id = m_Id;
  target.m_Name = m_Name;
  target.m_Description = m_Description;
  target.m_Rarity = m_Rarity;
  target.m_CustomImageId = m_CustomImageId;
  target.m_Type = m_Type;
  target.m_Size = m_Size;
  target.m_FeaturedSize = m_FeaturedSize;
  target.m_Flag = m_Flag;
  target.m_Priority = m_Priority;
  target.m_VisualChest = m_VisualChest;
  target.m_Items = m_Items;
  target.m_Discount = m_Discount;
  target.m_Costs = m_Costs;
  target.m_Available = m_Available;
  target.m_LimitedTime = m_LimitedTime;
  target.m_OneTime = m_OneTime;
  target.m_DisappearOnPurchase = m_DisappearOnPurchase;
  target.m_StartDate = m_StartDate;
  target.m_EndDate = m_EndDate;
  target.m_ScheduleTime = m_ScheduleTime;
  target.m_MinElo = m_MinElo;
  target.m_AvailabilityPeriod = m_AvailabilityPeriod;
  target.m_DailyDealSlot = m_DailyDealSlot;
}

}  // namespace Model
