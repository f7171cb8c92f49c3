// `ShopItemDef`: a designer's offer of the in-game shop: what one purchase
// gives, its prices, its category and slot sizes, badge, priority, unlock
// ELO, whether it is bought once, an optional time window and availability
// period. `ToInstanceData` turns it into the shop record the backend sends
// the shop (the shop screens only ever see records).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/def.h"
#include "content/defs/def_link.h"
#include "content/defs/def_reader.h"
#include "content/shop/shop_item_instance_data.h"
#include "sim/records/enums.h"

class ChestDef;
class CostDef;
class CustomImageDef;
class HeroVariantDef;
class SkillDef;

class ShopItemDef : public Def {
 public:
  class ShopItem {
   public:
    Raid::ItemType m_ItemType = Raid::ItemType::UNDEFINED;
    int32_t m_ItemAmount = 1;
    // Only the one matching the type is read.
    DefLink<HeroVariantDef> m_HeroAspectDef;
    DefLink<SkillDef> m_SkillDef;
    DefLink<ChestDef> m_ChestDef;
  };

  // A date as the designer types it, in UTC, to the minute.
  class EditorDate {
   public:
    int32_t m_Year = 0;
    int32_t m_Month = 0;
    int32_t m_Day = 0;
    int32_t m_Hour = 0;
    int32_t m_Minutes = 0;

    // The date-time at offset zero; none, with `error` naming the part out
    // of range, for parts that form no date (the all-zero default included).
    std::optional<Model::DateTimeOffset> ToUtcDateTime(std::string& error) const;
  };

  // What ToInstanceData gives: the record, or none with the reason (empty
  // for an entry whose type carries no id, which is only a warning).
  struct InstanceResult {
    std::optional<Model::ShopItemInstanceData> record;
    std::string error;
  };

  using Record = Model::ShopItemInstanceData;

  std::vector<ShopItem> m_Items;
  bool m_HasCustomImage = false;
  DefLink<CustomImageDef> m_CustomImageId;
  bool m_SinglePurchase = false;
  bool m_DisappearOnBought = false;
  bool m_HasDiscount = false;
  float m_Discount = 0.0f;
  Record::ShopItemFlag m_Flag = Record::ShopItemFlag::NONE;
  int32_t m_Priority = 0;
  int32_t m_UnlockELO = 0;
  bool m_HasAvailabilityTime = false;
  int32_t m_AvailabilityDays = 0;
  Record::ShopItemType m_Type = Record::ShopItemType::UNDEFINED;
  Record::ShopItemSize m_BasicSize = Record::ShopItemSize::UNDEFINED;
  Record::ShopItemSize m_FeatureSize = Record::ShopItemSize::UNDEFINED;
  bool m_Visible = false;
  DefLink<ChestDef> m_VisualChest;
  bool m_LimitedTime = false;
  EditorDate m_StartTime;
  bool m_HasEndDate = false;
  EditorDate m_ExpirationTime;
  Record::SchedulePeriod m_ScheduleTime = Record::SchedulePeriod::UNDEFINED;
  DefLink<CostDef> m_Costs;
  bool m_RuneStones = false;
  bool m_ElementalCrystals = false;
  bool m_Money = false;
  bool m_UsdTolk = false;

  InstanceResult ToInstanceData() const;
  // The id the record's entry carries; none (after a warning) for a type
  // that has none.
  static std::optional<std::string> GetItemId(const ShopItem& item);
};

CONTENT_JSON_DECLARE(ShopItemDef::ShopItem)
CONTENT_JSON_DECLARE(ShopItemDef::EditorDate)
void ReadFields(Raid::Json::FieldReader& read, ShopItemDef& def);
