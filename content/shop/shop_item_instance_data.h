// `ShopItemInstanceData`: one offer of the in-game shop as the backend sends
// it: what it grants, its prices per currency name ("SOFT", "TOLK" ...) in
// document order, how it is shown and when it is available. Shop item
// definitions build it here; its JSON form and the price rules below that
// read currency names from the backend's tables are defined with the
// backend's documents (model/shop).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/shop/date_time_offset.h"
#include "content/shop/instance_data.h"
#include "sim/records/enums.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

class ShopItemInstanceData : public InstanceData {
 public:
  enum class ShopItemType : int32_t { UNDEFINED = 0, OFFERS = 1, SKINS = 2, CHESTS = 3, CURRENCY = 4 };
  enum class ShopItemSize : int32_t { UNDEFINED = 0, SMALL = 1, MEDIUM = 2, BIG = 3 };
  enum class ShopItemFlag : int32_t { NONE = 0, POPULAR = 1, BEST_VALUE = 2 };
  enum class SchedulePeriod : int32_t { UNDEFINED = 0, DAILY = 1, WEEKLY = 2, BIWEEKLY = 3, MONTHLY = 4, ANNUALY = 5 };

  struct ShopItem {
    friend bool operator==(const ShopItem&, const ShopItem&) = default;
    std::optional<std::string> m_ItemId;
    int32_t m_ItemAmount = 0;
    Raid::ItemType m_ItemType = Raid::ItemType::UNDEFINED;
  };

  // The picture of an offer that names no chest.
  static constexpr std::string_view kDefaultVisualChest = "chest_0036";

  // Activated now (the device's UTC clock), not a daily deal, disappearing
  // on purchase, with an empty price table.
  ShopItemInstanceData();

  // Whether the price table has a price under the currency's name.
  bool HasCost(Raid::CurrencyType currency) const;
  // -1 when the offer has no price in that currency.
  float GetCost(Raid::CurrencyType currency) const;
  // The last price in document order that is not in the token wins; an
  // offer priced only in the token converts it at `tolkToUsd` (a rate of 0
  // or less gives 0 with an error line). Keys naming no currency are skipped
  // with an error line.
  Raid::CurrencyType GetPriceCurrency(float& amount, double tolkToUsd) const;
  bool IsDailyDeal() const { return m_DailyDealSlot != -1; }
  bool HasDiscount() const { return m_Discount.has_value(); }
  std::string GetVisualChest() const;
  // Copies the offer's terms into `target`; the item array is shared, the
  // price table copied; the target keeps its version, creation time,
  // activation date, outside ids and bought flag.
  void CopyTo(ShopItemInstanceData& target) const;

  std::optional<std::string> m_Name;
  std::optional<std::string> m_Description;
  Raid::RarityType m_Rarity = Raid::RarityType::STARTER;
  std::optional<std::string> m_CustomImageId;
  ShopItemType m_Type = ShopItemType::UNDEFINED;
  ShopItemSize m_Size = ShopItemSize::UNDEFINED;
  ShopItemSize m_FeaturedSize = ShopItemSize::UNDEFINED;
  ShopItemFlag m_Flag = ShopItemFlag::NONE;
  int32_t m_Priority = 0;
  std::optional<std::string> m_VisualChest;
  std::shared_ptr<std::vector<ShopItem>> m_Items;
  std::optional<float> m_Discount;
  Raid::OrderedDictionary<std::string, float> m_Costs;
  bool m_Available = false;
  bool m_LimitedTime = false;
  bool m_OneTime = false;
  bool m_DisappearOnPurchase = true;
  DateTimeOffset m_ActivationDate;
  DateTimeOffset m_StartDate;
  std::optional<DateTimeOffset> m_EndDate;
  SchedulePeriod m_ScheduleTime = SchedulePeriod::UNDEFINED;
  int32_t m_MinElo = 0;
  std::optional<int64_t> m_AvailabilityPeriod;
  std::optional<Raid::OrderedDictionary<std::string, std::string>> m_ExternalIds;
  int32_t m_DailyDealSlot = -1;
  bool m_AlreadyBought = false;
};

}  // namespace Model
